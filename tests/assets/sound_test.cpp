// The built sounds: each one the game plays is there at 44.1 kHz, decodes, lasts as long as
// its moment in the game wants, is loud enough to hear without clipping, and an effect
// starts and ends in silence; the music loops without a seam.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kAssets = SLEUTH_ASSET_DIR;

constexpr int kRate = 44100;  // Hz, of every file and of the mixer here
constexpr int kFullScale = 32768;

struct ExpectedSound {
    const char* file;
    double shortest;  // seconds
    double longest;   // seconds
    bool loops;       // music: it loops, so it need not start or end in silence
};

const ExpectedSound kSounds[] = {
    {"BGM.wav", 30.0, 60.0, true},
    {"Button Tap.wav", 0.03, 0.12, false},
    {"Wrong_tap.wav", 0.15, 0.4, false},
    {"Jail.wav", 0.6, 2.0, false},
    {"Correct_tap.mp3", 0.2, 0.8, false},
    {"fire.mp3", 0.4, 1.5, false},
    {"magical_stars.mp3", 0.5, 1.5, false},
    {"Scanning.mp3", 2.0, 4.5, false},  // no longer than the magnifier's 4.5 s sweep
    {"Level_Finish.mp3", 1.0, 3.0, false},
    {"PopUp.mp3", 0.15, 0.6, false},
};

double decibels(int magnitude) { return 20.0 * std::log10(std::max(magnitude, 1) / static_cast<double>(kFullScale)); }

bool endsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

