#pragma once

// When a frame loop runs its next frame, and how far its clock then advances, as functions
// of the times it measured, so that every shell paces its frames alike and the rules can be
// checked without a clock. All times are in seconds.
//
// While anything moves the loop runs a frame every kFramePeriod. At rest (nothing moving,
// the next timer some way off, or the game paused) it waits for input until the next timer
// is due, and draws nothing new; its clock then advances by the whole wait at once, in
// steps no longer than the director's cap, so that timers keep their exact times.

#include <functional>
#include <limits>

namespace engine {

class Director;

namespace pacing {

// The frame rate, the one place it is written: the window's and the page's most, and the
// simulated clock's (a session script's `wait` and `frames`, a recording's `frames N`).
constexpr int kFramesPerSecond = 60;
constexpr double kFramePeriod = 1.0 / kFramesPerSecond;
constexpr double kForever = std::numeric_limits<double>::infinity();

// How long to wait for input before the next frame. `untilNextChange` is what the director
// reports (0 while anything moves, infinity when nothing waits); `spent` is how long the
// frame just run took; a script that is playing keeps frames coming.
double waitBeforeNextFrame(double untilNextChange, double spent, bool scriptPlaying);

// How much of the `elapsed` seconds since the last frame the clock is to advance, given that
// the loop chose to wait `plannedWait` (kForever when it waited for input alone). Time beyond
// the wait and one more `cap` was a stall (the process stopped, a window being dragged, a
// page in the background) and is not counted, as the director does with one long frame.
double secondsToAdvance(double elapsed, double plannedWait, double cap);

// Advances `director` by `seconds` in frames no longer than its cap, so that none of the
// time is dropped.
void advance(Director& director, double seconds);
// The same, each frame run by `frame` (which updates the director by its seconds), for a
// loop that does more in a frame than the update (a recording notes each frame's length).
void advance(Director& director, double seconds, const std::function<void(double)>& frame);

}  // namespace pacing
}  // namespace engine
