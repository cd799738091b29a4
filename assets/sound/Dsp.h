// The units every recipe works in: samples at one rate, time in seconds, pitch as a MIDI
// note number, level in decibels relative to full scale.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;  // Hz, for every sound the game plays
constexpr double kPi = 3.14159265358979323846;

// Samples of one channel, nominally in [-1, 1].
using Signal = std::vector<float>;

// A sound: one signal per channel, all of the same length. One channel is mono; two are
// left and right.
struct Sound {
    std::vector<Signal> channels;

    std::size_t length() const { return channels.empty() ? 0 : channels.front().size(); }
    double seconds() const { return static_cast<double>(length()) / kSampleRate; }
};

// The nearest whole number of samples to a time in seconds (0 or more).
inline std::size_t samplesFor(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// Hz of a MIDI note number; note 69 is A4 at 440 Hz, 12 notes an octave.
inline double noteFrequency(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// The linear gain of a level in dB: -6.02 dB halves.
inline double decibelsToGain(double decibels) { return std::pow(10.0, decibels / 20.0); }

// The time in seconds at which a sample plays, counted from the sound's start.
inline double timeOf(std::size_t sample) { return static_cast<double>(sample) / kSampleRate; }

}  // namespace soundgen
