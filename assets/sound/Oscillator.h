// A periodic waveform whose frequency may change at every sample (for sweeps and vibrato).
#pragma once

#include <cmath>

#include "Dsp.h"

namespace soundgen {

class Oscillator {
public:
    // phase: where the cycle starts, in cycles [0, 1).
    explicit Oscillator(double phase = 0.0) : phase_(phase) {}

    // Each call gives the next sample and advances by one sample at `frequency` Hz.
    double sine(double frequency) { return std::sin(2.0 * kPi * advance(frequency)); }

    // Triangle, -1 at the cycle's start, +1 at its middle. Its harmonics fall as 1/n², so
    // aliasing stays faint at the pitches we use it for.
    double triangle(double frequency) {
        const double p = advance(frequency);
        return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
    }

    // Falling sawtooth with its jump smoothed by a polynomial step (polyBLEP), so that
    // harmonics above half the sample rate do not fold back as inharmonic whistles.
    double saw(double frequency) {
        const double step = frequency / kSampleRate;
        const double p = advance(frequency);
        return 1.0 - 2.0 * p + smoothedStep(p, step);
    }

    // Square with both edges smoothed the same way; `width` is the high part, in cycles.
    double pulse(double frequency, double width = 0.5) {
        const double step = frequency / kSampleRate;
        const double p = advance(frequency);
        double value = p < width ? 1.0 : -1.0;
        value += smoothedStep(p, step);
        double shifted = p - width;
        if (shifted < 0.0) shifted += 1.0;
        value -= smoothedStep(shifted, step);
        return value;
    }

private:
    // Returns the phase before this sample's advance, in cycles [0, 1).
    double advance(double frequency) {
        const double p = phase_;
        phase_ += frequency / kSampleRate;
        phase_ -= std::floor(phase_);
        return p;
    }

    // The correction to add to a naive waveform where it jumps up by 2 (from -1 to +1) at
    // phase p = 0, and to subtract where it jumps down. step: one sample's advance, in cycles.
    static double smoothedStep(double p, double step) {
        if (step <= 0.0) return 0.0;
        if (p < step) {
            const double t = p / step;
            return t + t - t * t - 1.0;
        }
        if (p > 1.0 - step) {
            const double t = (p - 1.0) / step;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }

    double phase_;  // cycles, [0, 1)
};

}  // namespace soundgen
