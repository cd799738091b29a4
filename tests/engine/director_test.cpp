/*
 * Drives a director one simulated frame at a time and checks when scene changes, freed nodes,
 * timers, pauses and input take effect. Scene changes and removals are deferred: a test asks for
 * one, sees the old state still in place, calls frames(), then looks again. Watched nodes write
 * their entry and release into a journal, recording layers keep the input they receive, and the
 * platform keeps named records, so order can be compared as plain lists. Sixty frames make one
 * second, which is how the frame counts follow from the durations given to timers, actions and
 * fades.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/actions/Action.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::RecordingLayer;

// A node that tells when it enters and when it is freed.
struct Watched : Node {
    // The journal is held by reference and written to from the destructor, so it must outlive the
    // node, including nodes that the director frees last.
    explicit Watched(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    ~Watched() override { journal_.push_back(label_ + " freed"); }
    void onEnter() override {
        journal_.push_back(label_ + " entered");
        Node::onEnter();
    }

private:
    std::vector<std::string>& journal_;
    std::string label_;
};

// Outlives the director, which frees the last scenes when it goes.
struct Journal {
    std::vector<std::string> journal;
};

// The order of the bases matters. Bases are destroyed in reverse, so EngineTest and its director
// go first, while the journal that the last Watched nodes write to still exists.
class DirectorTest : public Journal, public EngineTest {
protected:
    // A scene named `name` whose layer is a recording layer and which holds a watched node.
    Scene* watchedScene(const std::string& name, RecordingLayer** layer = nullptr) {
        // The watched node shares the scene's name, so "old freed" in the journal means that the
        // scene's child was released along with the scene.
        Scene* scene = makeScene(name, layer);
        scene->addChild(createNode<Watched>(journal, name));
        return scene;
    }
};

TEST_F(DirectorTest, OfTwoReplacesInOneFrameTheLastWinsAndTheFirstIsNeverEntered) {
    director.runWithScene(watchedScene("first"));
    frames(1);
    director.replaceScene(watchedScene("dropped"));
    director.replaceScene(watchedScene("last"));
    EXPECT_EQ(director.runningScene()->name(), "first");  // nothing changes inside the frame
    frames(1);
    EXPECT_EQ(director.runningScene()->name(), "last");
    EXPECT_EQ(sceneNamesEntered(), (std::vector<std::string>{"first", "last"}));
    // The new scene enters before the old one is freed. The dropped scene leaves no entry line,
    // yet it is freed in the same frame, so a replacement that loses does not leak.
    EXPECT_EQ(journal, (std::vector<std::string>{"first entered", "last entered", "first freed", "dropped freed"}));
}

TEST_F(DirectorTest, ANodeFreedWhileItsActionsAndTimersArePendingTakesThemAlong) {
    director.runWithScene(makeScene("scene"));
    Node* node = createNode<Watched>(journal, "node");
    director.runningScene()->addChild(node);
    node->runAction(MoveTo::create(5.0, {100, 100}));
    // The first tick is due after 0.1 seconds, or six frames, so the single frame below cannot
    // fire it.
    node->schedule("tick", 0.1, [&] { journal.push_back("tick"); });
    node->scheduleOnce("later", 1.0, [&] { journal.push_back("later"); });
    frames(1);
    // Drops "node entered", so that whatever the journal holds from here on was caused by the
    // removal.
    journal.clear();

    node->removeFromParent();
    EXPECT_TRUE(journal.empty()) << "a removed node lives until the frame ends";
    node->setPosition(5, 5);  // calls on a node that has left its scene are harmless
    node->runAction(ScaleTo::create(1.0, 2.0f));
    // A delay of zero is the hardest case: the timer would be due in the very next frame, the one
    // that frees the node.
    node->scheduleOnce("again", 0.0, [&] { journal.push_back("again"); });
    frames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"node freed"});
    // The node is freed by now. Its pointer may still be looked up as a key, but nothing may be
    // called through it.
    EXPECT_EQ(director.scheduler().timerCount(node), 0u);
    EXPECT_EQ(director.actionManager().totalCount(), 0u);
    // Two seconds, enough for the one-second "later" timer and many periods of "tick" to show
    // themselves had either survived the node.
    frames(120);
    EXPECT_EQ(journal, std::vector<std::string>{"node freed"});
}

TEST_F(DirectorTest, ANodeThatNobodyAddsIsFreedAtTheEndOfTheFrame) {
    director.runWithScene(makeScene("scene"));
    createNode<Watched>(journal, "orphan");
    EXPECT_TRUE(journal.empty());
    frames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"orphan freed"});
}

TEST_F(DirectorTest, ASceneReplacedFromInsideItsOwnTouchHandlerLivesUntilTheFrameEnds) {
    RecordingLayer* layer = nullptr;
    director.runWithScene(watchedScene("old", &layer));
    frames(1);
    layer->onBegan = [&] {
        director.replaceScene(watchedScene("new"));
        // The layer must still be valid here, after its own scene has been given up. Freeing the
        // scene inside replaceScene would leave this call on a dead object.
        layer->setTouchEnabled(false);  // the handler goes on using its own scene
        layer->onBegan = nullptr;
    };
    tapAt({10, 10});
    // The tap also has an end, but the replacement was asked for during its beginning, so "ended
    // 1" is not delivered.
    EXPECT_EQ(layer->events, (std::vector<std::string>{"began 1"}));
    EXPECT_EQ(director.runningScene()->name(), "old");
    frames(1);
    EXPECT_EQ(director.runningScene()->name(), "new");
    EXPECT_EQ(journal, (std::vector<std::string>{"old entered", "new entered", "old freed"}));
}

TEST_F(DirectorTest, AFadeShowsTheOldSceneThenTheNewOneThroughBlackAndDropsInput) {
    RecordingLayer* oldLayer = nullptr;
    RecordingLayer* newLayer = nullptr;
    director.runWithScene(watchedScene("old", &oldLayer));
    frames(1);
    Scene* oldScene = director.runningScene();
    int oldTicks = 0;
    int newTicks = 0;
    // One frame passes before the fade starts, far less than the 0.1 second period, so a count
    // above zero could come only from time running during the fade.
    oldScene->schedule("tick", 0.1, [&] { ++oldTicks; });
    Scene* newScene = watchedScene("new", &newLayer);
    newScene->schedule("tick", 0.1, [&] { ++newTicks; });
    director.replaceScene(newScene, TransitionFade{1.0});
    // This frame carries out the change and starts the fade. The frame numbers in the table count
    // from here.
    frames(1);

    // From the start of the fade the new scene is the running one and counts time; the old
    // one is only drawn, frozen.
    EXPECT_EQ(director.runningScene(), newScene);
    EXPECT_EQ(platform.recordsOf("scene").back().text("transition"), "fade");
    struct Moment {
        int frame;  // since the fade began
        const char* drawn;
        float black;
    };
    // The fade lasts 60 frames, 30 for each half. Frame 15 is 15/30 = 0.5 black and frame 29 is
    // 29/30 = 0.9667. After the middle it runs back: frame 31 is again 29/30, and frame 59 is 1/30
    // = 0.0333. Frames 29 and 31 pin the switch of scenes between them.
    const Moment moments[] = {{15, "old", 0.5f}, {29, "old", 0.9667f}, {31, "new", 0.9667f},
                              {45, "new", 0.5f}, {59, "new", 0.0333f}};
    int at = 0;
    for (const Moment& m : moments) {
        frames(m.frame - at);
        at = m.frame;
        SCOPED_TRACE(::testing::Message() << "frame " << m.frame);
        ASSERT_TRUE(director.isTransitioning());
        EXPECT_EQ(director.sceneToDraw()->name(), m.drawn);
        EXPECT_NEAR(director.fadeToBlack(), m.black, 1e-3);
        tapAt({10, 10});
        director.backKey();
    }
    EXPECT_EQ(oldTicks, 0);
    // The 59 frames cover about 0.98 seconds, time for some nine ticks. The bound is loose, so the
    // test does not depend on the exact frame of a tick.
    EXPECT_GE(newTicks, 5);
    EXPECT_TRUE(oldLayer->events.empty());
    EXPECT_TRUE(newLayer->events.empty());

    // The sixtieth frame ends the fade. The old scene had to stay alive until now because it was
    // drawn during the first half.
    frames(1);
    EXPECT_FALSE(director.isTransitioning());
    EXPECT_EQ(director.sceneToDraw(), newScene);
    EXPECT_EQ(director.fadeToBlack(), 0.0f);
    EXPECT_EQ(journal.back(), "old freed");
    tapAt({10, 10});
    director.backKey();
    EXPECT_EQ(newLayer->events, (std::vector<std::string>{"began 1", "ended 1", "back"}));
}

// Between the request and the change (and then during its fade) nothing reaches a screen:
// a screen on its way out can open nothing that outlives it.
TEST_F(DirectorTest, NoInputReachesAScreenOnceItsReplacementIsAskedFor) {
    for (const bool fade : {false, true}) {
        SCOPED_TRACE(fade ? "fade" : "plain");
        RecordingLayer* oldLayer = nullptr;
        RecordingLayer* newLayer = nullptr;
        director.replaceScene(makeScene("old", &oldLayer));
        frames(1);
        // Id 7 keeps this held finger apart from the taps, which use id 1 and appear as such in
        // the events.
        const Touch held = touchAt({40, 40}, 7);
        director.touchesBegan({held});
        oldLayer->onBack = [&] {
            if (fade) {
                director.replaceScene(makeScene("new", &newLayer), TransitionFade{0.5});
            } else {
                director.replaceScene(makeScene("new", &newLayer));
            }
        };
        director.backKey();
        // The first press has already asked for the replacement, so this second one must not run
        // onBack again and request another scene.
        director.backKey();
        tapAt({10, 10});
        director.touchesMoved({held});
        director.touchesEnded({held});
        EXPECT_EQ(oldLayer->events, (std::vector<std::string>{"began 7", "back"}));
        // One frame starts the fade and 30 more play its half second. A plain replacement needs
        // just the one.
        frames(fade ? 31 : 1);
        ASSERT_EQ(director.runningScene()->name(), "new");
        EXPECT_FALSE(director.isTransitioning());
        director.touchesEnded({held});  // began on the old screen: it belongs to nobody now
        tapAt({10, 10});
        director.backKey();
        EXPECT_EQ(newLayer->events, (std::vector<std::string>{"began 1", "ended 1", "back"}));
    }
}

// The screen's pause (pause/resume, a popup) and the application's (the background) are
// two holds; the director runs when neither is taken. A scene change drops the screen's.
TEST_F(DirectorTest, AScreenChangeDropsTheScreensPauseButNotTheBackgrounds) {
    struct Row {
        std::string steps;   // P pause, R resume, B background, F foreground, C a scene change
        std::string paused;  // after each step: '1' paused, '0' running
        std::size_t resumes;  // "director resume" records: the calls and the drops of a pause
    };
    // The holds are flags, not counters: in BBF one F undoes two Bs. In PBF the screen's pause
    // outlasts the foreground, with no resume record. In BPRF both R and F leave a record,
    // although the director stays paused after R. In PBC the pause is dropped silently under the
    // background, so the F of PBCF is enough to run again.
    const Row rows[] = {
        {"PC", "10", 1},
        {"BC", "11", 0},
        {"BCF", "110", 1},
        {"PBC", "111", 0},
        {"PBCF", "1110", 1},
        {"BPRF", "1110", 2},
        {"BBF", "110", 1},
        {"FF", "00", 0},
        {"PBF", "111", 0},
        {"PBFR", "1110", 1},
        {"CPCC", "0100", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.steps);
        // A fresh world for each row starts with no holds and no records, so the resume count
        // belongs to this row alone.
        testing::EngineWorld world;
        world.director.runWithScene(world.makeScene("first"));
        int scenes = 0;
        std::string paused;
        for (const char step : row.steps) {
            switch (step) {
                case 'P': world.director.pause(); break;
                case 'R': world.director.resume(); break;
                case 'B': world.director.enterBackground(); break;
                case 'F': world.director.enterForeground(); break;
                case 'C':
                    world.director.replaceScene(world.makeScene("scene " + std::to_string(++scenes)));
                    world.frames(1);
                    break;
            }
            paused += world.director.isPaused() ? '1' : '0';
        }
        EXPECT_EQ(paused, row.paused);
        EXPECT_EQ(world.platform.recordsOf("director", "resume").size(), row.resumes);
        // The extra one is the first scene. Rows without C run no frame at all, so runWithScene
        // must enter its scene at once.
        EXPECT_EQ(world.sceneNamesEntered().size(), static_cast<std::size_t>(scenes + 1)) << "changes wait for nothing";
    }
}

TEST_F(DirectorTest, TheBackKeyReachesOnlyLayersThatAskForIt) {
    RecordingLayer* layer = nullptr;
    Scene* scene = makeScene("scene", &layer);
    RecordingLayer* deaf = RecordingLayer::create();
    scene->addChild(deaf);
    director.runWithScene(scene);
    director.backKey();
    EXPECT_EQ(layer->events, std::vector<std::string>{"back"});
    EXPECT_TRUE(deaf->events.empty());
}

TEST_F(DirectorTest, AfterTheEndNoFrameRunsAnything) {
    RecordingLayer* layer = nullptr;
    director.runWithScene(makeScene("scene", &layer));
    int calls = 0;
    // Due after 18 frames. Five run before the end, so the timer is still pending when the
    // director stops, and the 60 frames afterwards would reach it.
    layer->scheduleOnce("pending", 0.3, [&] { ++calls; });
    layer->onBack = [&] { director.end(); };
    frames(5);
    director.backKey();
    director.replaceScene(makeScene("never"));
    frames(60);
    EXPECT_TRUE(director.hasEnded());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(sceneNamesEntered(), std::vector<std::string>{"scene"});
    EXPECT_EQ(platform.recordsOf("director", "end").size(), 1u);
}

TEST_F(DirectorTest, ViewPointsTurnIntoDrawingPointsWithYUp) {
    director.setFrameSize({1280, 720});
    EXPECT_EQ(director.convertToGL({0, 0}), (Vec2{0, 720}));
    // The height minus y gives the new y, 720 - 700 = 20, while x stays as it is.
    EXPECT_EQ(director.convertToGL({100, 700}), (Vec2{100, 20}));
    EXPECT_EQ(director.windowSize(), (Size{1280, 720}));
}

TEST_F(DirectorTest, ReloadingDrawingResourcesPostsTheForegroundNotification) {
    int heard = 0;
    director.notifications().addObserver(this, "event_come_to_foreground", [&] { ++heard; });
    // Adding 100 keeps a wrongly called observer distinct from the right one being called twice.
    director.notifications().addObserver(this, "other", [&] { heard += 100; });
    director.reloadDrawingResources();
    director.notifications().removeObserver(this);
    director.reloadDrawingResources();
    EXPECT_EQ(heard, 1);
    // Both reloads post, though the second finds no observer left: removing observers silences the
    // handler, not the notification.
    ASSERT_EQ(platform.recordsOf("notify").size(), 2u);
    EXPECT_EQ(platform.recordsOf("notify")[0].text("name"), "event_come_to_foreground");
}

TEST_F(DirectorTest, TheTimeUntilAFrameCanChangeAnythingFollowsTimersActionsFadesAndPauses) {
    // What the window loop sleeps by: never past a due timer, never while anything moves.
    constexpr double kForever = std::numeric_limits<double>::infinity();
    Scene* scene = makeScene("rest");
    director.runWithScene(scene);
    frames(1);
    EXPECT_EQ(director.secondsUntilNextChange(), kForever) << "no timer, nothing moving";

    scene->scheduleOnce("later", 2.0, [] {});
    EXPECT_NEAR(director.secondsUntilNextChange(), 2.0, 1e-9);
    frames(30);
    EXPECT_NEAR(director.secondsUntilNextChange(), 1.5, 1e-9);

    Node* mover = Node::create();
    scene->addChild(mover);
    mover->runAction(MoveTo::create(0.5, {100, 0}));
    EXPECT_EQ(director.secondsUntilNextChange(), 0.0) << "an action under way";
    // The half-second move takes 30 frames. One more makes sure that it has finished and no longer
    // forces an answer of zero.
    frames(31);
    EXPECT_NEAR(director.secondsUntilNextChange(), 1.5 - 31 * kFrame, 1e-9) << "the action is over";

    director.pause();
    // The timer still has about 0.98 seconds to go, but it does not advance during a pause, so it
    // must not wake the loop.
    EXPECT_EQ(director.secondsUntilNextChange(), kForever) << "paused: only input changes anything";
    director.resume();
    director.replaceScene(makeScene("next"), TransitionFade{1.0});
    EXPECT_EQ(director.secondsUntilNextChange(), 0.0) << "a screen change asked for";
    frames(1);
    EXPECT_EQ(director.secondsUntilNextChange(), 0.0) << "fading";
    frames(60);
    // The old scene's unfinished "later" timer has gone with it. Had it stayed in the scheduler,
    // the answer would be finite.
    EXPECT_EQ(director.secondsUntilNextChange(), kForever) << "the new screen has no timer";
}

}  // namespace
}  // namespace engine
