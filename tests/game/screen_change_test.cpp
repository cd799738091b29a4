// A screen on its way out takes no more input, and a popup's pause never follows the player
// into the next screen. Each test does in one frame what a quick player (or two fingers)
// can do: several inputs between two frames.

#include <gtest/gtest.h>

#include "CaseFixture.h"
#include "engine/app/Application.h"
#include "game/menus/HelloWorld.h"
#include "game/menus/LevelScene.h"

namespace sleuth {
namespace {

using testing::CaseTest;
using testing::CaseWorld;

// The settings column, design: the settings button and, unfolded, the pause button.
constexpr float kColumnX = 982.0f;
constexpr float kSettingsY = 88.0f;
constexpr float kPauseY = 215.0f;

TEST_F(CaseTest, BackAndAPauseTapInOneFrameLeaveForARunningCaseSelection) {
    tapDesign(kColumnX, kSettingsY);
    wait(0.8);  // the column is open and its buttons answer
    director.backKey();
    tapDesign(kColumnX, kPauseY);  // would open the pause popup on the case that is leaving
    frames(1);
    ASSERT_EQ(sceneName(), "LevelScene");
    EXPECT_FALSE(director.isPaused());
    EXPECT_TRUE(platform.recordsOf("director", "pause").empty()) << "the tap reached the leaving case";

    director.backKey();
    frames(1);
    ASSERT_EQ(sceneName(), "HelloWorld");
    EXPECT_FALSE(director.isPaused());
    wait(2.0);
    EXPECT_EQ(screen<HelloWorld>()->playButton->position(), (engine::Vec2{691, 221})) << "Play swung in";
}

// On the game-over panel the settings column still answers, so restart and pause can come
// in the same frame, in either order; with the pause popup open, restart still answers.
TEST(ScreenChange, RestartFromTheGameOverPanelStartsARunningCaseWhateverCameWithIt) {
    struct Case {
        const char* name;
        bool pauseFirst;
    };
    for (const Case& c : {Case{"restart, then pause", false}, Case{"pause, then restart", true}}) {
        SCOPED_TRACE(c.name);
        CaseWorld world;
        world.tapDesign(kColumnX, kSettingsY);
        world.until(CaseScene::kCaseSeconds + 1.1);
        CaseScene* over = world.scene();
        ASSERT_NE(over->ending.gameOverSprite, nullptr);
        ASSERT_FALSE(over->column.collapsed);
        const engine::Vec2 restart = over->popup.item2->position();
        if (c.pauseFirst) world.tapDesign(kColumnX, kPauseY);
        world.tapAt(restart);
        if (!c.pauseFirst) world.tapDesign(kColumnX, kPauseY);
        world.frames(1);

        CaseScene* again = world.scene();
        ASSERT_NE(again, over);
        EXPECT_TRUE(world.director.isTransitioning());
        EXPECT_FALSE(world.director.isPaused());
        world.wait(1.0);
        EXPECT_FALSE(world.director.isTransitioning()) << "the fade ran to its end";
        world.wait(3.0);
        EXPECT_LT(again->timeLeft, CaseScene::kCaseSeconds) << "the new case's clock runs";
        world.tapObject(1);
        EXPECT_EQ(again->score, 10) << "the new case takes taps";
    }
}

// Every way of leaving a case while its pause or leave-case popup stands open: the next
// screen runs.
TEST(ScreenChange, NoScreenStartsFrozenByThePopupOfTheCaseBeforeIt) {
    struct Case {
        const char* name;
        const char* next;
        void (*leave)(CaseWorld&);
    };
    const Case cases[] = {
        {"back behind the pause popup", "LevelScene", [](CaseWorld& w) { w.director.backKey(); }},
        {"yes in the leave-case popup", "HelloWorld",
         [](CaseWorld& w) { w.tapAt(w.scene()->popup.item1->position()); }},
        {"a screen change asked for by the case itself", "LevelScene1", [](CaseWorld& w) { w.scene()->Restart(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaseWorld world;
        world.tapDesign(kColumnX, kSettingsY);
        world.wait(0.8);
        world.tapAt(std::string(c.next) == "HelloWorld" ? world.scene()->column.homeItem->position()
                                                        : world.scene()->column.pauseItem->position());
        ASSERT_TRUE(world.director.isPaused());
        CaseScene* before = world.scene();
        c.leave(world);
        world.frames(1);
        ASSERT_EQ(world.sceneName(), c.next);
        EXPECT_NE(world.scene(), before);
        EXPECT_FALSE(world.director.isPaused());
        world.wait(1.5);
        EXPECT_FALSE(world.director.isTransitioning());
    }
}

// The back key resumes the director before it leaves a case; while the application is away
// that must not wake the game. The screen it leaves for waits, paused, for the foreground.
TEST_F(CaseTest, AScreenChangeInTheBackgroundWaitsForTheForeground) {
    tapDesign(kColumnX, kSettingsY);
    wait(0.8);
    tapDesign(kColumnX, kPauseY);
    ASSERT_TRUE(director.isPaused());
    engine::Application& app = *engine::Application::instance();
    app.enteredBackground();
    director.backKey();
    frames(1);
    ASSERT_EQ(sceneName(), "LevelScene");
    EXPECT_TRUE(director.isPaused()) << "the game runs in the background";
    app.willEnterForeground();
    EXPECT_FALSE(director.isPaused());
    director.backKey();
    frames(1);
    EXPECT_EQ(sceneName(), "HelloWorld");
}

}  // namespace
}  // namespace sleuth
