#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Envelope.h"
#include "Filters.h"
#include "Mixing.h"
#include "Oscillator.h"

namespace soundgen {

Signal struckBar(double frequency, const std::vector<Partial>& partials, double attack, double length) {
    Signal out(samplesFor(length), 0.0f);
    for (const Partial& partial : partials) {
        const double f = frequency * partial.ratio;
        if (f >= 0.45 * kSampleRate) continue;  // it would fold back as a wrong note
        Oscillator oscillator;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = timeOf(i);
            out[i] += static_cast<float>(partial.level * decayed(t, partial.ring) * oscillator.sine(f));
        }
    }
    for (std::size_t i = 0; i < out.size(); ++i) out[i] *= static_cast<float>(smoothRise(timeOf(i) / attack));
    return out;
}

Signal pluckedBass(double note, double held, Noise& noise) {
    const double frequency = noteFrequency(note);
    // One trip round the string, in samples. The loop filter below is centred on the sample
    // one period back, so it adds no delay of its own and the string stays in tune.
    const std::size_t period = static_cast<std::size_t>(std::lround(kSampleRate / frequency));
    // Loss per trip round the loop for the string to fall to 1/e in `ring` seconds.
    constexpr double ring = 0.45;
    const double loss = std::exp(-1.0 / (frequency * ring));

    // The pluck: soft noise (a thumb, not a pick), without DC so the string rests at 0.
    std::vector<double> string(period);
    OnePole thumb;
    OnePole offset;
    for (double& s : string) s = offset.highpass(thumb.lowpass(noise.bipolar(), 900.0), 40.0);
    double largest = 0.0;
    for (double s : string) largest = std::max(largest, std::fabs(s));
    for (double& s : string) s /= std::max(largest, 1e-9);

    constexpr double release = 0.05;  // s, the finger lifting off
    Signal out(samplesFor(held + release), 0.0f);
    OnePole body;
    std::size_t position = 0;
    double previous = string[period - 1];
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double current = string[position];
        const double next = string[(position + 1) % period];
        string[position] = loss * (0.25 * previous + 0.5 * current + 0.25 * next);
        previous = current;
        position = (position + 1) % period;
        // A wooden body and a muted string: little above 1 kHz reaches the ear.
        out[i] = static_cast<float>(body.lowpass(current, 1100.0));
    }
    const Adsr finger{0.002, 1.0, 1.0, release};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] *= static_cast<float>(finger.level(timeOf(i), held));
    return out;
}

Signal vibraphone(double note, double held, double velocity, double onset) {
    const double frequency = noteFrequency(note);
    const std::vector<Partial> partials = {
        {1.0, 1.0, 1.6},
        {4.0, 0.28 * velocity, 0.45},
        {10.0, 0.07 * velocity * velocity, 0.12},
    };
    constexpr double damper = 0.18;  // s, the pedal coming up
    Signal out = struckBar(frequency, partials, 0.003, held + damper);
    constexpr double tremoloRate = 5.0;  // Hz
    constexpr double tremoloDepth = 0.3;
    const Adsr pedal{0.0, 1.0, 1.0, damper};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double tremolo = 1.0 - tremoloDepth * (0.5 - 0.5 * std::cos(2.0 * kPi * tremoloRate * (onset + t)));
        out[i] *= static_cast<float>(velocity * tremolo * pedal.level(t, held));
    }
    return out;
}

Signal marimba(double note, double velocity, Noise& noise) {
    const double frequency = noteFrequency(note);
    // Low bars ring longer than high ones.
    const double ring = std::clamp(0.5 * 220.0 / frequency, 0.12, 0.6);
    const std::vector<Partial> partials = {
        {1.0, 1.0, ring},
        {3.93, 0.2 * velocity, ring * 0.25},
        {9.2, 0.04 * velocity, ring * 0.08},
    };
    const double length = 5.0 * ring;
    Signal out = struckBar(frequency, partials, 0.0015, length);
    // The knock of the mallet on wood: a few milliseconds of noise near the second partial.
    StateVariable knock;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        if (t > 0.03) break;
        out[i] += static_cast<float>(0.25 * decayed(t, 0.004) * knock.process(noise.bipolar(), 4.0 * frequency, 1.5).band);
    }
    for (float& s : out) s *= static_cast<float>(velocity);
    fade(out, 0.0, 0.05);
    return out;
}

Signal brushSweep(double length, Noise& noise) {
    Signal out(samplesFor(length), 0.0f);
    StateVariable bristles;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(out.size());
        // The brush speeds up and slows down along its stroke: louder and brighter mid-way.
        const double swell = std::sin(kPi * x);
        const double centre = 2500.0 + 2500.0 * swell;
        out[i] = static_cast<float>(swell * swell * bristles.process(noise.bipolar(), centre, 0.6).band);
    }
    return out;
}

Signal brushTap(Noise& noise) {
    Signal out(samplesFor(0.3), 0.0f);
    StateVariable wires;
    OnePole head;
    Oscillator drum;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double wire = wires.process(noise.bipolar(), 3200.0, 0.7).band * decayed(t, 0.07);
        const double skin = drum.sine(185.0) * decayed(t, 0.035);
        out[i] = static_cast<float>(head.lowpass(0.8 * wire + 0.35 * skin, 6000.0) * smoothRise(t / 0.003));
    }
    fade(out, 0.0, 0.05);
    return out;
}

Signal softKick() {
    Signal out(samplesFor(0.35), 0.0f);
    Oscillator drum;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double pitch = 52.0 + 38.0 * decayed(t, 0.025);  // Hz: the felt's thump drops fast
        out[i] = static_cast<float>(drum.sine(pitch) * decayed(t, 0.1) * smoothRise(t / 0.004));
    }
    fade(out, 0.0, 0.05);
    return out;
}

Signal bell(double frequency, double ring) {
    constexpr double ratio = 3.5;  // modulator to carrier: the bell's inharmonic sparkle
    const double length = 5.0 * ring;
    // High bells are struck lighter: their sidebands, spaced 3.5 times the pitch apart,
    // must stay below half the sample rate or they fold back as stray tones.
    const double strike = std::min(1.0, 1500.0 / frequency);
    Signal out(samplesFor(length), 0.0f);
    Oscillator modulator;
    double carrierPhase = 0.0;  // cycles
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // The brightness of the strike fades faster than its sound.
        const double index = strike * (0.4 + 2.2 * decayed(t, ring * 0.3));
        const double m = modulator.sine(frequency * ratio);
        carrierPhase += frequency / kSampleRate;
        carrierPhase -= std::floor(carrierPhase);
        const double value = std::sin(2.0 * kPi * carrierPhase + index * m);
        out[i] = static_cast<float>(value * decayed(t, ring) * smoothRise(t / 0.0015));
    }
    fade(out, 0.0, 0.1 * length);
    return out;
}

}  // namespace soundgen