std::vector<unsigned char> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The sample rate in the first MPEG audio frame's header, after an ID3v2 tag if there is one;
// 0 unless the file is MPEG-1 Layer III.
int mp3SampleRate(const std::vector<unsigned char>& bytes) {
    std::size_t at = 0;
    if (bytes.size() >= 10 && bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3')
        at = 10 + ((bytes[6] & 0x7F) << 21 | (bytes[7] & 0x7F) << 14 | (bytes[8] & 0x7F) << 7 | (bytes[9] & 0x7F));
    if (at + 3 > bytes.size() || bytes[at] != 0xFF || (bytes[at + 1] & 0xE0) != 0xE0) return 0;
    const int version = (bytes[at + 1] >> 3) & 3;  // 3: MPEG-1
    const int layer = (bytes[at + 1] >> 1) & 3;    // 1: Layer III
    const int rates[] = {44100, 48000, 32000, 0};
    return version == 3 && layer == 1 ? rates[(bytes[at + 2] >> 2) & 3] : 0;
}

// Checks the file's own format, before any conversion: WAV as 16-bit PCM, MP3 as MPEG-1
// Layer III, both at 44.1 kHz.
void expectNativeFormat(const std::string& file) {
    const std::string path = kAssets + "/" + file;
    if (endsWith(file, ".wav")) {
        SDL_AudioSpec header;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        ASSERT_NE(SDL_LoadWAV(path.c_str(), &header, &buffer, &length), nullptr) << SDL_GetError();
        SDL_FreeWAV(buffer);
        EXPECT_EQ(header.freq, kRate);
        EXPECT_EQ(header.format, AUDIO_S16LSB);
    } else {
        EXPECT_EQ(mp3SampleRate(readBytes(path)), kRate);
    }
}

// A sound as the game's mixer hears it: 16-bit stereo at 44.1 kHz, one vector per channel.
struct Decoded {
    std::vector<int> channel[2];
    std::size_t frames() const { return channel[0].size(); }
    double seconds() const { return static_cast<double>(frames()) / kRate; }
};

bool decode(const std::string& file, Decoded& out) {
    Mix_Chunk* chunk = Mix_LoadWAV((kAssets + "/" + file).c_str());
    if (chunk == nullptr) return false;
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    const std::size_t frames = chunk->alen / (2 * sizeof(Sint16));
    for (int c = 0; c < 2; ++c) {
        out.channel[c].resize(frames);
        for (std::size_t i = 0; i < frames; ++i) out.channel[c][i] = samples[2 * i + c];
    }
    Mix_FreeChunk(chunk);
    return true;
}

int peakOf(const Decoded& sound) {
    int peak = 0;
    for (const auto& channel : sound.channel)
        for (int sample : channel) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The value that `fraction` of the values do not exceed.
int percentile(std::vector<int> values, double fraction) {
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

double rms(const std::vector<int>& samples, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(count));
}

class Sounds : public ::testing::Test {
protected:
    // The mixer opened as the game opens it, on SDL's dummy driver: no sound card needed.
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_NE(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, 0) << Mix_GetError();
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void SetUp() override {
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
        ASSERT_EQ(rate, kRate);
        ASSERT_EQ(format, AUDIO_S16SYS);
        ASSERT_EQ(channels, 2);
    }
};

TEST_F(Sounds, EachDecodesAtItsLengthAndLevelAndEffectsEndInSilence) {
    const int ceiling = static_cast<int>(kFullScale * std::pow(10.0, -1.0 / 20.0));  // -1 dBFS
    const int floor = static_cast<int>(kFullScale * std::pow(10.0, -12.0 / 20.0));   // -12 dBFS
    const int silent = static_cast<int>(kFullScale * std::pow(10.0, -40.0 / 20.0));  // -40 dBFS
    for (const ExpectedSound& expected : kSounds) {
        SCOPED_TRACE(expected.file);
        ASSERT_TRUE(fs::exists(kAssets + "/" + expected.file)) << "missing from " << kAssets;
        expectNativeFormat(expected.file);
        Decoded sound;
        ASSERT_TRUE(decode(expected.file, sound)) << Mix_GetError();
        EXPECT_GE(sound.seconds(), expected.shortest);
        EXPECT_LE(sound.seconds(), expected.longest);
        const int peak = peakOf(sound);
        EXPECT_LE(peak, ceiling) << "peak " << decibels(peak) << " dBFS";
        EXPECT_GT(peak, floor) << "peak " << decibels(peak) << " dBFS";
        if (expected.loops) continue;
        // A sound that starts or stops away from 0 clicks.
        for (const auto& channel : sound.channel) {
            EXPECT_LE(std::abs(channel.front()), silent) << "starts with a click";
            EXPECT_LE(std::abs(channel.back()), silent) << "ends with a click";
        }
    }
}

// The music's loop: playing its last sample and then its first must sound like any other
// two neighbouring samples of the tune. A hard cut joins two unrelated samples, which differ
// by about the music's own amplitude; inside the tune one sample follows the last by a small
// step. So the step across the seam, and the change of slope across it (the second
// difference on either side), may be no larger than the tune's own at 99 in 100 of its
// samples. Over half a second the level is the same on both sides, so there is no fade at
// either end, and the mean is 0, so the loop carries no DC offset.
TEST_F(Sounds, MusicLoopsWithoutASeam) {
    Decoded music;
    ASSERT_TRUE(decode("BGM.wav", music)) << Mix_GetError();
    const std::size_t n = music.frames();
    ASSERT_GT(n, static_cast<std::size_t>(kRate));
    const std::size_t halfSecond = kRate / 2;
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c == 0 ? "left" : "right");
        const std::vector<int>& x = music.channel[c];
        std::vector<int> steps;
        std::vector<int> bends;
        for (std::size_t i = 2; i < n; ++i) {
            steps.push_back(std::abs(x[i] - x[i - 1]));
            bends.push_back(std::abs(x[i] - 2 * x[i - 1] + x[i - 2]));
        }
        const int typicalStep = percentile(steps, 0.99);
        const int typicalBend = percentile(bends, 0.99);
        EXPECT_LE(std::abs(x[0] - x[n - 1]), typicalStep);
        EXPECT_LE(std::abs(x[0] - 2 * x[n - 1] + x[n - 2]), typicalBend);
        EXPECT_LE(std::abs(x[1] - 2 * x[0] + x[n - 1]), typicalBend);

        const double before = rms(x, n - halfSecond, halfSecond);
        const double after = rms(x, 0, halfSecond);
        EXPECT_LT(std::max(before, after), 2.0 * std::min(before, after)) << before << " before, " << after << " after";

        double sum = 0.0;
        for (int sample : x) sum += sample;
        EXPECT_LT(std::fabs(sum / static_cast<double>(n)), 0.001 * kFullScale) << "a DC offset";
    }
}

}  // namespace
