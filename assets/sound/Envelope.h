// Loudness over time, as pure functions of the time since the note began.
#pragma once

#include <algorithm>
#include <cmath>

#include "Dsp.h"

namespace soundgen {

// A smooth rise from 0 to 1 as x goes from 0 to 1: half a cosine, flat at both ends, so a
// fade that uses it starts and ends without a corner.
inline double smoothRise(double x) {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    return 0.5 - 0.5 * std::cos(kPi * x);
}

// Attack, decay, sustain, release. Every time is in seconds.
struct Adsr {
    double attack = 0.005;  // from silence to the peak, along smoothRise
    double decay = 0.2;     // time constant of the fall from the peak towards `sustain`
    double sustain = 0.0;   // level held while the note is held, as a fraction of the peak
    double release = 0.05;  // from the level at release to silence, along smoothRise

    // The level at `t` seconds into a note held for `held` seconds: 0 before the note and
    // from held + release on.
    double level(double t, double held) const {
        if (t < 0.0) return 0.0;
        if (t < held) return heldLevel(t);
        const double fall = release > 0.0 ? 1.0 - smoothRise((t - held) / release) : 0.0;
        return heldLevel(held) * fall;
    }

    // Seconds from the note's start to the end of its release.
    double length(double held) const { return held + release; }

private:
    double heldLevel(double t) const {
        if (t < attack) return smoothRise(t / attack);
        const double decayed = decay > 0.0 ? std::exp(-(t - attack) / decay) : 0.0;
        return sustain + (1.0 - sustain) * decayed;
    }
};

// Exponential decay for a struck or plucked sound: 1 at t = 0, 1/e at `timeConstant` s.
inline double decayed(double t, double timeConstant) { return t < 0.0 ? 0.0 : std::exp(-t / timeConstant); }

}  // namespace soundgen
