#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/app/Application.h"
#include "game/menus/HelloWorld.h"
#include "game/menus/LevelScene.h"

namespace sleuth {
namespace {

using testing::GameTest;
using testing::GameWorld;

TEST(Screens, FollowTheWindowSize) {
    struct Case {
        engine::Size window;
        float scaleX, scaleY;
    };
    const Case cases[] = {
        {{1024, 768}, 1.0f, 1.0f},
        {{2048, 1536}, 2.0f, 2.0f},
        {{1280, 720}, 1.25f, 0.9375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.window.width << "x" << c.window.height);
        GameWorld world(c.window);
        world.launch();
        HelloWorld* title = world.screen<HelloWorld>();
        EXPECT_EQ(title->scaleX, c.scaleX);
        EXPECT_EQ(title->scaleY, c.scaleY);
        EXPECT_EQ(title->background->position(), (engine::Vec2{c.window.width / 2, c.window.height / 2}));
        EXPECT_EQ(title->background->scaleX(), c.scaleX);
        EXPECT_EQ(title->background->scaleY(), c.scaleY);
        // Stretched on each axis: the background fills the window whatever its shape.
        const engine::Rect box = title->background->boundingBox();
        EXPECT_FLOAT_EQ(box.size.width, c.window.width);
        EXPECT_FLOAT_EQ(box.size.height, c.window.height);
        world.wait(2.0);
        EXPECT_EQ(title->playButton->position(), (engine::Vec2{691 * c.scaleX, 221 * c.scaleY}));

        world.director.replaceScene(LevelScene::scene());
        world.frames(1);
        LevelScene* selection = world.screen<LevelScene>();
        world.tapDesign(899.323608f, 117.380623f);
        world.wait(0.5);
        // After the pulse the button is scaled by the mean of the two factors on both axes.
        const float rest = (c.scaleX + c.scaleY) * 0.5f;
        EXPECT_EQ(selection->nextButton->scaleX(), rest);
        EXPECT_EQ(selection->nextButton->scaleY(), rest);
    }
    EXPECT_EQ((1.25f + 0.9375f) * 0.5f, 1.09375f);
}

TEST_F(GameTest, TheBackgroundPausesTheGameAndTheForegroundResumesIt) {
    launch();
    wait(0.5);
    HelloWorld* title = screen<HelloWorld>();
    const engine::Vec2 before = title->playButton->position();
    platform.clearRecords();
    engine::Application::instance()->enteredBackground();
    EXPECT_TRUE(director.isPaused());
    wait(3.0);
    EXPECT_EQ(title->playButton->position(), before) << "nothing moves in the background";
    engine::Application::instance()->willEnterForeground();
    EXPECT_FALSE(director.isPaused());
    EXPECT_EQ(calls("director"), (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(calls("music"), (std::vector<std::string>{"pause", "resume"}));
    wait(1.5);
    EXPECT_EQ(title->playButton->position(), (engine::Vec2{691, 221})) << "the swing goes on where it stood";
}

TEST_F(GameTest, AGamePausedBeforeTheBackgroundStaysPausedInTheForeground) {
    launch();
    director.pause();  // as a case's pause popup does
    engine::Application::instance()->enteredBackground();
    engine::Application::instance()->willEnterForeground();
    EXPECT_TRUE(director.isPaused());
    EXPECT_EQ(calls("director"), (std::vector<std::string>{"pause", "pause"}));
    // The next spell in the background starts from a running game again.
    director.resume();
    engine::Application::instance()->enteredBackground();
    engine::Application::instance()->willEnterForeground();
    EXPECT_FALSE(director.isPaused());
}

// Lifecycle events as a platform may send them, repeated or out of turn, mixed with a popup
// that pauses and resumes the director: the background's pause ends with the foreground,
// a popup's only with the popup.
TEST(Lifecycle, RepeatedEventsCountOnceAndEachPauseIsEndedOnlyByItsOwner) {
    struct Case {
        const char* steps;  // B background, F foreground, P a popup pauses, R it resumes
        bool paused;
        std::vector<std::string> director;
        std::vector<std::string> music;
    };
    const Case cases[] = {
        {"BBF", false, {"pause", "resume"}, {"pause", "resume"}},
        {"BFF", false, {"pause", "resume"}, {"pause", "resume"}},
        {"F", false, {}, {}},
        {"BBFFBF", false, {"pause", "resume", "pause", "resume"}, {"pause", "resume", "pause", "resume"}},
        {"PBF", true, {"pause", "pause"}, {"pause", "resume"}},
        // The popup closes while the application is away: it runs only once it is back.
        {"PBR", true, {"pause", "pause", "resume"}, {"pause"}},
        {"PBRF", false, {"pause", "pause", "resume", "resume"}, {"pause", "resume"}},
        // A popup opened while away keeps the game paused after the return.
        {"BPF", true, {"pause", "pause"}, {"pause", "resume"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        GameWorld world;
        world.launch();
        world.platform.clearRecords();
        engine::Application& app = *engine::Application::instance();
        for (const char* step = c.steps; *step; ++step) {
            switch (*step) {
                case 'B': app.enteredBackground(); break;
                case 'F': app.willEnterForeground(); break;
                case 'P': world.director.pause(); break;
                case 'R': world.director.resume(); break;
            }
        }
        EXPECT_EQ(world.director.isPaused(), c.paused);
        EXPECT_EQ(world.calls("director"), c.director);
        EXPECT_EQ(world.calls("music"), c.music);
    }
}

TEST_F(GameTest, ASecondSurfaceOnlyReloadsDrawing) {
    launch();
    wait(0.5);
    HelloWorld* title = screen<HelloWorld>();
    platform.clearRecords();
    launch();
    EXPECT_EQ(screen<HelloWorld>(), title) << "no second title screen";
    std::vector<std::string> seen;
    for (const auto& record : platform.records()) seen.push_back(record.ev + " " + record.text("name"));
    EXPECT_EQ(seen, std::vector<std::string>{"notify event_come_to_foreground"});
}

TEST_F(GameTest, EveryTouchEndIsLogged) {
    launch();
    const engine::Touch touch{1, {100.5f, 68.0f}};  // view coordinates: y down
    director.touchesBegan({touch});
    director.touchesEnded({touch});
    EXPECT_EQ(calls("log").back(), "x==>100.500000,y==>700.000000");
}

}  // namespace
}  // namespace sleuth
