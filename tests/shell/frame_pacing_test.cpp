// The window loop's timing decisions, on times given to them: how long it waits, how much
// of a wait its clock counts, and that timers fire on time across waits.

#include <gtest/gtest.h>

#include <vector>

#include "FramePacing.h"
#include "engine/backends/silent/SilentPlatform.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace sleuth {
namespace {

using pacing::kForever;
using pacing::kFramePeriod;

// The wait is the longer of two times: the rest of the frame's period, never below zero, and the
// time until the next timer. The time already spent is taken off the period only, so 0.5 s until a
// timer stays 0.5 s after a frame of 0.004 s. A playing script leaves the timer out of it.
TEST(FramePacing, HowLongTheLoopWaitsBeforeItsNextFrame) {
    const struct {
        double untilNextChange, spent;
        bool scriptPlaying;
        double wait;
        const char* what;
    } cases[] = {
        {0.0, 0.004, false, kFramePeriod - 0.004, "something moves: the rest of the frame's period"},
        {0.0, 0.030, false, 0.0, "a slow frame: the next one at once"},
        {0.5, 0.004, false, 0.5, "at rest: until the next timer"},
        {0.005, 0.004, false, kFramePeriod - 0.004, "a timer due within the frame: no sooner than the period"},
        {kForever, 0.001, false, kForever, "paused or nothing waiting: until input"},
        {kForever, 0.001, true, kFramePeriod - 0.001, "a script plays: frames keep coming"},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(pacing::waitBeforeNextFrame(c.untilNextChange, c.spent, c.scriptPlaying), c.wait) << c.what;
    }
}

// The clock counts the elapsed time up to the planned wait plus one capped frame, and never less
// than zero. An endless planned wait adds nothing to that limit: 30 s spent waiting for input
// alone count as one cap, while 30 s after a planned 0.8 s count as 0.8 plus the cap.
TEST(FramePacing, HowMuchOfTheTimeSinceTheLastFrameTheClockCounts) {
    const double cap = engine::Director::kMaxFrameDelta;
    const struct {
        double elapsed, plannedWait, counted;
        const char* what;
    } cases[] = {
        {kFramePeriod, 0.0, kFramePeriod, "a frame of a running game"},
        {0.8, 0.8, 0.8, "a rest until a timer: all of it"},
        {0.3, 0.8, 0.3, "a rest cut short by a touch"},
        {30.0, 0.8, 0.8 + cap, "a stall after a rest: the rest and one capped frame"},
        {30.0, kForever, cap, "a stall while waiting for input alone: one capped frame"},
        {-0.001, 0.0, 0.0, "a clock that went back counts nothing"},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(pacing::secondsToAdvance(c.elapsed, c.plannedWait, cap), c.counted) << c.what;
    }
}

TEST(FramePacing, TimersFireOnTimeAcrossWaitsLongerThanTheDirectorsCap) {
    engine::SilentPlatform platform;
    engine::Director director(platform);
    director.setFrameSize({1024, 768});
    engine::Scene* scene = engine::Scene::create();
    std::vector<double> fired;
    // Records the scheduler's own clock at each tick, so a late tick shows as a wrong time and a
    // lost one as a wrong count.
    scene->schedule("tick", 1.0, [&] { fired.push_back(director.scheduler().now()); });
    director.runWithScene(scene);
    // A step of zero seconds leaves the clock at 0, so the first tick is due at 1.0.
    director.update(0.0);
    // As the loop does at rest: wait until the next due timer, then count the whole wait.
    for (int wake = 0; wake < 5; ++wake) pacing::advance(director, director.secondsUntilNextChange());
    ASSERT_EQ(fired.size(), 5u);
    for (std::size_t i = 0; i < fired.size(); ++i) EXPECT_NEAR(fired[i], 1.0 + static_cast<double>(i), 1e-9);
    EXPECT_NEAR(director.scheduler().now(), 5.0, 1e-9);
}

TEST(FramePacing, WhatMakesTheWindowDrawAgain) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    // After these the window's contents may be gone or no longer fit its size, even when nothing
    // in the game has moved.
    for (Uint8 kind : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESIZED,
                       SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN}) {
        event.window.event = kind;
        EXPECT_TRUE(pacing::asksForRepaint(event)) << int{kind};
    }
    for (Uint8 kind : {SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_ENTER, SDL_WINDOWEVENT_FOCUS_LOST}) {
        event.window.event = kind;
        EXPECT_FALSE(pacing::asksForRepaint(event)) << int{kind};
    }
    // SDL sends this when the contents of render targets are lost, so what was drawn into them has
    // to be drawn again.
    event.type = SDL_RENDER_TARGETS_RESET;
    EXPECT_TRUE(pacing::asksForRepaint(event));
    event.type = SDL_MOUSEMOTION;
    EXPECT_FALSE(pacing::asksForRepaint(event)) << "input changes the picture through the game, if at all";
}

}  // namespace
}  // namespace sleuth
