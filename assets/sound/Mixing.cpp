/*
 * Adds mono parts sample by sample into buffers the caller has already sized, then centres, scales
 * or fades the result in place. Mixing does not clip, so sums may pass 1 until normalise() scales
 * them. removeOffset() belongs before normalise(), because taking the mean away moves the peak.
 */
#include "Mixing.h"

#include <algorithm>
#include <cmath>

#include "Envelope.h"

namespace soundgen {

Sound silence(int channels, double seconds) {
    Sound sound;
    sound.channels.assign(static_cast<std::size_t>(channels), Signal(samplesFor(seconds), 0.0f));
    return sound;
}

void mixInto(Signal& bus, const Signal& part, std::size_t at, double gain) {
    for (std::size_t i = 0; i < part.size() && at + i < bus.size(); ++i)
        bus[at + i] += static_cast<float>(part[i] * gain);
}

void mixIntoLoop(Signal& loop, const Signal& part, std::size_t at, double gain) {
    // The modulo below would divide by zero on an empty loop.
    if (loop.empty()) return;
    std::size_t position = at % loop.size();
    // With a loop of 10, a part of 5 samples at 8 lands on 8, 9, 0, 1, 2; one longer than the loop
    // piles onto itself.
    for (float sample : part) {
        loop[position] += static_cast<float>(sample * gain);
        if (++position == loop.size()) position = 0;
    }
}

void mixPanned(Sound& stereo, const Signal& part, std::size_t at, double gain, double pan, bool loop) {
    // The clamp keeps both gains from going negative. Pan 0 gives pi/4, so each side gets 0.707
    // and the squares sum to 1.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;  // 0 left .. pi/2 right
    const double sides[] = {std::cos(angle), std::sin(angle)};
    for (std::size_t c = 0; c < 2; ++c) {
        if (loop) {
            mixIntoLoop(stereo.channels[c], part, at, gain * sides[c]);
        } else {
            mixInto(stereo.channels[c], part, at, gain * sides[c]);
        }
    }
}

double peak(const Sound& sound) {
    double largest = 0.0;
    for (const Signal& channel : sound.channels)
        for (float sample : channel) largest = std::max(largest, static_cast<double>(std::fabs(sample)));
    return largest;
}

void removeOffset(Sound& sound) {
    for (Signal& channel : sound.channels) {
        if (channel.empty()) continue;
        double sum = 0.0;
        for (float sample : channel) sum += sample;
        const double mean = sum / static_cast<double>(channel.size());
        for (float& sample : channel) sample = static_cast<float>(sample - mean);
    }
}

void normalise(Sound& sound, double decibels) {
    const double largest = peak(sound);
    // Silence has no peak to divide by.
    if (largest <= 0.0) return;
    // One gain for all channels keeps the stereo balance.
    const double gain = decibelsToGain(decibels) / largest;
    for (Signal& channel : sound.channels)
        for (float& sample : channel) sample = static_cast<float>(sample * gain);
}

void fade(Signal& signal, double fadeIn, double fadeOut) {
    const std::size_t n = signal.size();
    // Capped at the signal's length; where the two fades overlap, their gains multiply.
    const std::size_t in = std::min(n, samplesFor(fadeIn));
    const std::size_t out = std::min(n, samplesFor(fadeOut));
    for (std::size_t i = 0; i < in; ++i) signal[i] *= static_cast<float>(smoothRise(static_cast<double>(i) / in));
    // Runs backwards from the last sample: with n = 100 and out = 10, sample 99 gets smoothRise(0)
    // and sample 90 smoothRise(0.9).
    for (std::size_t i = 0; i < out; ++i)
        signal[n - 1 - i] *= static_cast<float>(smoothRise(static_cast<double>(i) / out));
}

void fade(Sound& sound, double fadeIn, double fadeOut) {
    for (Signal& channel : sound.channels) fade(channel, fadeIn, fadeOut);
}

}  // namespace soundgen
