/*
 * Maps normalised time to eased progress with stateless formulas, which the easing actions call on
 * each update.
 */
#include "engine/actions/Easing.h"

#include <cmath>

namespace engine::easing {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

double backOut(double t) {
    const double s = kBackOvershoot;
    t -= 1.0;
    return t * t * ((s + 1.0) * t + s) + 1.0;
}

double elasticInOut(double t, double period) {
    // The decaying wave is not exactly 0 or 1 at the ends, so they are fixed here.
    if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
    const double s = period / 4.0;
    const double u = t * 2.0 - 1.0;
    const double wave = std::sin((u - s) * 2.0 * kPi / period);
    if (u < 0.0) return -0.5 * std::pow(2.0, 10.0 * u) * wave;
    return 0.5 * std::pow(2.0, -10.0 * u) * wave + 1.0;
}

double bounceOut(double t) {
    constexpr double k = 7.5625;
    constexpr double d = 2.75;
    // Four parabolas meet at 1, with low points 0.75, 0.9375 and 0.984375; t = 0.5 gives 0.765625.
    if (t < 1.0 / d) return k * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return k * t * t + 0.984375;
}

}  // namespace engine::easing
