/*
 * Checks the platforms that stand in for a real one: what size they give a picture, what they log
 * about an unusable asset, and how calls turn into records. Engine objects are created by static
 * functions that are handed no platform, so the tests that don't use the EngineTest fixture build
 * a platform and then a Director on it first. What the engine did is read back afterwards from the
 * platform's records, as filtered log lines or as JSON text. The asset tests share one set of
 * broken files, written into a temporary folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "engine/log/Log.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing::EngineTest;

// The first bytes of a PNG file of the given size: signature and IHDR chunk.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    // The explicit count is needed because the text starts with zero bytes, which would otherwise
    // end it at once. The value is 13, the length of the IHDR data.
    bytes += std::string("\0\0\0\x0d", 4);
    bytes += "IHDR";
    for (std::uint32_t value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
    }
    // Width and height take 8 of the 13 data bytes and these are the other 5. Neither a checksum
    // nor image data follows, so the result serves only code that stops at the header.
    bytes += std::string("\x08\x06\0\0\0", 5);
    return bytes;
}

// Fills `folder` with assets that are not what they should be: each name is refused with a
// reason.
void writeBrokenAssets(const std::string& folder) {
    namespace fs = std::filesystem;
    // This one is accepted, and gives the sprite test a size that can only come from the header.
    // Each stream is a temporary that closes at the end of its statement, so the content is on
    // disk before anything reads it.
    std::ofstream(folder + "/hint.png", std::ios::binary) << pngHeader(105, 57);
    std::ofstream(folder + "/broken.png", std::ios::binary) << "not a picture";
    // A few bytes whose header claims gigabytes of pixels.
    std::ofstream(folder + "/claims-huge.png", std::ios::binary) << pngHeader(30000, 30000);
    // One column more than the default limit of 4096.
    std::ofstream(folder + "/too-wide.png", std::ios::binary) << pngHeader(4097, 1);
    for (const char* directory : {"folder.png", "folder.plist"}) fs::create_directories(folder + "/" + directory);
    // Opening a pipe for reading normally blocks until someone writes to it, so code that opened
    // the file before looking at its type would hang the test here.
    for (const char* pipe : {"pipe.png", "pipe.plist"}) ::mkfifo((folder + "/" + pipe).c_str(), 0600);
    // The link leads to a device that never reaches an end, so reading the whole file would not
    // finish. The type that matters is that of the link's target.
    for (const char* endless : {"zero.png", "zero.plist"}) fs::create_symlink("/dev/zero", folder + "/" + endless);
}

// Counts the log records that contain the text. Each comparison adds 0 or 1, so a line that
// mentions it twice still counts once.
int linesNaming(const RecordingPlatform& platform, const std::string& text) {
    int naming = 0;
    for (const auto& line : platform.recordsOf("log")) naming += line.text("text").find(text) != std::string::npos;
    return naming;
}

TEST(SilentPlatform, PicturesTakeTheirSizeFromThePngHeaderOrATable) {
    const sleuth::testing::TempFolder folder{"broken-pictures"};
    writeBrokenAssets(folder.path());
    testing::TestPlatform platform(folder.path());
    // No such file is in the folder, so this size can only come from the table.
    platform.setPictureSize("table.png", {20, 30});
    Director director(platform);
    EXPECT_EQ(Sprite::create("hint.png")->contentSize(), (Size{105, 57}));
    EXPECT_EQ(Sprite::create("table.png")->contentSize(), (Size{20, 30}));
    EXPECT_TRUE(platform.recordsOf("log").empty());

    // The placeholder's size, and one log line naming the file and what is wrong with it.
    const std::vector<std::pair<const char*, const char*>> refused = {
        {"missing.png", "is missing"},
        {"broken.png", "is not a PNG file"},
        {"claims-huge.png", "is 30000 x 30000 pixels, larger than we load"},
        {"too-wide.png", "is 4097 x 1 pixels"},
        {"folder.png", "is a directory"},
        {"pipe.png", "is not a regular file"},
        {"zero.png", "is not a regular file"},
    };
    for (const auto& [file, reason] : refused) {
        SCOPED_TRACE(file);
        EXPECT_EQ(Sprite::create(file)->contentSize(), (Size{64, 64}));
        // A second sprite from the same file must not log again: the counts below stay at 1.
        Sprite::create(file);
        EXPECT_EQ(linesNaming(platform, std::string("picture \"") + file + "\" "), 1);
        // The reason has to follow the quoted name directly, as in broken.png" is not a PNG file,
        // so a reason logged for another file doesn't match.
        EXPECT_EQ(linesNaming(platform, std::string(file) + "\" " + reason), 1);
    }
}

TEST(SilentPlatform, AParticleDescriptionThatIsNoFileIsOneLogLineAndAnEmptyEffect) {
    const sleuth::testing::TempFolder folder{"broken-descriptions"};
    writeBrokenAssets(folder.path());
    testing::TestPlatform platform(folder.path());
    Director director(platform);
    for (const char* file : {"folder.plist", "pipe.plist", "zero.plist", "missing.plist"}) {
        SCOPED_TRACE(file);
        // Starts the count afresh, so the total below belongs to this file alone.
        platform.clearRecords();
        EXPECT_FALSE(platform.readAsset(file).has_value());
        ParticleSystem* effect = ParticleSystem::create(file);
        EXPECT_TRUE(effect->isEmpty());
        // This covers both the direct readAsset call and the one effect: together they may leave
        // only a single line.
        EXPECT_EQ(platform.recordsOf("log").size(), 1u);
        EXPECT_EQ(linesNaming(platform, std::string("particles \"") + file + "\""), 1);
    }
}

TEST_F(EngineTest, LabelsAreMeasuredByAFixedRuleAndFollowTheirText) {
    // Each character is half the font size wide: five characters at size 20 give 5 x 10 = 50, and
    // the height is the font size itself.
    Label* label = Label::create("00:00", "Arial", 20);
    EXPECT_EQ(label->contentSize(), (Size{50, 20}));
    label->setText("-15");
    EXPECT_EQ(label->contentSize(), (Size{30, 20}));
    // In UTF-8 this text is three bytes, which would measure 30 instead of 20.
    label->setText("é!");  // characters, not bytes
    EXPECT_EQ(label->contentSize(), (Size{20, 20}));
    label->setColor({255, 0, 0});
    EXPECT_EQ(label->color(), (Color3{255, 0, 0}));
}

TEST_F(EngineTest, EveryCallIsRecordedInOrderWithTheSimulatedTime) {
    Platform& seam = platform;
    // The simulated time stands still until it is set again, so the first three records carry 1.5
    // and the rest 2.25.
    platform.setTime(1.5);
    seam.audio().playMusic("BGM.wav", true);
    seam.audio().playEffect("Button Tap.wav");
    logFormat("x==>%f,y==>%f", 12.5, 3.0);
    platform.setTime(2.25);
    seam.store().setInteger("Level_Completed2", 1);
    seam.store().flush();
    seam.openUrl("ad-unit");
    seam.audio().stopAllEffects();
    seam.audio().pauseMusic();
    // Called on the director and not through the platform interface, yet it must appear in the
    // same sequence of records.
    director.pause();

    const std::vector<std::string> expected = {
        R"({"t": 1.5000, "ev": "music", "op": "play", "file": "BGM.wav", "loop": true})",
        R"({"t": 1.5000, "ev": "effect", "file": "Button Tap.wav"})",
        R"({"t": 1.5000, "ev": "log", "text": "x==>12.500000,y==>3.000000"})",
        R"({"t": 2.2500, "ev": "store", "op": "set", "key": "Level_Completed2", "value": 1})",
        R"({"t": 2.2500, "ev": "store", "op": "flush"})",
        R"({"t": 2.2500, "ev": "openurl", "url": "ad-unit"})",
        R"({"t": 2.2500, "ev": "effects", "op": "stop"})",
        R"({"t": 2.2500, "ev": "music", "op": "pause"})",
        R"({"t": 2.2500, "ev": "director", "op": "pause"})",
    };
    std::vector<std::string> actual;
    for (const auto& record : platform.records()) actual.push_back(record.toJson());
    // Whole JSON lines are compared, so field order, number format and any additional record
    // matter too.
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(seam.store().getInteger("Level_Completed2"), 1);
    EXPECT_EQ(seam.store().getInteger("absent"), 0);
}

TEST(RecordingPlatform, PassesEveryCallOnAndHearsWhatTheWrappedPlatformReports) {
    // Declared outside the inner block so that it outlives the recorder wrapped around it.
    SilentPlatform silent;
    // Reported before anyone watches: it waits for the recorder.
    EXPECT_EQ(silent.pictureSize("early.png"), (Size{64, 64}));
    {
        RecordingPlatform recording(silent);
        Platform& seam = recording;
        seam.store().setInteger("Level_Completed3", 1);
        seam.store().flush();
        // The value is looked up in the wrapped platform first and through the recorder
        // afterwards, which shows that both give the same answer.
        EXPECT_EQ(silent.storedValues().at("Level_Completed3"), 1) << "the store call did not reach the wrapped platform";
        EXPECT_EQ(seam.store().getInteger("Level_Completed3"), 1);
        EXPECT_EQ(seam.pictureSize("late.png"), (Size{64, 64}));
        seam.log("a line of the game");

        std::vector<std::string> logs;
        for (const auto& record : recording.recordsOf("log")) logs.push_back(record.text("text"));
        // Stops the test on a wrong count, because the lines below index the list up to 2.
        ASSERT_EQ(logs.size(), 3u);
        EXPECT_NE(logs[0].find("early.png"), std::string::npos) << logs[0];
        EXPECT_NE(logs[1].find("late.png"), std::string::npos) << logs[1];
        EXPECT_EQ(logs[2], "a line of the game");
    }
    // The recorder is gone: the wrapped platform no longer calls it.
    EXPECT_EQ(silent.pictureSize("after.png"), (Size{64, 64}));
}

TEST_F(EngineTest, ItemsTakeTheSizeOfTheirNormalPicture) {
    // All four numbers differ, so a size taken from the wrong picture or with its sides swapped
    // would show.
    platform.setPictureSize("normal.png", {60, 61});
    platform.setPictureSize("selected.png", {70, 71});
    MenuItemImage* item = MenuItemImage::create("normal.png", "selected.png", nullptr);
    EXPECT_EQ(item->contentSize(), (Size{60, 61}));
    EXPECT_EQ(item->anchorPoint(), (Vec2{0.5f, 0.5f}));
}

}  // namespace
}  // namespace engine
