// Putting parts together and finishing a sound for its file.
#pragma once

#include <cstddef>

#include "Dsp.h"

namespace soundgen {

// A silent sound of `channels` channels lasting `seconds`.
Sound silence(int channels, double seconds);

// Adds `part` into `bus` from sample `at` on, times `gain`; what falls past the bus's end
// is dropped.
void mixInto(Signal& bus, const Signal& part, std::size_t at, double gain);

// The same into a loop: what falls past the end comes in again at the start, so a note
// that rings over the loop's seam carries on into the loop's first bars.
void mixIntoLoop(Signal& loop, const Signal& part, std::size_t at, double gain);

// Adds a mono part into a stereo sound at `pan`: -1 left, 0 centre, +1 right, at constant
// power (a centred part is 3 dB down on each side).
void mixPanned(Sound& stereo, const Signal& part, std::size_t at, double gain, double pan, bool loop);

// The largest magnitude of any sample, 0 to 1 for a sound in range.
double peak(const Sound& sound);

// Takes each channel's mean away, so that the sound has no DC offset.
void removeOffset(Sound& sound);

// Scales the sound so that its peak is at `decibels` (below 0 dBFS).
void normalise(Sound& sound, double decibels);

// Fades the first `fadeIn` and last `fadeOut` seconds along smoothRise, so that the signal
// starts and ends in silence without a click: its first and last samples become 0.
void fade(Signal& signal, double fadeIn, double fadeOut);
void fade(Sound& sound, double fadeIn, double fadeOut);

}  // namespace soundgen
