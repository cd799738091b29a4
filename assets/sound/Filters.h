// Filters that keep their state between samples, so their cut-off may move at every sample.
#pragma once

#include <algorithm>
#include <cmath>

#include "Dsp.h"

namespace soundgen {

// One pole: a gentle 6 dB per octave slope. lowpass() smooths, highpass() removes what
// lowpass() keeps (below 20 Hz it takes away a DC offset).
class OnePole {
public:
    double lowpass(double x, double cutoff) {
        state_ += coefficient(cutoff) * (x - state_);
        return state_;
    }
    double highpass(double x, double cutoff) { return x - lowpass(x, cutoff); }

private:
    static double coefficient(double cutoff) { return 1.0 - std::exp(-2.0 * kPi * cutoff / kSampleRate); }
    double state_ = 0.0;
};

// The state-variable filter in its trapezoidal form: one step gives lowpass, bandpass and
// highpass outputs, stays stable however fast the cut-off moves, and resonates by `q`.
class StateVariable {
public:
    struct Outputs {
        double low;
        double band;  // gain 1 at the cut-off whatever q; a larger q narrows it
        double high;
    };

    // cutoff in Hz, below half the sample rate; q > 0.5 rings, 0.707 is flat.
    Outputs process(double x, double cutoff, double q) {
        const double g = std::tan(kPi * std::min(cutoff, 0.45 * kSampleRate) / kSampleRate);
        const double k = 1.0 / q;
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = x - ic2_;
        const double v1 = a1 * ic1_ + a2 * v3;
        const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        return {v2, k * v1, x - k * v1 - v2};
    }

private:
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

}  // namespace soundgen
