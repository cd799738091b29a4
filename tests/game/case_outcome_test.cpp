/*
 * Plays cases from the line-up to their end and checks what each pick leads to: a solved case,
 * with its arrest and completed panel, or a failed one that restarts by itself. The tests bring a
 * case to the line-up, pick a side and then step through the delays that follow, often stopping
 * just short of an event and crossing it with one more frame. The verdict comes 4.5 s after the
 * pick and is also when the next case's key is stored. Records are cleared between stages so that
 * sounds, stores and scene changes are counted for one stage alone.
 */
#include <gtest/gtest.h>

#include "CaseFixture.h"

namespace sleuth {
namespace {

using testing::CaseTest;
using testing::CaseWorld;

// The effects played since the records were last cleared, in order.
std::vector<std::string> effects(const CaseWorld& world) { return world.calls("effect"); }

TEST_F(CaseTest, TheSolvedEndingKeepsItsTimingsAndStoresTheUnlockAtTheVerdict) {
    toLineUp();
    CaseScene* scene = this->scene();
    ASSERT_NE(scene->lineUp.criminalItem, nullptr);
    EXPECT_EQ(scene->lineUp.criminalItem->position(), (engine::Vec2{245, 384}));  // case 1: on the left
    platform.clearRecords();

    // The argument names a side, not a verdict: true picks the left picture, which in case 1 is
    // the criminal.
    pick(true);
    EXPECT_EQ(effects(*this), std::vector<std::string>{"Scanning.mp3"}) << "no click for the criminal";
    EXPECT_EQ(scene->lineUp.criminalItem->scaleX(), 0.0f);
    EXPECT_EQ(scene->lineUp.suspectItem->scaleX(), 0.0f);
    // Stops just before the verdict at 4.5 s to show that nothing is stored during the scan; the
    // next frame crosses it.
    wait(4.49);
    EXPECT_TRUE(platform.recordsOf("store").empty());
    frames(1);
    // Solving a case stores the key of the one after it, so case 1 writes Level_Completed2.
    EXPECT_EQ(calls("store"), (std::vector<std::string>{"set Level_Completed2 1", "flush"}));
    EXPECT_EQ(scene->lineUp.matchResultSprite->file(), "match-found.png");
    EXPECT_EQ(effects(*this).back(), "Level_Finish.mp3");
    wait(0.8);
    EXPECT_EQ(scene->ending.arrestItem->position(), (engine::Vec2{245, 154}));

    // The arrest button waits as long as the player takes; the clock stands still.
    const int timeLeft = scene->timeLeft;
    // Any wait would do here, since what follows is timed from the tap on the arrest button and
    // not from the verdict.
    wait(20);
    EXPECT_EQ(scene->timeLeft, timeLeft);
    platform.clearRecords();
    tapAt(scene->ending.arrestItem->position());
    EXPECT_EQ(effects(*this), (std::vector<std::string>{"Button Tap.wav", "Jail.wav"}));
    wait(0.3);
    EXPECT_EQ(scene->ending.arrestSprite->position(), (engine::Vec2{245, 384}));
    wait(0.5);
    EXPECT_EQ(scene->ending.policeSprite->position(), (engine::Vec2{661, 370}));
    // Since the arrest tap 0.3 + 0.5 + 3.69 = 4.49 s have now passed, so the banner due at 4.5 s
    // is one frame away.
    wait(3.69);
    EXPECT_EQ(scene->ending.bannerSprite, nullptr);
    frames(1);
    ASSERT_NE(scene->ending.bannerSprite, nullptr);
    EXPECT_EQ(scene->ending.bannerSprite->file(), "Cngrats.png");
    // Another 3.49 s bring the total since the tap to just under 8 s, when the completed panel
    // replaces the banner.
    wait(3.49);
    EXPECT_EQ(scene->ending.levelCompletedSprite, nullptr);
    frames(1);
    ASSERT_NE(scene->ending.levelCompletedSprite, nullptr);
    EXPECT_EQ(effects(*this), (std::vector<std::string>{"Button Tap.wav", "Jail.wav", "Level_Finish.mp3", "PopUp.mp3"}));
    EXPECT_EQ(scene->ending.finalScoreLabel->text(), "80");
    EXPECT_EQ(scene->ending.finalScoreLabel->color(), (engine::Color3{255, 255, 255}));
    EXPECT_EQ(scene->ending.bannerSprite->scaleX(), 0.0f);

    // Continue: the case selection, without a click; case 2 is open there.
    platform.clearRecords();
    tapAt(scene->ending.completedContinueItem->position());
    frames(1);
    EXPECT_TRUE(effects(*this).empty());
    EXPECT_EQ(calls("scene"), std::vector<std::string>{"LevelScene fade"});
    EXPECT_EQ(platform.storedValues().at("Level_Completed2"), 1);
}

TEST(CaseOutcome, TheBackKeyLeavesFromTheScanAndFromTheWaitingArrestButton) {
    struct Case {
        const char* when;
        double afterPick;  // seconds
        bool stored;
    };
    // The verdict at 4.5 s lies between the two moments. Leaving at 2.0 s therefore stores
    // nothing, while leaving at 6.0 s keeps the unlock even though no arrest was made.
    for (const Case& c : {Case{"during the scan", 2.0, false}, Case{"while the arrest button waits", 6.0, true}}) {
        SCOPED_TRACE(c.when);
        CaseWorld world;
        world.toLineUp();
        world.pick(true);
        world.wait(c.afterPick);
        world.director.backKey();
        world.frames(1);
        EXPECT_EQ(world.calls("scene").back(), "LevelScene none");
        world.platform.clearRecords();
        // Long enough for the verdict, banner or panel to have shown up if a delayed call had
        // outlived the scene.
        world.wait(15);
        std::vector<std::string> after;
        for (const auto& record : world.platform.records()) after.push_back(record.ev);
        EXPECT_TRUE(after.empty()) << "no arrest, no banner, no panel follows";
        EXPECT_EQ(world.platform.storedValues().count("Level_Completed2"), c.stored ? 1u : 0u);
    }
}

TEST(CaseOutcome, AWrongPickScansFailsAndRestartsTheCaseByItself) {
    struct Case {
        int caseNumber;
        bool innocentOnTheLeft;
        bool click;
    };
    // The innocent suspect stands on the right in case 1 and on the left in case 2. The cases also
    // differ in sound: a wrong pick clicks in case 1 but not in case 2.
    for (const Case& c : {Case{1, false, true}, Case{2, true, false}}) {
        SCOPED_TRACE(::testing::Message() << "case " << c.caseNumber);
        CaseWorld world(c.caseNumber);
        world.toLineUp();
        CaseScene* scene = world.scene();
        world.platform.clearRecords();
        world.pick(c.innocentOnTheLeft);
        EXPECT_EQ(effects(world), c.click ? (std::vector<std::string>{"Button Tap.wav", "Scanning.mp3"})
                                          : std::vector<std::string>{"Scanning.mp3"});
        EXPECT_EQ(scene->lineUp.matchPanel->file(), scene->content().suspectMatchPanelImage);
        world.wait(4.5);
        EXPECT_EQ(effects(world).back(), "Wrong_tap.wav");
        EXPECT_EQ(scene->lineUp.matchResultSprite->file(), "no-match-found.png");
        const engine::Vec2 halted = scene->lineUp.magnifier->position();
        // 4.5 + 3.49 = 7.99 s after the pick, so the banner is still to come while the magnifier
        // stays where the verdict stopped it.
        world.wait(3.49);
        EXPECT_EQ(scene->lineUp.magnifier->position(), halted);
        EXPECT_EQ(scene->ending.bannerSprite, nullptr);
        world.frames(1);  // 8.0 s after the pick
        ASSERT_NE(scene->ending.bannerSprite, nullptr);
        EXPECT_EQ(scene->ending.bannerSprite->file(), "CASE-FAILED.png");
        EXPECT_EQ(scene->lineUp.scanPanel->scaleX(), 0.0f);
        world.platform.clearRecords();
        world.wait(3.49);
        EXPECT_TRUE(world.calls("scene").empty());
        world.frames(2);  // 11.5 s: the restart, with its click, through the fade
        EXPECT_EQ(world.calls("scene"), std::vector<std::string>{"LevelScene" + std::to_string(c.caseNumber) + " fade"});
        // The records were cleared after the banner, so this one click belongs to the restart and
        // is there in case 2 as well, where the pick itself was silent.
        EXPECT_EQ(world.effectsPlayed("Button Tap.wav"), 1);
        EXPECT_TRUE(world.platform.recordsOf("store", "set").empty()) << "a failed case stores nothing";
    }
}

TEST(CaseOutcome, InCaseTwoTheCriminalStandsOnTheRight) {
    CaseWorld world(2);
    world.toLineUp();
    CaseScene* scene = world.scene();
    EXPECT_EQ(scene->lineUp.criminalItem->position(), (engine::Vec2{777, 384}));
    EXPECT_EQ(scene->lineUp.suspectItem->position(), (engine::Vec2{245, 384}));
    world.pick(false);
    world.wait(4.5);
    EXPECT_EQ(scene->lineUp.matchResultSprite->file(), "match-found.png");
    // Nothing was cleared in this test, so front() also shows that no other store call was
    // recorded ahead of the unlock.
    EXPECT_EQ(world.calls("store").front(), "set Level_Completed3 1");
}

TEST(CaseOutcome, TheCompletedPanelShowsTheScoreWithItsSign) {
    CaseWorld world;
    CaseScene* scene = world.scene();
    // 19 misses at 5 points cost 95, and the eight finds in toLineUp() bring 80, which leaves -15.
    for (int miss = 0; miss < 19; ++miss) world.tapDesign(300, 200 + miss);
    world.toLineUp();
    world.pick(true);
    // The arrest button is in place 4.5 + 0.8 = 5.3 s after the pick; tapped earlier it would not
    // yet be at its final position.
    world.wait(5.4);
    world.tapAt(scene->ending.arrestItem->position());
    world.wait(8.1);
    ASSERT_NE(scene->ending.finalScoreLabel, nullptr);
    EXPECT_EQ(scene->ending.finalScoreLabel->text(), "-15");
}

TEST(CaseOutcome, CaseTenStoresNothing) {
    CaseWorld world(10);
    world.toLineUp();
    world.pick(false);  // case 10: the criminal is on the right
    world.wait(5.0);
    // The button appears only after a match, so this proves that the verdict was reached and the
    // empty store is not just a scan still running.
    ASSERT_NE(world.scene()->ending.arrestItem, nullptr);
    EXPECT_TRUE(world.platform.recordsOf("store").empty());
}

TEST_F(CaseTest, ASecondTapOnTheShrinkingEvidencePanelBringsNoSecondLineUp) {
    findAll();
    wait(1.0);
    CaseScene* scene = this->scene();
    // Read before the first tap, so that the second one lands on the same spot while the panel
    // shrinks.
    const engine::Vec2 panel = scene->lineUp.evidencePanelItem->position();
    platform.clearRecords();
    tapAt(panel);
    engine::MenuItemImage* criminal = scene->lineUp.criminalItem;
    wait(0.3);
    tapAt(panel);
    EXPECT_EQ(scene->lineUp.criminalItem, criminal);
    // The opening of round 2 plays fire.mp3 too; the records were cleared after it, so the one
    // counted here is the line-up's.
    EXPECT_EQ(effectsPlayed("fire.mp3"), 1);
}

}  // namespace
}  // namespace sleuth

