/*
 * Steps through the row of ten case pictures with Next and Prev and checks which ones are locked,
 * where the pictures stand and where each way out leads. SelectionWorld fills the store before the
 * game starts, goes to the selection and then clears the records, so the tests see only what they
 * cause themselves. A tap moves the pictures at once, but a change of scene needs a further frame
 * before it shows in the records. Each time the selection is shown it starts at case 1, which
 * decides how many Next taps a test needs.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/menus/HelloWorld.h"
#include "game/menus/LevelScene.h"

namespace sleuth {
namespace {

using testing::GameWorld;

// Design coordinates, given to tapDesign(), which fits them to the window. Next, Prev and Home
// share this height.
constexpr float kButtonY = 117.380623f;
constexpr float kNextX = 899.323608f;
constexpr float kPrevX = 127.594681f;

// The case selection, entered as Play enters it, on a store holding `stored`.
struct SelectionWorld : GameWorld {
    explicit SelectionWorld(std::vector<std::pair<std::string, int>> stored = {}, engine::Size window = {1024, 768})
        : GameWorld(window) {
        // The keys must be in place before the selection is created, because it reads them as it
        // is shown.
        for (const auto& [key, value] : stored) platform.setStoredValue(key, value);
        launch();
        director.replaceScene(LevelScene::scene());
        frames(1);
        platform.clearRecords();
    }
    LevelScene* selection() const { return screen<LevelScene>(); }
    // Case numbers start at 1 and the pictures at index 0.
    float pictureX(int caseNumber) const { return selection()->casePictures[caseNumber - 1]->position().x; }
    // One lock picture serves all cases: opacity 255 means that the case now in the middle is
    // locked, 0 that it is open.
    int lock() const { return selection()->lockSprite->opacity(); }
};

// Joins the world to the test fixture, so a TEST_F body can call its members directly and gets a
// fresh world with an empty store.
class CaseSelectionTest : public ::testing::Test, public SelectionWorld {};

TEST(CaseSelection, EachShowingHandsOverTheAdUnitAndOpensCaseOneBeforeReadingTheKeys) {
    SelectionWorld world;
    // The constructor has already shown the selection once and cleared those records, so it is
    // shown again here to capture a complete showing.
    world.director.replaceScene(LevelScene::scene());
    world.frames(1);
    std::vector<std::string> seen;
    for (const auto& record : world.platform.records()) {
        // The record is cut from its "ev" field on, so whatever stands before that field does not
        // affect the comparison.
        if (record.ev == "openurl" || record.ev == "store") seen.push_back(record.toJson().substr(record.toJson().find("\"ev\"")));
    }
    ASSERT_EQ(seen.size(), 3u);
    // Adjacent string literals are joined at compile time, so SLEUTH_AD_UNIT_ID has to be a string
    // literal for this to build.
    EXPECT_NE(seen[0].find(R"("ev": "openurl", "url": ")" SLEUTH_AD_UNIT_ID "\""), std::string::npos) << seen[0];
    EXPECT_EQ(seen[1], R"("ev": "store", "op": "set", "key": "Level_Completed1", "value": 1})");
    EXPECT_EQ(seen[2], R"("ev": "store", "op": "flush"})");
    EXPECT_EQ(world.selection()->currentCase, 1);
    EXPECT_EQ(world.selection()->caseUnlocked[0], 1);
}

TEST(CaseSelection, StoredKeysDecideTheLocks) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> stored;
        std::vector<int> unlocked;  // cases 2..10 that must show unlocked
    };
    // Only the value 1 unlocks: in the third row case 3 holds a 2 and stays locked while case 5
    // opens.
    const Case cases[] = {
        {"fresh installation", {}, {}},
        {"only case 4", {{"Level_Completed4", 1}}, {4}},
        {"a stored 2 is no unlock", {{"Level_Completed3", 2}, {"Level_Completed5", 1}}, {5}},
        {"all of them", {{"Level_Completed2", 1}, {"Level_Completed3", 1}, {"Level_Completed4", 1},
                         {"Level_Completed5", 1}, {"Level_Completed6", 1}, {"Level_Completed7", 1},
                         {"Level_Completed8", 1}, {"Level_Completed9", 1}, {"Level_Completed10", 1}},
         {2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelectionWorld world(c.stored);
        EXPECT_EQ(world.lock(), 0) << "case 1 shows first, unlocked";
        // The selection stands at case k - 1 at the top of each round, so a single Next brings
        // case k to the middle.
        for (int k = 2; k <= 10; ++k) {
            world.tapDesign(kNextX, kButtonY);
            const bool open = std::find(c.unlocked.begin(), c.unlocked.end(), k) != c.unlocked.end();
            EXPECT_EQ(world.lock(), open ? 0 : 255) << "case " << k;
            // A tap on the middle picture opens the case only when it is unlocked.
            world.tapDesign(LevelScene::kMiddleX, 500);
            world.frames(1);
            EXPECT_EQ(world.sceneName(), open ? "LevelScene" + std::to_string(k) : "LevelScene") << "case " << k;
            if (open) {
                world.director.replaceScene(LevelScene::scene());
                world.frames(1);
                // Back from an opened case the selection is at case 1 again, so k - 1 taps restore
                // the place: three for case 4.
                for (int step = 2; step <= k; ++step) world.tapDesign(kNextX, kButtonY);
            }
        }
    }
}

TEST_F(CaseSelectionTest, NextNineTimesReachesCaseTenAndATenthOnlyPulsesAndClicks) {
    for (int step = 1; step <= 9; ++step) {
        tapDesign(kNextX, kButtonY);
        EXPECT_EQ(selection()->currentCase, step + 1);
    }
    // Pictures already passed all rest in the same slot on the left, not in a row further and
    // further out.
    for (int k = 1; k <= 9; ++k) EXPECT_FLOAT_EQ(pictureX(k), LevelScene::kLeftX) << k;
    EXPECT_FLOAT_EQ(pictureX(10), LevelScene::kMiddleX);
    const int lockAtTen = lock();
    // Lets the pulse of the ninth tap run out, so the single action counted at the end is the
    // tenth tap's own.
    wait(0.5);
    tapDesign(kNextX, kButtonY);
    EXPECT_EQ(selection()->currentCase, 10);
    EXPECT_FLOAT_EQ(pictureX(10), LevelScene::kMiddleX);
    EXPECT_FLOAT_EQ(pictureX(9), LevelScene::kLeftX);
    EXPECT_EQ(lock(), lockAtTen);
    EXPECT_EQ(effectsPlayed("Button Tap.wav"), 10);
    EXPECT_EQ(selection()->nextButton->runningActionCount(), 1u);  // the pulse
}

TEST_F(CaseSelectionTest, PrevAtCaseOneOnlyPulsesAndClicks) {
    tapDesign(kPrevX, kButtonY);
    EXPECT_EQ(selection()->currentCase, 1);
    EXPECT_FLOAT_EQ(pictureX(1), LevelScene::kMiddleX);
    EXPECT_FLOAT_EQ(pictureX(2), LevelScene::kRightX);
    EXPECT_EQ(lock(), 0);
    EXPECT_EQ(effectsPlayed("Button Tap.wav"), 1);
    EXPECT_EQ(selection()->prevButton->runningActionCount(), 1u);
}

TEST_F(CaseSelectionTest, NextNextPrevShowsCaseTwoBetweenItsNeighbours) {
    tapDesign(kNextX, kButtonY);
    tapDesign(kNextX, kButtonY);
    tapDesign(kPrevX, kButtonY);
    EXPECT_EQ(selection()->currentCase, 2);
    EXPECT_FLOAT_EQ(pictureX(1), LevelScene::kLeftX);
    EXPECT_FLOAT_EQ(pictureX(2), LevelScene::kMiddleX);
    EXPECT_FLOAT_EQ(pictureX(3), LevelScene::kRightX);
    // Case 2 is locked in an empty store, so the lock must have come back with the picture.
    EXPECT_EQ(lock(), 255);
}

TEST_F(CaseSelectionTest, AnUnlockedPictureOpensItsCaseThroughTheFadeWithoutAClick) {
    tapDesign(LevelScene::kMiddleX, LevelScene::kSlotY);
    EXPECT_EQ(effectsPlayed("Button Tap.wav"), 0);
    // The scene is replaced only with the next frame, so the change is not in the records before
    // this.
    frames(1);
    EXPECT_EQ(calls("scene"), std::vector<std::string>{"LevelScene1 fade"});
    tapDesign(LevelScene::kMiddleX, LevelScene::kSlotY);  // input is dropped while it fades
    wait(1.1);
    EXPECT_EQ(calls("scene"), std::vector<std::string>{"LevelScene1 fade"});
}

TEST_F(CaseSelectionTest, ALockedPictureDoesNothingAtAll) {
    tapDesign(kNextX, kButtonY);
    platform.clearRecords();
    tapDesign(LevelScene::kMiddleX, LevelScene::kSlotY);
    wait(1.0);
    // Only the touch end's log line: no sound, no change of screen.
    ASSERT_EQ(platform.records().size(), 1u);
    EXPECT_EQ(platform.records()[0].ev, "log");
    EXPECT_EQ(sceneName(), "LevelScene");
}

TEST_F(CaseSelectionTest, HomeFadesWithAClickAndBackGoesAtOnceWithout) {
    tapDesign(512, kButtonY);
    EXPECT_EQ(effectsPlayed("Button Tap.wav"), 1);
    frames(1);
    EXPECT_EQ(calls("scene").back(), "HelloWorld fade");

    // The first world is already fading to the title screen, so the back key is tried on a
    // selection of its own.
    SelectionWorld other;
    other.director.backKey();
    other.frames(1);
    EXPECT_EQ(other.calls("scene"), std::vector<std::string>{"HelloWorld none"});
    EXPECT_EQ(other.effectsPlayed("Button Tap.wav"), 0);
}

TEST_F(CaseSelectionTest, ABackKeyFromACaseReturnsHereAtOnce) {
    tapDesign(LevelScene::kMiddleX, LevelScene::kSlotY);
    // Waits until the fade into the case is over, so that the back key is pressed in the case
    // itself.
    wait(1.2);
    ASSERT_EQ(sceneName(), "LevelScene1");
    director.backKey();
    frames(1);
    EXPECT_EQ(calls("scene").back(), "LevelScene none");
    EXPECT_EQ(selection()->currentCase, 1);
}

}  // namespace
}  // namespace sleuth
