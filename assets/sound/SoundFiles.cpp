#include "SoundFiles.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace soundgen {
namespace {

constexpr int kMp3Bitrate = 128;  // kbit/s for mono and stereo alike: clear for short effects
constexpr int kMp3Quality = 2;    // LAME's 0 (best) .. 9 (fastest); 2 is its "high quality"
constexpr int kMp3Attempts = 6;

void putLittleEndian(std::vector<unsigned char>& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
}

void putText(std::vector<unsigned char>& bytes, const char* text) {
    for (const char* c = text; *c != '\0'; ++c) bytes.push_back(static_cast<unsigned char>(*c));
}

bool writeBytes(const std::string& path, const std::vector<unsigned char>& bytes, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::int16_t toPcm16(float sample) {
    const double scaled = std::round(std::clamp(static_cast<double>(sample), -1.0, 1.0) * 32767.0);
    return static_cast<std::int16_t>(scaled);
}

// One channel, or left and right, as LAME wants them, scaled by `gain`.
std::vector<std::vector<float>> scaledChannels(const Sound& sound, double gain) {
    std::vector<std::vector<float>> channels;
    for (const Signal& channel : sound.channels) {
        channels.emplace_back(channel.size());
        std::transform(channel.begin(), channel.end(), channels.back().begin(),
                       [gain](float s) { return static_cast<float>(s * gain); });
    }
    return channels;
}

bool encodeMp3(const Sound& sound, double gain, std::vector<unsigned char>& mp3, std::string& error) {
    const int channels = static_cast<int>(sound.channels.size());
    lame_t lame = lame_init();
    if (lame == nullptr) {
        error = "LAME cannot start";
        return false;
    }
    lame_set_num_channels(lame, channels);
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);  // left to itself LAME may pick a lower rate
    lame_set_mode(lame, channels == 1 ? MONO : JOINT_STEREO);
    lame_set_VBR(lame, vbr_off);
    lame_set_brate(lame, kMp3Bitrate);
    lame_set_quality(lame, kMp3Quality);
    lame_set_write_id3tag_automatic(lame, 0);
    lame_set_bWriteVbrTag(lame, 1);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        error = "LAME refuses the settings";
        return false;
    }

    const std::vector<std::vector<float>> pcm = scaledChannels(sound, gain);
    const int frames = static_cast<int>(sound.length());
    // LAME's own bound for its output: 1.25 bytes a sample and 7200 more.
    mp3.assign(static_cast<std::size_t>(frames) * 5 / 4 + 7200, 0);
    const float* right = channels == 2 ? pcm[1].data() : pcm[0].data();
    const int room = static_cast<int>(mp3.size());
    const int written = lame_encode_buffer_ieee_float(lame, pcm[0].data(), right, frames, mp3.data(), room);
    const int flushed = written >= 0 ? lame_encode_flush(lame, mp3.data() + written, room - written) : -1;
    if (written < 0 || flushed < 0) {
        lame_close(lame);
        error = "LAME cannot encode (" + std::to_string(std::min(written, flushed)) + ")";
        return false;
    }
    mp3.resize(static_cast<std::size_t>(written + flushed));
    // LAME leaves an empty frame at the start for the tag it can only fill in now.
    unsigned char tag[2880];
    const std::size_t tagSize = lame_get_lametag_frame(lame, tag, sizeof(tag));
    lame_close(lame);
    if (tagSize > sizeof(tag) || tagSize > mp3.size()) {
        error = "LAME's tag does not fit";
        return false;
    }
    std::copy(tag, tag + tagSize, mp3.begin());
    return true;
}

// The largest decoded sample of an MP3, as a fraction of full scale; negative on failure.
double decodedPeak(std::vector<unsigned char> mp3, int channels) {
    // Each call decodes at most one frame of 1152 samples, and some (the tag's frame, or one
    // whose bits lie partly in the next frame) none. The smallest MP3 frame (32 kbit/s) takes
    // 104 bytes: one call per 96 bytes, and a few more, reaches the end.
    constexpr std::size_t frameSamples = 1152;
    const std::size_t calls = mp3.size() / 96 + 4;
    std::vector<short> left(calls * frameSamples);
    std::vector<short> right(calls * frameSamples);
    hip_t hip = hip_decode_init();
    if (hip == nullptr) return -1.0;
    std::size_t decoded = 0;
    for (std::size_t call = 0; call < calls; ++call) {
        const std::size_t fed = call == 0 ? mp3.size() : 0;  // all bytes at once, then drain
        const int got = hip_decode1(hip, mp3.data(), fed, left.data() + decoded, right.data() + decoded);
        if (got < 0) break;
        decoded += static_cast<std::size_t>(got);
    }
    hip_decode_exit(hip);
    if (decoded == 0) return -1.0;
    int largest = 0;
    for (std::size_t i = 0; i < decoded; ++i) {
        largest = std::max(largest, std::abs(static_cast<int>(left[i])));
        if (channels == 2) largest = std::max(largest, std::abs(static_cast<int>(right[i])));
    }
    return largest / 32768.0;
}

}  // namespace

bool writeWav(const std::string& path, const Sound& sound, std::string& error) {
    const std::uint32_t channels = static_cast<std::uint32_t>(sound.channels.size());
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(sound.length()) * channels * 2;
    std::vector<unsigned char> bytes;
    bytes.reserve(44 + dataBytes);
    putText(bytes, "RIFF");
    putLittleEndian(bytes, 36 + dataBytes, 4);
    putText(bytes, "WAVE");
    putText(bytes, "fmt ");
    putLittleEndian(bytes, 16, 4);                                // the chunk's size
    putLittleEndian(bytes, 1, 2);                                 // integer PCM
    putLittleEndian(bytes, channels, 2);
    putLittleEndian(bytes, kSampleRate, 4);
    putLittleEndian(bytes, kSampleRate * channels * 2, 4);        // bytes a second
    putLittleEndian(bytes, channels * 2, 2);                      // bytes a frame
    putLittleEndian(bytes, 16, 2);                                // bits a sample
    putText(bytes, "data");
    putLittleEndian(bytes, dataBytes, 4);
    for (std::size_t i = 0; i < sound.length(); ++i)
        for (const Signal& channel : sound.channels)
            putLittleEndian(bytes, static_cast<std::uint16_t>(toPcm16(channel[i])), 2);
    return writeBytes(path, bytes, error);
}

bool writeMp3(const std::string& path, const Sound& sound, double ceiling, std::string& error) {
    const double limit = decibelsToGain(ceiling);
    const int channels = static_cast<int>(sound.channels.size());
    double gain = 1.0;
    for (int attempt = 0; attempt < kMp3Attempts; ++attempt) {
        std::vector<unsigned char> mp3;
        if (!encodeMp3(sound, gain, mp3, error)) return false;
        const double decoded = decodedPeak(mp3, channels);
        if (decoded < 0.0) {
            error = "the MP3 just made does not decode";
            return false;
        }
        if (decoded <= limit) return writeBytes(path, mp3, error);
        gain *= 0.99 * limit / decoded;
    }
    error = "the MP3 stays louder than " + std::to_string(ceiling) + " dBFS";
    return false;
}

}  // namespace soundgen