namespace sleuth {
namespace {

// Runs the whole solved ending once for each case with the side, key and arrest picture taken from
// its content, so a wrong entry in any case's data fails under that case's number.
TEST(CaseOutcome, EveryCaseCanBeSolvedWithItsOwnCriminalAndKey) {
    for (int n = 1; n <= kCaseCount; ++n) {
        SCOPED_TRACE(::testing::Message() << "case " << n);
        testing::CaseWorld world(n);
        const CaseContent& content = caseContent(n);
        world.toLineUp();
        world.pick(content.criminalSide == Side::Left);
        world.wait(4.5);
        CaseScene* scene = world.scene();
        ASSERT_NE(scene->ending.arrestItem, nullptr);
        const std::vector<std::string> stored = world.calls("store");
        // The key is optional: a case without one, such as case 10, must leave the store
        // untouched.
        if (content.completionKey) {
            EXPECT_EQ(stored, (std::vector<std::string>{"set " + *content.completionKey + " 1", "flush"}));
        } else {
            EXPECT_TRUE(stored.empty());
        }
        world.wait(0.8);
        world.tapAt(scene->ending.arrestItem->position());
        EXPECT_EQ(scene->lineUp.matchPanel->file(), content.arrestPicture);
        // The completed panel comes 8 s after the arrest tap, by way of the banner at 4.5 s.
        world.wait(8.0);
        ASSERT_NE(scene->ending.levelCompletedSprite, nullptr);
        EXPECT_EQ(scene->ending.finalScoreLabel->text(), "80");
    }
}

}  // namespace
}  // namespace sleuth
