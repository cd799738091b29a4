/*
 * Checks easing curves as plain functions first, then moves, scales, fades and their combinations
 * acting on a real node. Most action tests give an action to a node in the running scene and
 * advance the director in 1/60 s frames, so elapsed time is the frame count divided by 60. The
 * expected values come from that time, which means frame counts, durations and targets have to be
 * changed together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "EngineFixture.h"
#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"

namespace engine {
namespace {

using testing::EngineTest;

TEST(Easing, EachCurveAtItsEndsAndKnownPoints) {
    struct Case {
        const char* curve;
        std::function<double(double)> f;
        double t, expected;
    };
    // Wrapping gives the curves one signature so they share a table. The elastic curve's second
    // argument is fixed at 0.3, and the expected values at 0.25 and 0.75 belong to that setting.
    const auto back = [](double t) { return easing::backOut(t); };
    const auto elastic = [](double t) { return easing::elasticInOut(t, 0.3); };
    const auto bounce = [](double t) { return easing::bounceOut(t); };
    // The elastic rows at 0.25 and 0.75 add up to 1, as the curve mirrors around its middle while
    // leaving the 0 to 1 range on both sides. For the bounce, 0.5 lies between the landings at
    // 1/2.75 (about 0.364) and 2/2.75 (about 0.727), so the value has dropped back from 1 to
    // 0.765625.
    const Case cases[] = {
        {"back-out", back, 0.0, 0.0},
        {"back-out", back, 1.0, 1.0},
        {"back-out", back, 0.5, 1.0876975},
        {"elastic in-out", elastic, 0.0, 0.0},
        {"elastic in-out", elastic, 1.0, 1.0},
        {"elastic in-out", elastic, 0.5, 0.5},
        {"elastic in-out", elastic, 0.25, -0.0078125},
        {"elastic in-out", elastic, 0.75, 1.0078125},
        {"bounce-out", bounce, 0.0, 0.0},
        {"bounce-out", bounce, 1.0, 1.0},
        {"bounce-out", bounce, 1.0 / 2.75, 1.0},  // the first fall lands
        {"bounce-out", bounce, 0.5, 0.765625},
        {"bounce-out", bounce, 2.0 / 2.75, 1.0},
        {"bounce-out", bounce, 2.5 / 2.75, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.f(c.t), c.expected, 1e-6) << c.curve << " at t = " << c.t;
    }
}

TEST(Easing, BackOutOvershootsByAboutATenthBeforeSettling) {
    double peak = 0.0;
    double peakAt = 0.0;
    // Sampling in steps of 0.001 finds the peak without solving for it; the tolerance on its
    // height is wide enough for the grid.
    for (int i = 0; i <= 1000; ++i) {
        const double t = i / 1000.0;
        if (easing::backOut(t) > peak) {
            peak = easing::backOut(t);
            peakAt = t;
        }
    }
    EXPECT_NEAR(peak, 1.0998, 1e-3);
    EXPECT_GT(peakAt, 0.5);
    EXPECT_LT(peakAt, 0.8);
}

class ActionTest : public EngineTest {
protected:
    // The director comes from a base class and so exists before this body runs. The scene has to
    // be running for the director's frames to reach actions on its nodes.
    ActionTest() {
        scene = makeScene("actions");
        director.runWithScene(scene);
        node = Node::create();
        scene->addChild(node);
    }

    Scene* scene = nullptr;
    Node* node = nullptr;
};

// Steps the sequence by hand, without the director, because the time step() returns as unused is
// part of what is checked. It is zero while the sequence can use the whole step, including the
// fourth, which crosses from one move to the next at 1.0 s.
TEST_F(ActionTest, ASequenceHandsLeftoverTimeOnExactly) {
    Sequence* sequence = Sequence::create({MoveTo::create(1.0, {100, 0}), MoveTo::create(1.0, {100, 100})});
    sequence->start(node);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(sequence->step(0.3), 0.0);
    // 1.8 s: 0.8 s into the second move (dropping the 0.2 s past the first would give 60)
    EXPECT_FALSE(sequence->isDone());
    EXPECT_NEAR(node->position().y, 80.0, 1e-3);
    // The total would be 2.1 s against a length of 2.0 s, so 0.1 s comes back for whatever
    // follows.
    EXPECT_NEAR(sequence->step(0.3), 0.1, 1e-9);
    EXPECT_TRUE(sequence->isDone());
    EXPECT_EQ(node->position(), (Vec2{100, 100}));
}

TEST_F(ActionTest, ARepeatedPulseKeepsItsPhaseOverALongRun) {
    node->setScale(1.0f);
    node->runAction(RepeatForever::create(Sequence::create({ScaleTo::create(0.5, 1.05f), ScaleTo::create(1.0, 1.0f)})));
    // 100 cycles of 1.5 s and a quarter second more, in 1/60 s frames.
    frames(100 * 90 + 15);
    // The extra 15 frames are half of the 0.5 s growth from 1.0 to 1.05, hence 1.025. Time lost at
    // each of the 100 wraps would add up and show here.
    EXPECT_NEAR(node->scaleX(), 1.025, 1e-4);
    EXPECT_EQ(node->runningActionCount(), 1u);
}

TEST_F(ActionTest, ASpawnRunsSideBySideAndEndsWithItsLongestAction) {
    node->runAction(Spawn::create({MoveTo::create(1.0, {120, 0}), RotateBy::create(0.5, 360)}));
    frames(30);
    EXPECT_NEAR(node->rotation(), 360.0f, 1e-3);
    EXPECT_NEAR(node->position().x, 60.0f, 1e-3);
    // The turn is over but the spawn counts as one running action until its longer move ends.
    EXPECT_EQ(node->runningActionCount(), 1u);
    frames(30);
    EXPECT_NEAR(node->position().x, 120.0f, 1e-3);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionTest, AZeroLengthFadeHidesOnItsFirstStep) {
    node->runAction(Sequence::create({MoveTo::create(0.5, {0, 50}), FadeOut::create(0)}));
    // 29 frames are about 0.483 s, just short of the move's end; the next frame must both finish
    // the move and carry out the fade.
    frames(29);
    EXPECT_EQ(node->opacity(), 255);
    frames(1);
    EXPECT_EQ(node->position(), (Vec2{0, 50}));
    EXPECT_EQ(node->opacity(), 0);

    // The same fade without a sequence around it, so no earlier action can supply the step that
    // completes it.
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(FadeOut::create(0));
    frames(1);
    EXPECT_EQ(other->opacity(), 0);
}

TEST_F(ActionTest, AnActionReadsItsStartValuesWhenItStarts) {
    node->runAction(Sequence::create({MoveTo::create(1.0, {100, 0}), ScaleTo::create(1.0, 2.0f)}));
    frames(30);
    node->setScaleX(3.0f);  // before the scale-to starts
    node->setScaleY(1.0f);
    // 90 frames in total are 1.5 s, 0.5 s into the scale-to: x is between 3 and 2, y between 1 and
    // 2.
    frames(60);
    // Half way through the scale-to, each axis half way from its own start.
    EXPECT_NEAR(node->scaleX(), 2.5f, 1e-3);
    EXPECT_NEAR(node->scaleY(), 1.5f, 1e-3);
    frames(30);
    EXPECT_EQ(node->scaleX(), 2.0f);
    EXPECT_EQ(node->scaleY(), 2.0f);
}

TEST_F(ActionTest, EasedActionsFollowTheirCurveAndEndOnTheTarget) {
    node->setScale(0.0f);
    node->runAction(EaseBackOut::create(ScaleTo::create(1.5, 1.0f)));
    Node* mover = Node::create();
    mover->setPosition(-691, 221);
    scene->addChild(mover);
    mover->runAction(EaseElasticInOut::create(MoveTo::create(2.0, {691, 221}), 0.3));
    Node* faller = Node::create();
    faller->setPosition(0, -31);
    scene->addChild(faller);
    faller->runAction(EaseBounceOut::create(MoveTo::create(1.0, {0, 31})));

    // Half of the 1.5 s scale and three quarters of the 1 s fall, which covers 62 units from -31
    // to 31.
    frames(45);  // 0.75 s
    EXPECT_NEAR(node->scaleX(), easing::backOut(0.5), 1e-4);
    EXPECT_NEAR(faller->position().y, -31 + 62 * easing::bounceOut(0.75), 1e-3);
    frames(15);  // 1.0 s: half of the elastic move
    EXPECT_NEAR(mover->position().x, 0.0f, 1e-2);
    frames(60);
    // Exact comparisons: an eased action must land on its target, not merely near it.
    EXPECT_EQ(node->scaleX(), 1.0f);
    EXPECT_EQ(mover->position(), (Vec2{691, 221}));
    EXPECT_EQ(faller->position(), (Vec2{0, 31}));
}

TEST_F(ActionTest, AnActionStartedByATimerCountsFromTheTimersMoment) {
    // 0.105 s falls inside the seventh frame; the move must count from 0.105, not from the
    // frame's end.
    node->scheduleOnce("start", 0.105, [&] { node->runAction(MoveTo::create(1.0, {100, 0})); });
    frames(30);
    // With the clock at 0.5 s this is 39.5; counting from the end of the seventh frame would give
    // about 38.3.
    EXPECT_NEAR(node->position().x, (director.scheduler().now() - 0.105) * 100.0, 1e-3);
}

TEST_F(ActionTest, StopAllActionsHaltsANodeWhereItIs) {
    node->runAction(RepeatForever::create(
        Sequence::create({MoveTo::create(1.0, {740, 384}), MoveTo::create(1.0, {740, 200})})));
    // 1.5 s is midway through the second move, so a stop that jumped to the target or back to the
    // start would show.
    frames(90);
    const Vec2 halted = node->position();
    node->stopAllActions();
    frames(60);
    EXPECT_EQ(node->position(), halted);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

}  // namespace
}  // namespace engine
