/*
 * Pins down when scheduled callbacks run, using simulated frames in place of real time. Tests hang
 * nodes in a running scene, schedule callbacks that append a name and the scheduler's clock to a
 * shared list, step frames, then compare that list with the expected times. Time normally passes
 * through the director, which caps and can pause it; one test drives the scheduler directly to get
 * past the cap. A node's timers count only while it is in the running scene, so the node has to be
 * added before time is advanced.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "engine/actions/Action.h"

namespace engine {
namespace {

using testing::EngineTest;

// Calls are written down with the clock time they ran at.
using Calls = std::vector<std::pair<std::string, double>>;

class SchedulerTest : public EngineTest {
protected:
    // The scene runs before the test body starts and no frame has passed yet, so timers set at the
    // top of a test count from clock 0 and their expected times can be written as plain delays.
    SchedulerTest() {
        scene = makeScene("timers");
        director.runWithScene(scene);
    }

    Node* runningNode() {
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }

    // The clock is read when the callback runs, not when it is made. The name is copied into the
    // callback but the list is reached through the fixture, so the callback must not outlive the
    // test.
    std::function<void()> note(const std::string& name) {
        return [this, name] { calls.emplace_back(name, director.scheduler().now()); };
    }

    // Converts to whole frames at 60 a second: 0.4 s gives 24 and 3.5 s gives 210. The added half
    // rounds to nearest; without it a product just below a whole number would lose a frame in the
    // cast.
    void advance(double seconds) { frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    static void expectCalls(const Calls& actual, const Calls& expected) {
        // Stops the helper before it indexes past the shorter list. It returns from this function
        // only, so the calling test goes on after the failure.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(actual[i].first, expected[i].first) << "call " << i;
            EXPECT_NEAR(actual[i].second, expected[i].second, 1e-9) << "call " << i << " " << expected[i].first;
        }
    }

    Scene* scene = nullptr;
    Calls calls;
};

TEST_F(SchedulerTest, ARepeatingTimerFirstRunsOneIntervalAfterScheduling) {
    Node* node = runningNode();
    node->schedule("tick", 1.0, note("tick"));
    // Ends midway between the third and fourth due times, so a frame of rounding cannot change the
    // count.
    advance(3.5);
    expectCalls(calls, {{"tick", 1.0}, {"tick", 2.0}, {"tick", 3.0}});
}

TEST_F(SchedulerTest, AReRequestKeepsElapsedTimeAndTakesTheNewInterval) {
    struct Case {
        double firstDelay, askAgainAfter, secondDelay, expectedAt;
    };
    const Case cases[] = {
        {1.0, 0.4, 2.0, 2.0},  // longer: counts from the first request
        {1.0, 0.4, 0.5, 0.5},  // shorter, still ahead
        {1.0, 0.5, 1.0, 1.0},  // the same delay asked again does not postpone
        {1.0, 0.5, 0.2, 0.5},  // already overdue: runs at the start of the next frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.firstDelay << " then " << c.secondDelay << " after " << c.askAgainAfter);
        calls.clear();
        // The clock runs on from case to case, so times are measured from here. A new node per
        // case keeps the shared key "call" from meeting a timer of an earlier case.
        const double start = director.scheduler().now();
        Node* node = runningNode();
        node->scheduleOnce("call", c.firstDelay, note("call"));
        advance(c.askAgainAfter);
        node->scheduleOnce("call", c.secondDelay, note("call"));
        // Long enough to pass both due times in every case, so a second timer left behind by the
        // repeated request would show up as a second call.
        advance(3.0);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_NEAR(calls[0].second - start, c.expectedAt, 1e-9);
    }
}

TEST_F(SchedulerTest, ALongFrameRunsEveryDueCallInOrderOfDueTime) {
    Node* a = runningNode();
    Node* b = runningNode();
    Node* c = runningNode();
    a->scheduleOnce("a", 0.3, note("a"));
    b->scheduleOnce("b", 0.1, note("b"));
    c->schedule("c", 0.1, note("c"));
    // The scheduler itself counts any dt; the director would cap a frame at 0.25 s.
    director.scheduler().update(0.35);
    // One update of 0.35 s, yet each callback sees its own due time on the clock, not 0.35. Calls
    // due together run in the order they were scheduled: b before c at 0.1, a before c at 0.3.
    expectCalls(calls, {{"b", 0.1}, {"c", 0.1}, {"c", 0.2}, {"a", 0.3}, {"c", 0.3}});
}

TEST_F(SchedulerTest, AFrameAfterAStallCountsAtMostAQuarterSecond) {
    Node* node = runningNode();
    node->schedule("tick", 0.1, note("tick"));
    // Of the 5 s only 0.25 s count, so the ticks at 0.1 and 0.2 run and the one at 0.3 is not
    // reached.
    director.update(5.0);
    expectCalls(calls, {{"tick", 0.1}, {"tick", 0.2}});
    EXPECT_NEAR(director.scheduler().now(), Director::kMaxFrameDelta, 1e-12);
}

TEST_F(SchedulerTest, AZeroSecondCallRunsAfterTheCallbackThatAskedForIt) {
    Node* node = runningNode();
    node->scheduleOnce("first", 0.5, [&] {
        // Due at once, but it must neither run inside this callback nor later in the same frame;
        // otherwise "zero" would already be in the list checked after the advance.
        node->scheduleOnce("zero", 0.0, note("zero"));
        calls.emplace_back("first done", director.scheduler().now());
    });
    advance(0.5);
    expectCalls(calls, {{"first done", 0.5}});
    frames(1);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].first, "zero");

    // Asked for between frames (from a touch), it runs in the coming frame.
    calls.clear();
    node->scheduleOnce("zero", 0.0, note("zero"));
    frames(1);
    ASSERT_EQ(calls.size(), 1u);
}

TEST_F(SchedulerTest, ChainedDelayedCallsKeepExactTimingWhateverTheFrames) {
    Node* node = runningNode();
    // A named std::function, because the callback has to refer to itself to schedule the next
    // link. It is captured by reference, so it must stay alive while links are pending. The entry
    // is added before the size test, so the fourth link is the last.
    std::function<void()> chain = [&] {
        calls.emplace_back("link", director.scheduler().now());
        if (calls.size() < 4) node->scheduleOnce("link", 1.5, chain);
    };
    node->scheduleOnce("link", 1.5, chain);
    advance(7.0);
    expectCalls(calls, {{"link", 1.5}, {"link", 3.0}, {"link", 4.5}, {"link", 6.0}});
}

TEST_F(SchedulerTest, PauseFreezesTimersAndActionsAndResumeGoesOnWhereTheyStood) {
    Node* node = runningNode();
    node->scheduleOnce("once", 1.0, note("once"));
    // Two seconds to x 200 is 100 a second: 50 after the first half second, still 50 after the
    // pause, and 100 after the next half second.
    node->runAction(MoveTo::create(2.0, {200, 0}));
    advance(0.5);
    const double clock = director.scheduler().now();
    director.pause();
    advance(10.0);
    EXPECT_TRUE(calls.empty());
    EXPECT_NEAR(node->position().x, 50, 1e-3);
    EXPECT_EQ(director.scheduler().now(), clock);
    director.resume();
    advance(0.5);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(node->position().x, 100, 1e-3);
    EXPECT_EQ(platform.recordsOf("director", "pause").size(), 1u);
    EXPECT_EQ(platform.recordsOf("director", "resume").size(), 1u);
}

TEST_F(SchedulerTest, TimersOfANodeOutsideTheRunningSceneWaitWithTheirElapsedTime) {
    Node* node = runningNode();
    node->scheduleOnce("once", 1.0, note("once"));
    advance(0.25);
    // The scene's hold on the node ends with the removal, so the test keeps its own reference
    // until the node is back under the scene.
    node->retain();
    node->removeFromParent();  // stops counting at 0.25 s
    advance(5.0);
    EXPECT_TRUE(calls.empty());
    scene->addChild(node);  // goes on with 0.75 s left
    node->release();
    const double back = director.scheduler().now();
    advance(1.0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0].second - back, 0.75, 1e-9);

    // A scene built but not yet shown keeps its timers waiting until it is entered.
    calls.clear();
    RefPtr<Scene> next = makeScene("next");  // kept: nothing else holds it while it waits
    next->scheduleOnce("entered", 1.0, note("entered"));
    advance(3.0);
    EXPECT_TRUE(calls.empty());
    director.replaceScene(next.get());
    frames(1);
    // Read after the frame that brings the scene in, because its timer starts from there: neither
    // the 3 s of waiting nor that frame counts towards the delay.
    const double entered = director.scheduler().now();
    advance(1.5);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0].second - entered, 1.0, 1e-9);
}

TEST_F(SchedulerTest, ATimerMayUnscheduleItselfAndOthersWhileRunning) {
    Node* node = runningNode();
    Node* other = runningNode();
    other->scheduleOnce("other", 1.0, note("other"));
    node->schedule("tick", 0.5, [&] {
        calls.emplace_back("tick", director.scheduler().now());
        // Both "other" and the second tick are due at 1.0, so removing "other" at 0.5 has to keep
        // it from running at all. The list size counts ticks only as long as that holds.
        if (calls.size() == 1) other->unschedule("other");
        if (calls.size() == 2) node->unschedule("tick");
    });
    advance(3.0);
    expectCalls(calls, {{"tick", 0.5}, {"tick", 1.0}});
    EXPECT_FALSE(node->isScheduled("tick"));
}

struct Screen : Node {
    void first() { ++firstCalls; }
    void second() { ++secondCalls; }
    int firstCalls = 0;
    int secondCalls = 0;
};

TEST_F(SchedulerTest, AMemberFunctionIsItsOwnKey) {
    Screen* screen = createNode<Screen>();
    scene->addChild(screen);
    screen->scheduleOnce(&Screen::first, 0.3);
    advance(0.1);
    screen->scheduleOnce(&Screen::first, 0.3);  // the same call, not a second one
    screen->scheduleOnce(&Screen::second, 0.3);
    EXPECT_TRUE(screen->isScheduled(&Screen::first));
    // Three requests leave two timers, since the repeated one found its existing key.
    EXPECT_EQ(director.scheduler().timerCount(screen), 2u);
    advance(1.0);
    EXPECT_EQ(screen->firstCalls, 1);
    EXPECT_EQ(screen->secondCalls, 1);
}

}  // namespace
}  // namespace engine
