#pragma once

// Easing curves: pure functions of a normalised time t in [0, 1], each 0 at t = 0 and 1 at
// t = 1, following the standard curves of Robert Penner's easing equations.

namespace engine::easing {

// Overshoots past 1 and settles back; kBackOvershoot sets how far (about 10 %).
constexpr double kBackOvershoot = 1.70158;
double backOut(double t);

// An elastic wobble around both ends; `period` is the wobble's length as a share of the
// whole (0.3 in the game: tighter than the curve's usual 0.45).
double elasticInOut(double t, double period);

// Falls to 1 and bounces three times, each lower.
double bounceOut(double t);

}  // namespace engine::easing
