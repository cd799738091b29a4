/*
 * Runs the sound backend against real files in a temporary folder and judges it by the state
 * SDL_mixer reports and by the lines it logs. The WAV and MP3 files are generated in memory, so
 * their lengths are known and can be damaged at chosen bytes. Most tests open the device choice
 * None, which plays on SDL's dummy driver, and the fixture gathers log lines so that repeated
 * failures can be counted. Since SDL's audio state belongs to the whole process, some tests also
 * check that it is shut down again once the object is gone.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using Device = SdlAudio::Device;

constexpr double kPi = 3.14159265358979323846;

// Writes the lowest byte first: 44100 is 0xAC44, so four bytes come out as 44 AC 00 00. byteCount
// may be at most 4, since shifting a 32-bit value by 32 or more is undefined.
void appendLittleEndian(std::string& bytes, std::uint32_t value, int byteCount) {
    for (int index = 0; index < byteCount; ++index) bytes += static_cast<char>((value >> (8 * index)) & 0xff);
}

// A mono 16-bit PCM WAV file at 44.1 kHz holding a 440 Hz sine of `seconds`.
std::string wavBytes(double seconds) {
    const std::uint32_t sampleRate = 44100;
    // Fractions of a sample are cut off. 0.1 s gives 4410 samples and so 8820 data bytes; 0 s
    // gives a header with no samples.
    const auto sampleCount = static_cast<std::uint32_t>(seconds * sampleRate);
    const std::uint32_t dataBytes = sampleCount * 2;
    std::string bytes = "RIFF";
    // The RIFF size leaves out its own eight leading bytes, so the 44-byte header contributes 36.
    // For 0.1 s that is 36 + 8820 = 8856.
    appendLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, 16, 4);              // fmt chunk size
    appendLittleEndian(bytes, 1, 2);               // PCM
    appendLittleEndian(bytes, 1, 2);               // mono
    appendLittleEndian(bytes, sampleRate, 4);
    appendLittleEndian(bytes, sampleRate * 2, 4);  // bytes per second
    appendLittleEndian(bytes, 2, 2);               // bytes per sample frame
    appendLittleEndian(bytes, 16, 2);              // bits per sample
    bytes += "data";
    appendLittleEndian(bytes, dataBytes, 4);
    for (std::uint32_t index = 0; index < sampleCount; ++index) {
        const double value = 8000.0 * std::sin(2.0 * kPi * 440.0 * index / sampleRate);
        // Passing through the signed type first gives negative samples their 16-bit two's
        // complement pattern: -2 becomes 0xFFFE and is written FE FF. The amplitude of 8000 stays
        // well inside the 16-bit range.
        appendLittleEndian(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)), 2);
    }
    return bytes;
}

// MPEG-1 Layer III frames of silence: 128 kbit/s, 44.1 kHz, mono, 417 bytes and 1152 samples
// (26 ms) each. All-zero side information and main data decode to silence.
std::string silentMp3Bytes(int frameCount) {
    std::string frame("\xFF\xFB\x90\xC0", 4);
    // The frame length follows from the rates: 1152 / 8 * 128000 / 44100 is 417.96, cut to 417 for
    // a frame without padding. The four header bytes are part of it.
    frame.append(417 - 4, '\0');
    std::string bytes;
    for (int index = 0; index < frameCount; ++index) bytes += frame;
    return bytes;
}

// Binary mode keeps the bytes as they are, and the temporary stream closes at the end of the
// statement, so the file is complete when this returns. An existing file is replaced.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Polls `condition` while the dummy driver's audio thread runs; false after `seconds`.
bool waitUntil(const std::function<bool()>& condition, double seconds) {
    // The ticks are unsigned, so the difference below stays right even when the counter wraps
    // round. The condition is tested before the time, so one that already holds succeeds without
    // waiting.
    const Uint32 start = SDL_GetTicks();
    while (!condition()) {
        if (SDL_GetTicks() - start > seconds * 1000.0) return false;
        SDL_Delay(5);
    }
    return true;
}

// Sets SDL_AUDIODRIVER for the scope of a test and puts the old value back.
class ScopedAudioDriverVariable {
public:
    explicit ScopedAudioDriverVariable(const char* value) {
        // Copied into a string, because the pointer from getenv may no longer be valid after the
        // setenv below.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", value, 1);
    }
    // An unset variable is removed again instead of being set to an empty value. Tests declare
    // this object before the SdlAudio, so the audio is destroyed while the variable still has the
    // test's value.
    ~ScopedAudioDriverVariable() {
        if (old_) {
            setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

private:
    std::optional<std::string> old_;
};

// Fixture with a temporary asset folder and a list of logged lines. folder_ is initialised from
// temp_, so temp_ must be declared first.
class SdlAudioTest : public ::testing::Test {
protected:
    std::string pathOf(const std::string& file) const { return folder_ + "/" + file; }
    void writeAsset(const std::string& file, const std::string& bytes) const { writeFile(pathOf(file), bytes); }

    // The returned function writes into this fixture's list, so it must not be called after the
    // fixture is gone. The audio objects are locals of the test bodies and end earlier.
    SdlAudio::LogLine logger() {
        return [this](const std::string& line) { logs_.push_back(line); };
    }

    // Counts lines, not occurrences. The quotes around the name keep a file from being counted
    // when its name is merely the end of a longer one.
    int linesNaming(const std::string& file) const {
        int count = 0;
        for (const auto& line : logs_) count += line.find("\"" + file + "\"") != std::string::npos;
        return count;
    }

    const sleuth::testing::TempFolder temp_{"sdl-audio"};
    const std::string folder_ = temp_.path();
    std::vector<std::string> logs_;
};

TEST_F(SdlAudioTest, DeviceNoneRunsOnTheDummyDriverWhateverTheEnvironmentNames) {
    // A driver that does not exist: had the environment been followed, opening would fail.
    ScopedAudioDriverVariable variable("no-such-driver");
    {
        SdlAudio audio(folder_, Device::None, logger());
        ASSERT_TRUE(audio.isOpen());
        EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
        // Called with no flags, Mix_Init starts nothing and returns the decoders already running.
        EXPECT_NE(Mix_Init(0) & MIX_INIT_MP3, 0) << "MP3 decoding was not started";
        EXPECT_TRUE(logs_.empty());
    }
    // The subsystem is ours to quit, and the dummy choice does not outlive the object.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    // SDL_GetHint falls back on the environment variable when no hint is set, so reading the
    // variable's value here shows that no override is left behind.
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_AUDIODRIVER), "no-such-driver");
}

// With openAudio off the platform still hands out an Audio whose calls can be made freely. The
// checks ask SDL and the mixer directly: no subsystem is running, and Mix_QuerySpec reports that
// the mixer was opened zero times.
TEST_F(SdlAudioTest, APlatformWithoutAudioStartsNoAudioAtAllAndAnswersEverySoundCall) {
    writeAsset("ding.wav", wavBytes(0.1));
    SdlPlatform::Options options;
    options.assetFolder = folder_;
    options.openAudio = false;
    options.logToStandardError = false;
    SdlPlatform platform(options);
    Audio& audio = platform.audio();
    audio.playMusic("ding.wav", true);
    audio.playEffect("ding.wav");
    audio.playEffect("missing.wav");
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.stopAllEffects();
    audio.stopMusic();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the audio subsystem was started";
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the mixer was opened";
}

TEST_F(SdlAudioTest, AMixerThatCannotOpenLogsOneLineAndEveryCallIsSilent) {
    ScopedAudioDriverVariable variable("no-such-driver");
    writeAsset("BGM.wav", wavBytes(0.3));
    {
        SdlAudio audio(folder_, Device::System, logger());
        EXPECT_FALSE(audio.isOpen());
        // The second round shows that repeating the calls adds no lines. Neither the existing file
        // nor the missing one is named in the log, since the single line about the device is all
        // that is expected.
        for (int round = 0; round < 2; ++round) {
            audio.playMusic("BGM.wav", true);
            audio.pauseMusic();
            audio.resumeMusic();
            audio.stopMusic();
            audio.playEffect("BGM.wav");
            audio.playEffect("missing.wav");
            audio.pauseAllEffects();
            audio.resumeAllEffects();
            audio.stopAllEffects();
        }
        ASSERT_EQ(logs_.size(), 1u);
        // A player reads one plain line, not SDL's reasons.
        EXPECT_EQ(logs_[0], "sound is off: no audio device");
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(SdlAudioTest, MissingAndBrokenFilesAreLoggedOnceByNameAndStaySilent) {
    // With no samples the file is exactly its 44-byte header. The last case cuts it to 36 bytes,
    // which drops the data chunk's name and size.
    const std::string header = wavBytes(0).substr(0, 44);
    std::string unknownEncoding = wavBytes(0.1);
    // Offset 20 is the first field of the fmt chunk, after 12 bytes of RIFF header and 8 of chunk
    // header. The channel count follows at offset 22, where clearing the low byte turns 1 into 0.
    unknownEncoding[20] = '\x99';  // format tag 0x9999
    unknownEncoding[21] = '\x99';
    std::string noChannels = wavBytes(0.1);
    noChannels[22] = '\0';
    std::string garbage;
    // A fixed formula instead of random numbers, so a failure can be repeated. It starts with the
    // bytes 0x0D and 0xFC, which is not how a RIFF file begins.
    for (int index = 0; index < 3000; ++index) garbage += static_cast<char>((index * 7919 + 13) & 0xff);

    struct Case {
        const char* file;
        std::optional<std::string> bytes;  // none: the file does not exist
    };
    // Covers files that are absent, empty, cut short or wrong in one field. The RIFF case gives
    // its length of 12 explicitly, because a plain C string would end at its first zero byte.
    const Case cases[] = {
        {"missing.wav", std::nullopt},
        {"missing.mp3", std::nullopt},
        {"empty.wav", std::string()},
        {"garbage bytes.wav", garbage},
        {"garbage.mp3", garbage},
        {"riff only.wav", std::string("RIFF\x04\0\0\0WAVE", 12)},
        {"unknown encoding.wav", unknownEncoding},
        {"no channels.wav", noChannels},
        {"header only.wav", header.substr(0, 36)},
    };
    SdlAudio audio(folder_, Device::None, logger());
    ASSERT_TRUE(audio.isOpen());
    for (const Case& broken : cases) {
        if (broken.bytes) writeAsset(broken.file, *broken.bytes);
    }
    for (const Case& broken : cases) {
        // Six attempts, three as an effect and three as music, looped and not, may leave one line
        // between them. So the two ways of playing have to share their memory of failed names.
        for (int round = 0; round < 3; ++round) {
            audio.playEffect(broken.file);
            audio.playMusic(broken.file, round % 2 == 0);
        }
        EXPECT_EQ(linesNaming(broken.file), 1) << broken.file;
        EXPECT_EQ(Mix_Playing(-1), 0) << broken.file;
        EXPECT_EQ(Mix_PlayingMusic(), 0) << broken.file;
    }
    // One line for each case in total, which also rules out lines that name no file.
    EXPECT_EQ(logs_.size(), std::size(cases));

    // Files that announce more than they hold may decode or not; either way, no crash.
    writeAsset("truncated.wav", wavBytes(1.0).substr(0, 500));
    // Three frames are 1251 bytes; cut at 700, one whole frame and 283 bytes of the second remain.
    writeAsset("truncated.mp3", silentMp3Bytes(3).substr(0, 700));
    for (const char* odd : {"truncated.wav", "truncated.mp3"}) {
        audio.playEffect(odd);
        audio.playMusic(odd, true);
        EXPECT_LE(linesNaming(odd), 1) << odd;
    }
}

TEST_F(SdlAudioTest, NamesThatAreNoRegularFileAreRefusedAtOnceAndLoggedOnce) {
    // Opened as files, a FIFO waits for a writer for ever and a device never ends.
    struct Case {
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {"folder.wav", "is a directory"},
        {"pipe.wav", "is not a regular file"},
        {"pipe.mp3", "is not a regular file"},
        {"zero.wav", "is not a regular file"},
        {"zero.mp3", "is not a regular file"},
    };
    std::filesystem::create_directories(pathOf("folder.wav"));
    for (const char* pipe : {"pipe.wav", "pipe.mp3"}) ASSERT_EQ(::mkfifo(pathOf(pipe).c_str(), 0600), 0);
    // The links are inside the asset folder but lead to a device, so what counts is the kind of
    // the target, not of the link.
    for (const char* endless : {"zero.wav", "zero.mp3"}) std::filesystem::create_symlink("/dev/zero", pathOf(endless));

    SdlAudio audio(folder_, Device::None, logger());
    ASSERT_TRUE(audio.isOpen());
    for (const Case& refused : cases) {
        for (int round = 0; round < 3; ++round) {
            audio.playEffect(refused.file);
            audio.playMusic(refused.file, true);
        }
        EXPECT_EQ(linesNaming(refused.file), 1) << refused.file;
        int giving = 0;
        // The reason must come directly after the quoted name and a colon, so the line is checked
        // for its wording and not just for the file.
        for (const auto& line : logs_) giving += line.find(std::string(refused.file) + "\": " + refused.reason) != std::string::npos;
        EXPECT_EQ(giving, 1) << refused.file;
        EXPECT_EQ(Mix_Playing(-1), 0) << refused.file;
        EXPECT_EQ(Mix_PlayingMusic(), 0) << refused.file;
    }
}

TEST_F(SdlAudioTest, NamesThatLeaveTheAssetFolderAreRefusedAndLoggedOnce) {
    // Real files outside the folder: without the check they would play.
    const std::string outside = std::filesystem::weakly_canonical(folder_ + "/../outside.wav").string();
    writeFile(outside, wavBytes(0.3));
    // The folder has to exist, or the path through sub and back out would lead nowhere and fail
    // for that reason instead of being refused.
    std::filesystem::create_directories(pathOf("sub"));
    writeAsset("v1..2.wav", wavBytes(2.0));

    SdlAudio audio(folder_, Device::None, logger());
    // The ways out tried here are a direct climb, a climb through a subfolder, an absolute path
    // and a climb written with backslashes; the empty name is expected to be refused alike.
    for (const std::string& refused : std::vector<std::string>{"../outside.wav", "sub/../../outside.wav", outside,
                                      "sub\\..\\..\\outside.wav", ""}) {
        for (int round = 0; round < 3; ++round) {
            audio.playEffect(refused);
            audio.playMusic(refused, false);
        }
        EXPECT_EQ(linesNaming(refused), 1) << refused;
        EXPECT_EQ(Mix_Playing(-1), 0) << refused;
        EXPECT_EQ(Mix_PlayingMusic(), 0) << refused;
    }

    // Two dots inside a name are not a ".." part.
    audio.playEffect("v1..2.wav");
    audio.playMusic("v1..2.wav", false);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(linesNaming("v1..2.wav"), 0);
    // This file lies beside the temporary folder, not in it, so the test removes it itself.
    std::filesystem::remove(outside);
}

TEST_F(SdlAudioTest, MusicControlsAreHarmlessInEveryOrder) {
    writeAsset("BGM.wav", wavBytes(2.0));
    SdlAudio audio(folder_, Device::None, logger());
    ASSERT_TRUE(audio.isOpen());

    struct Step {
        const char* what;
        std::function<void()> call;
        int playing;  // Mix_PlayingMusic afterwards
        int paused;   // Mix_PausedMusic afterwards
    };
    // The steps run on one object and build on each other, so their order is part of the test.
    // SDL_mixer reports paused music as playing, which is why a pause expects 1 and 1, while a
    // stop clears both. The last step shows that playing anew also ends a pause.
    const Step steps[] = {
        {"pause with nothing loaded", [&] { audio.pauseMusic(); }, 0, 0},
        {"resume with nothing loaded", [&] { audio.resumeMusic(); }, 0, 0},
        {"stop with nothing loaded", [&] { audio.stopMusic(); }, 0, 0},
        {"play", [&] { audio.playMusic("BGM.wav", true); }, 1, 0},
        {"pause", [&] { audio.pauseMusic(); }, 1, 1},
        {"pause again", [&] { audio.pauseMusic(); }, 1, 1},
        {"resume", [&] { audio.resumeMusic(); }, 1, 0},
        {"resume again", [&] { audio.resumeMusic(); }, 1, 0},
        {"stop", [&] { audio.stopMusic(); }, 0, 0},
        {"stop again", [&] { audio.stopMusic(); }, 0, 0},
        {"resume after stop", [&] { audio.resumeMusic(); }, 0, 0},
        {"pause after stop", [&] { audio.pauseMusic(); }, 0, 0},
        {"play after stop", [&] { audio.playMusic("BGM.wav", false); }, 1, 0},
        {"pause", [&] { audio.pauseMusic(); }, 1, 1},
        {"stop while paused", [&] { audio.stopMusic(); }, 0, 0},
        {"play and pause", [&] { audio.playMusic("BGM.wav", true); audio.pauseMusic(); }, 1, 1},
        {"play while paused", [&] { audio.playMusic("BGM.wav", true); }, 1, 0},
    };
    for (const Step& step : steps) {
        step.call();
        EXPECT_EQ(Mix_PlayingMusic(), step.playing) << step.what;
        EXPECT_EQ(Mix_PausedMusic(), step.paused) << step.what;
    }
    EXPECT_TRUE(logs_.empty());
}

TEST_F(SdlAudioTest, MusicPlaysOnceOrLoopsForEver) {
    writeAsset("sting.wav", wavBytes(0.1));
    SdlAudio audio(folder_, Device::None, logger());
    ASSERT_TRUE(audio.isOpen());

    audio.playMusic("sting.wav", false);
    // The track lasts 0.1 s. Polling for up to 3 s leaves room for a slow machine without making
    // the usual run wait.
    EXPECT_TRUE(waitUntil([] { return Mix_PlayingMusic() == 0; }, 3.0)) << "a track played once did not end";

    // The ended track is still loaded and starts again from its beginning.
    audio.playMusic("sting.wav", true);
    SDL_Delay(600);  // six times the track's length
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "a looping track ended";
    EXPECT_TRUE(logs_.empty());
}

TEST_F(SdlAudioTest, OnlyANewTrackIsDecoded) {
    writeAsset("BGM.wav", wavBytes(2.0));
    // Eighty frames of 1152 samples last about 2.1 s, so the track is still playing when it is
    // checked.
    writeAsset("fire.mp3", silentMp3Bytes(80));
    SdlAudio audio(folder_, Device::None, logger());
    ASSERT_TRUE(audio.isOpen());

    // A stopped track stays loaded: with its file gone it still plays, and nothing is logged.
    audio.playMusic("BGM.wav", true);
    audio.stopMusic();
    std::filesystem::remove(pathOf("BGM.wav"));
    audio.playMusic("BGM.wav", true);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // Asked with a null pointer, Mix_GetMusicType answers for the music now playing.
    EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_WAV);
    EXPECT_TRUE(logs_.empty());

    // Another file replaces it, so coming back to the first one means loading it again.
    audio.playMusic("fire.mp3", false);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_MP3);
    // The file was removed above and its decoded track was given up for fire.mp3, so loading
    // fails: there is silence and one line naming the file. A track kept from before would play
    // here.
    audio.playMusic("BGM.wav", true);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(linesNaming("BGM.wav"), 1);
}

TEST_F(SdlAudioTest, EffectsAreDecodedOnceAndCachedByName) {
    writeAsset("Button Tap.wav", wavBytes(2.0));
    writeAsset("fire.mp3", silentMp3Bytes(80));
    SdlAudio audio(folder_, Device::None, logger());
    ASSERT_TRUE(audio.isOpen());

    int expectedPlaying = 0;
    for (const char* file : {"Button Tap.wav", "fire.mp3"}) {
        audio.playEffect(file);
        EXPECT_EQ(Mix_Playing(-1), ++expectedPlaying) << file;
        // From here on a play can succeed only from what the first one kept. The sounds last about
        // 2 s, so earlier ones are still running and the expected count grows 1, 3, 4, 6.
        std::filesystem::remove(pathOf(file));
        audio.playEffect(file);
        audio.playEffect(file);
        expectedPlaying += 2;
        EXPECT_EQ(Mix_Playing(-1), expectedPlaying) << file << " was not kept after its first play";
    }
    EXPECT_TRUE(logs_.empty());
}

TEST_F(SdlAudioTest, EffectsOverlapAndAreStoppedPausedAndResumedTogether) {
    writeAsset("Button Tap.wav", wavBytes(2.0));
    SdlAudio audio(folder_, Device::None, logger());
    ASSERT_TRUE(audio.isOpen());

    audio.playEffect("Button Tap.wav");
    audio.playEffect("Button Tap.wav");
    audio.playEffect("Button Tap.wav");
    EXPECT_EQ(Mix_Playing(-1), 3);
    audio.pauseAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 3);
    audio.resumeAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(Mix_Playing(-1), 3);
    audio.stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);

    // With every channel busy an effect is dropped, and only the first drop is logged.
    for (int round = 0; round < 2; ++round) {
        // Sixteen of the twenty plays find a channel and four are dropped. Two rounds drop eight,
        // yet the log must hold a single line, so stopping the effects does not make the next drop
        // count as the first.
        for (int play = 0; play < 20; ++play) audio.playEffect("Button Tap.wav");
        EXPECT_EQ(Mix_Playing(-1), 16);
        audio.stopAllEffects();
    }
    EXPECT_EQ(logs_.size(), 1u);
    EXPECT_EQ(linesNaming("Button Tap.wav"), 1);

    // Effects do not touch the music.
    writeAsset("BGM.wav", wavBytes(2.0));
    audio.playMusic("BGM.wav", true);
    audio.playEffect("Button Tap.wav");
    audio.pauseAllEffects();
    // The music has its own stream in SDL_mixer, apart from the numbered channels, so pausing or
    // stopping the effects must leave it running.
    EXPECT_EQ(Mix_PausedMusic(), 0);
    audio.stopAllEffects();
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

}  // namespace
}  // namespace engine
