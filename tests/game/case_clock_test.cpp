/*
 * Drives a case through simulated time and checks its two-minute clock, the panel that ends the
 * case when time runs out, and the hint button. until() moves to a moment counted from the case's
 * opening, while wait() and frames() move on from the present one, so the checks hold only in the
 * order given. The clock tests share one timetable: a tick each second, zero at 120 s, game over
 * at 121 s. The hint tests also set the globals HINTS and MUSIC, which outlive a single test.
 */
#include <gtest/gtest.h>

#include "CaseFixture.h"
#include "engine/app/Application.h"
#include "engine/particles/ParticleSystem.h"
#include "game/common/Globals.h"

namespace sleuth {
namespace {

using testing::CaseTest;
using testing::CaseWorld;

TEST_F(CaseTest, TheClockCountsDownFromTwoMinutesAndTheGameIsOverASecondAfterZero) {
    CaseScene* scene = this->scene();
    struct Moment {
        double seconds;
        const char* label;
    };
    // The label keeps its opening 00:00 until the first tick at 1 s, which is why 0.98 s still
    // shows it. At 61 s, 120 - 61 = 59 gives 00:59; at 119.5 s only 119 ticks have run, which
    // leaves 00:01.
    for (const Moment& m : {Moment{0, "00:00"}, Moment{0.98, "00:00"}, Moment{1, "01:59"}, Moment{61, "00:59"},
                            Moment{119.5, "00:01"}, Moment{120, "00:00"}, Moment{120.98, "00:00"}}) {
        until(m.seconds);
        EXPECT_EQ(scene->hud.timeLabel->text(), m.label) << m.seconds << " s";
        EXPECT_EQ(scene->ending.gameOverSprite, nullptr) << m.seconds << " s";
    }
    // A tick that falls between the one that reached 0 and GameOver leaves the clock at 0
    // (whether one does depends on how two calls due together are ordered).
    scene->Timer();
    EXPECT_EQ(scene->timeLeft, 0);
    EXPECT_EQ(scene->hud.timeLabel->text(), "00:00");
    until(121);
    ASSERT_NE(scene->ending.gameOverSprite, nullptr);
    EXPECT_EQ(effectsPlayed("PopUp.mp3"), 1);
    EXPECT_EQ(scene->ending.finalScoreLabel->text(), "0");
    EXPECT_EQ(scene->ending.finalScoreLabel->color(), (engine::Color3{255, 0, 0}));
    EXPECT_EQ(scene->popup.menu->children().size(), 2u);
    EXPECT_FALSE(scene->isTouchEnabled());
    // The clock stands at 0: no tick ever takes it lower.
    until(130);
    EXPECT_EQ(scene->timeLeft, 0);
    EXPECT_EQ(scene->hud.timeLabel->text(), "00:00");
}

TEST_F(CaseTest, TimeInTheBackgroundCostsNoClockTime) {
    CaseScene* scene = this->scene();
    until(10);
    EXPECT_EQ(scene->timeLeft, 110);
    engine::Application::instance()->enteredBackground();
    wait(30);
    engine::Application::instance()->willEnterForeground();
    // The 30 s away pass without a tick, so 120 - 10 = 110 still stands, and only the 5 s after
    // the return bring it to 105.
    EXPECT_EQ(scene->timeLeft, 110);
    wait(5);
    EXPECT_EQ(scene->timeLeft, 105);
}

TEST_F(CaseTest, TheGameOverPanelsButtonsLeaveOrRestartTheCase) {
    until(121);
    CaseScene* scene = this->scene();
    ASSERT_NE(scene->popup.item2, nullptr);
    platform.clearRecords();
    tapAt(scene->popup.item2->position());
    EXPECT_EQ(effectsPlayed("Button Tap.wav"), 1);
    frames(1);
    EXPECT_EQ(calls("scene"), std::vector<std::string>{"LevelScene1 fade"});
    // The case starts anew; its clock runs from the start of the fade.
    CaseScene* again = this->scene();
    ASSERT_NE(again, scene);
    EXPECT_EQ(again->timeLeft, 120);
    EXPECT_EQ(again->score, 0);
    EXPECT_EQ(again->foundInRound1, 0);
    // The restarted case needs its own 121 s to run out, so the target is set from the present
    // reading, with a second to spare.
    until(sinceOpening() + 122);
    tapAt(again->popup.item1->position());
    frames(1);
    EXPECT_EQ(calls("scene").back(), "HelloWorld fade");
}

// When the search ends within a second of the clock's end, both the evidence panel and the
// game-over panel fall due: whichever comes first cancels the other.
TEST(CaseEndings, OfTheEvidencePanelAndGameOverOnlyTheFirstComes) {
    struct Case {
        double lastFindAt;  // seconds after opening
        bool solved;
    };
    // The evidence panel falls due 1 s after the last find, game over at 121 s. A find at 119.5 s
    // puts the panel at 120.5 s, so it wins; a find at 120.5 s puts it at 121.5 s, too late.
    for (const Case& c : {Case{119.5, true}, Case{120.5, false}}) {
        SCOPED_TRACE(::testing::Message() << "last find at " << c.lastFindAt << " s");
        CaseWorld world;
        CaseScene* scene = world.scene();
        for (int k = 1; k <= 4; ++k) world.tapObject(k);
        // Round 2 opens 2.5 s after the fourth find; tapped sooner, objects 5 to 7 would count as
        // misses.
        world.wait(2.6);
        for (int k = 5; k <= 7; ++k) world.tapObject(k);
        world.until(c.lastFindAt);
        world.tapObject(8);
        world.until(125);
        EXPECT_EQ(scene->lineUp.evidencePanelItem != nullptr, c.solved);
        EXPECT_EQ(scene->ending.gameOverSprite != nullptr, !c.solved);
        EXPECT_EQ(world.effectsPlayed("PopUp.mp3"), c.solved ? 0 : 1);
    }
}

TEST_F(CaseTest, HintsPointAtTheLowestObjectNotYetFound) {
    CaseScene* scene = this->scene();
    auto hint = [&] { tapAt(scene->hud.hintButton->position()); };
    auto hintedAt = [&]() -> engine::Vec2 {
        // Searched from the back, so that of several hint effects still among the children the
        // last one in the list is taken.
        for (auto it = scene->children().rbegin(); it != scene->children().rend(); ++it) {
            auto* effect = dynamic_cast<engine::ParticleSystem*>(it->get());
            if (effect && effect->file() == "Hint_Partical.plist") return effect->position();
        }
        return {-1, -1};
    };
    EXPECT_EQ(scene->hud.hintCountLabel->text(), "3");
    hint();
    EXPECT_EQ(hintedAt(), scene->hud.object[0]->position());
    tapObject(1);
    tapObject(2);
    frames(1);
    hint();
    EXPECT_EQ(hintedAt(), scene->hud.object[2]->position());
    EXPECT_EQ(scene->hud.hintCountLabel->text(), "1");
    tapObject(3);
    tapObject(4);
    hint();  // between the rounds: object 5, which cannot be found yet
    EXPECT_EQ(hintedAt(), scene->hud.object[4]->position());
    EXPECT_EQ(scene->hud.hintCountLabel->text(), "0");
    std::vector<std::string> stored;
    for (const auto& record : platform.recordsOf("store")) stored.push_back(record.text("op") + record.text("value"));
    // Each hint stores the count that is left and flushes it at once: 2, 1, 0 from a start of 3.
    EXPECT_EQ(stored, (std::vector<std::string>{"set2", "flush", "set1", "flush", "set0", "flush"}));
    EXPECT_EQ(effectsPlayed("magical_stars.mp3"), 3);
    EXPECT_EQ(scene->hud.hintButton->opacity(), 255) << "spending the last hint does not dim the button";

    // No hint left: a click, the button dims, and nothing else.
    platform.clearRecords();
    hint();
    EXPECT_EQ(scene->hud.hintButton->opacity(), 100);
    EXPECT_EQ(calls("effect"), std::vector<std::string>{"Button Tap.wav"});
    EXPECT_TRUE(platform.recordsOf("store").empty());
    // Four finds at 10 points make 40; a tap taken for a miss would have left 35.
    EXPECT_EQ(scene->score, 40) << "a hint tap is no miss";
}

TEST(CaseHints, EveryCaseStartsWithThreeHintsAndAnUndimmedButton) {
    // Emptied beforehand, so the 3 below can only come from opening the case.
    HINTS = 0;
    CaseWorld world(4);
    EXPECT_EQ(HINTS, 3);
    EXPECT_EQ(world.scene()->hud.hintCountLabel->text(), "3");
    EXPECT_EQ(world.scene()->hud.hintButton->opacity(), 255);
}

TEST(CaseHints, WithTheSoundOffAHintIsSilentButShown) {
    CaseWorld world;
    MUSIC = 0;
    world.tapAt(world.scene()->hud.hintButton->position());
    EXPECT_TRUE(world.calls("effect").empty());
    EXPECT_NE(world.scene()->childByName("hint1"), nullptr);
    // The global is put back for the tests that follow in the same process. The checks above are
    // EXPECT, not ASSERT, so a failure there still reaches this line.
    MUSIC = 1;
}

}  // namespace
}  // namespace sleuth
