// Writing a finished sound to the two kinds of file the game loads.
#pragma once

#include <string>

#include "Dsp.h"

namespace soundgen {

// 16-bit PCM WAV at kSampleRate, one or two channels. Samples beyond [-1, 1] are clipped,
// so the sound should be normalised first. False, with a reason in `error`, on failure.
bool writeWav(const std::string& path, const Sound& sound, std::string& error);

// MP3 through LAME, at a constant bitrate with the LAME tag (which tells decoders how much
// padding to drop) and no ID3 tag, so the bytes depend only on the samples. The encoder
// rings a little above its input at sharp transients: the file is decoded again and, if
// its peak passes `ceiling` (dBFS), encoded again quieter until it does not.
bool writeMp3(const std::string& path, const Sound& sound, double ceiling, std::string& error);

}  // namespace soundgen
