/*
 * Plays the title screen and checks it through the log of recorded calls and the live state of its
 * nodes. The tests launch the game, move its clock with wait, and tap at design coordinates or at
 * a node's present position. Waits add up from the launch, so an expected scale or position
 * belongs to the sum of the waits before it. A tap on Play takes effect only after a delay, which
 * is why the tests wait again before they look for the next screen.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/actions/Easing.h"
#include "game/menus/HelloWorld.h"
#include "game/menus/LevelScene.h"

namespace sleuth {
namespace {

using testing::GameTest;
using testing::GameWorld;

TEST_F(GameTest, LaunchShowsTheTitleWithItsMusicAndAnimations) {
    launch();
    EXPECT_EQ(calls("scene"), std::vector<std::string>{"HelloWorld none"});
    EXPECT_EQ(calls("music"), (std::vector<std::string>{"resume", "play BGM.wav true"}));
    EXPECT_EQ(calls("effects"), std::vector<std::string>{"resume"});
    HelloWorld* title = screen<HelloWorld>();
    ASSERT_NE(title, nullptr);
    // Before any time passes the title has no size and the button stands left of the screen, at
    // the mirror image of its resting x of 691.
    EXPECT_EQ(title->title->scaleX(), 0.0f);
    EXPECT_EQ(title->playButton->position(), (engine::Vec2{-691, 221}));

    wait(0.75);  // half way: the title overshoots on its way, the button swings
    EXPECT_NEAR(title->title->scaleX(), engine::easing::backOut(0.5), 1e-4);
    wait(0.75);
    EXPECT_EQ(title->title->scaleX(), 1.0f);
    EXPECT_EQ(title->title->scaleY(), 1.0f);
    // 0.75 + 0.75 + 0.5 makes 2.0 s since the launch, when the button must be exactly at rest.
    wait(0.5);
    EXPECT_EQ(title->playButton->position(), (engine::Vec2{691, 221}));

    // From 2 s on the button pulses: up to 1.05 in 0.5 s, back to 1.0 in 1 s, for ever.
    wait(0.5);
    EXPECT_NEAR(title->playButton->scaleX(), 1.05f, 1e-4);
    wait(1.0);
    EXPECT_NEAR(title->playButton->scaleX(), 1.0f, 1e-4);
    // The next rise has begun: 0.25 s of its 0.5 s gives half of 0.05, so 1.025.
    wait(0.25);
    EXPECT_NEAR(title->playButton->scaleX(), 1.025f, 1e-4);
    EXPECT_EQ(title->playButton->runningActionCount(), 1u);
}

TEST_F(GameTest, PlayDuringTheSwingInHitsTheButtonWhereItIs) {
    launch();
    wait(0.6);
    HelloWorld* title = screen<HelloWorld>();
    const engine::Vec2 now = title->playButton->position();
    // The two taps below tell nothing apart unless the button is still well away from 691.
    ASSERT_LT(now.x, 600.0f) << "still swinging in";
    tapDesign(691, 221);  // where it will rest: nothing there yet
    EXPECT_EQ(effectsPlayed("Button Tap.wav"), 0);
    tapAt(now);
    EXPECT_EQ(effectsPlayed("Button Tap.wav"), 1);
    wait(0.3);
    frames(1);
    EXPECT_EQ(sceneName(), "LevelScene");
    EXPECT_EQ(calls("scene").back(), "LevelScene fade");
}

TEST_F(GameTest, TwoTapsOnPlayPulseTwiceButChangeTheScreenOnce) {
    launch();
    wait(2.0);
    tapDesign(691, 221);
    wait(0.1);
    tapDesign(691, 221);
    EXPECT_EQ(effectsPlayed("Button Tap.wav"), 2);
    // The second tap does not postpone the pending change: it comes 0.3 s after the first.
    wait(0.2);
    frames(1);
    EXPECT_EQ(sceneName(), "LevelScene");
    // Time enough for a second change to be logged, had the second tap scheduled one of its own.
    wait(3.0);
    EXPECT_EQ(calls("scene"), (std::vector<std::string>{"HelloWorld none", "LevelScene fade"}));
}

TEST_F(GameTest, ThePlayButtonPulsesOnATap) {
    launch();
    wait(2.0);
    HelloWorld* title = screen<HelloWorld>();
    tapDesign(691, 221);
    wait(0.1);
    EXPECT_NEAR(title->playButton->scaleX(), 1.1f, 0.01f);  // the pulse's peak, the endless pulse beside it
    // The tap's pulse runs beside the endless one and does not replace it.
    EXPECT_EQ(title->playButton->runningActionCount(), 2u);
}

TEST_F(GameTest, TheBackKeyEndsTheApplicationAtOnceEvenWithPlayPending) {
    struct Case {
        const char* what;
        bool tapPlayFirst;
    };
    for (const Case& c : {Case{"during the animations", false}, Case{"with newGame pending", true}}) {
        SCOPED_TRACE(c.what);
        GameWorld world;
        world.launch();
        world.wait(0.5);
        if (c.tapPlayFirst) world.tapAt(world.screen<HelloWorld>()->playButton->position());
        world.director.backKey();
        EXPECT_TRUE(world.director.hasEnded());
        // Longer than the 0.3 s delay after a tap, so a change that outlived the end would show in
        // the scene log.
        world.wait(2.0);
        EXPECT_EQ(world.calls("scene"), std::vector<std::string>{"HelloWorld none"});
        EXPECT_EQ(world.calls("director"), std::vector<std::string>{"end"});
    }
}

TEST_F(GameTest, TapsBesideThePlayButtonDoNothing) {
    launch();
    wait(2.5);
    tapDesign(644, 513);  // the title
    tapDesign(100, 700);  // the background
    wait(1.0);
    EXPECT_EQ(effectsPlayed("Button Tap.wav"), 0);
    EXPECT_EQ(sceneName(), "HelloWorld");
}

TEST_F(GameTest, WithTheSoundOffTheTitleStopsEverythingAndPlaysNothing) {
    // Set before the launch, because the choice between playing and stopping is made as the title
    // starts.
    MUSIC = 0;
    launch();
    EXPECT_EQ(calls("music"), std::vector<std::string>{"stop"});
    EXPECT_EQ(calls("effects"), std::vector<std::string>{"stop"});
    wait(2.0);
    tapDesign(691, 221);  // still pulses and goes on, silently
    EXPECT_EQ(effectsPlayed("Button Tap.wav"), 0);
    wait(0.4);
    EXPECT_EQ(sceneName(), "LevelScene");
    MUSIC = 1;
}

}  // namespace
}  // namespace sleuth
