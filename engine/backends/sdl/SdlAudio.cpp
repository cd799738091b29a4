#include "engine/backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <utility>

#include "engine/backends/shared/AssetFile.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;  // Hz
constexpr int kOutputChannels = 2;  // stereo
// Sample frames per mixing buffer: about 23 ms at 44.1 kHz, short enough that a tap's sound
// follows the tap, long enough not to starve on a busy frame.
constexpr int kBufferFrames = 1024;
// Mixing channels for effects, so that this many effects can overlap.
constexpr int kEffectChannels = 16;

// Mix_PlayMusic's `loops` for a track that loops for ever and one that plays once. In
// SDL_mixer 2.6 the value is a number of plays, and both 0 and 1 mean a single play (2 plays
// twice); -1 repeats for ever. 0 is the value that means once in every 2.x release.
constexpr int kLoopForever = -1;
constexpr int kPlayOnce = 0;

std::string namedSound(const std::string& file) { return "sound \"" + file + "\""; }

// Whether an asset name stays inside the asset folder: relative, and no ".." part. Both
// slashes separate parts, so a name written for another system cannot slip through.
bool staysInAssetFolder(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    std::string::size_type partStart = 0;
    while (partStart <= name.size()) {
        std::string::size_type partEnd = name.find_first_of("/\\", partStart);
        if (partEnd == std::string::npos) partEnd = name.size();
        if (name.compare(partStart, partEnd - partStart, "..") == 0) return false;
        partStart = partEnd + 1;
    }
    return true;
}

}  // namespace

SdlAudio::SdlAudio(std::string assetFolder, Device device, LogLine log)
    : assetFolder_(std::move(assetFolder)), log_(std::move(log)) {
    // Without a sound device a player hears one plain line, not SDL's reasons; a failure on
    // the dummy driver is ours to explain.
    if (!startAudioSubsystem(device)) {
        log_(device == Device::System
                 ? std::string(kNoDevice)
                 : std::string("sound: SDL audio cannot start (") + SDL_GetError() + "); the game goes on silent");
        return;
    }
    audioStarted_ = true;

    // WAV needs no decoder library; MP3 does.
    const int decoders = Mix_Init(MIX_INIT_MP3);
    mixerStarted_ = true;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
        log_(device == Device::System
                 ? std::string(kNoDevice)
                 : std::string("sound: the mixer cannot open (") + Mix_GetError() + "); the game goes on silent");
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kEffectChannels);
    if ((decoders & MIX_INIT_MP3) == 0) {
        log_(std::string("sound: MP3 files cannot be decoded (") + Mix_GetError() + ")");
    }
}

bool SdlAudio::startAudioSubsystem(Device device) {
    if (device == Device::System) return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;

    // The hint, at override priority, wins over an SDL_AUDIODRIVER in the environment; the
    // driver is chosen once, when the subsystem starts, so the hint is put back right after.
    const char* previous = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    const std::string previousDriver = previous != nullptr ? previous : "";
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    // SDL_ResetHint falls back to the environment; a value that some other code had set by
    // hint differs from it and is set again.
    const char* restored = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    if (previous != nullptr && previousDriver != (restored != nullptr ? restored : "")) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, previousDriver.c_str());
    }

    // A subsystem that was already running keeps the driver it started with.
    const char* driver = SDL_GetCurrentAudioDriver();
    if (started && (driver == nullptr || std::string(driver) != "dummy")) {
        log_(std::string("sound: SDL audio was already running on driver \"") + (driver ? driver : "") +
             "\"; sound goes there");
    }
    return started;
}

SdlAudio::~SdlAudio() {
    if (open_) {
        // Halt first, so that the audio thread lets go of every chunk and track before they
        // are freed.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& entry : effects_) Mix_FreeChunk(entry.second);
        if (music_ != nullptr) Mix_FreeMusic(music_);
        Mix_CloseAudio();
    }
    if (mixerStarted_) Mix_Quit();
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudio::assetPath(const std::string& file) {
    if (!staysInAssetFolder(file)) {
        giveUp(file, "refused: the name leaves the asset folder");
        return "";
    }
    const std::string path = assetFolder_ + "/" + file;
    // Asked before the mixer opens the file itself: it would wait on a FIFO for ever, or
    // read a device without end.
    const std::string problem = assetFileProblem(path);
    if (!problem.empty()) {
        giveUp(file, problem);
        return "";
    }
    return path;
}

void SdlAudio::giveUp(const std::string& file, const std::string& reason) {
    unplayable_.insert(file);
    log_(namedSound(file) + ": " + reason);
}

void SdlAudio::playMusic(const std::string& file, bool loop) {
    if (!open_) return;
    if (music_ == nullptr || file != musicFile_) {
        // Freeing a track also halts it, so the old track stops even if the new one fails.
        if (music_ != nullptr) Mix_FreeMusic(music_);
        music_ = nullptr;
        musicFile_.clear();
        if (unplayable_.count(file) != 0) return;
        const std::string path = assetPath(file);
        if (path.empty()) return;
        music_ = Mix_LoadMUS(path.c_str());
        if (music_ == nullptr) {
            giveUp(file, std::string("cannot be played as music (") + Mix_GetError() + ")");
            return;
        }
        musicFile_ = file;
    }
    // Mix_PlayMusic starts from the beginning and clears a pause.
    if (Mix_PlayMusic(music_, loop ? kLoopForever : kPlayOnce) != 0) {
        giveUp(file, std::string("cannot be played as music (") + Mix_GetError() + ")");
        Mix_FreeMusic(music_);
        music_ = nullptr;
        musicFile_.clear();
    }
}

void SdlAudio::pauseMusic() {
    // SDL_mixer would otherwise mark itself paused with no track playing.
    if (open_ && Mix_PlayingMusic() != 0) Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

void SdlAudio::stopMusic() {
    if (!open_) return;
    Mix_HaltMusic();
    // SDL_mixer keeps its pause flag across a halt; a stopped track is not paused.
    Mix_ResumeMusic();
}

Mix_Chunk* SdlAudio::effect(const std::string& file) {
    const auto cached = effects_.find(file);
    if (cached != effects_.end()) return cached->second;
    if (unplayable_.count(file) != 0) return nullptr;
    const std::string path = assetPath(file);
    if (path.empty()) return nullptr;

    // Opened here rather than by Mix_LoadWAV, whose error for a missing file does not say so.
    SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb");
    if (source == nullptr) {
        giveUp(file, std::string("cannot be opened (") + SDL_GetError() + ")");
        return nullptr;
    }
    // Decodes WAV and, through the music decoders, MP3; closes `source` in every case.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);
    if (chunk == nullptr) {
        giveUp(file, std::string("cannot be decoded (") + Mix_GetError() + ")");
        return nullptr;
    }
    effects_.emplace(file, chunk);
    return chunk;
}

void SdlAudio::playEffect(const std::string& file) {
    if (!open_) return;
    Mix_Chunk* chunk = effect(file);
    if (chunk == nullptr) return;
    if (Mix_PlayChannel(-1, chunk, 0) < 0 && !droppedEffectLogged_) {
        droppedEffectLogged_ = true;
        log_(namedSound(file) + ": dropped, all " + std::to_string(kEffectChannels) +
             " effect channels are busy (later drops are not logged)");
    }
}

void SdlAudio::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

void SdlAudio::pauseAllEffects() {
    if (!open_) return;
    // The mixer marks a channel paused with the moment it was paused, in SDL's milliseconds,
    // and takes 0 for "not paused": a pause in SDL's first millisecond would be lost.
    if (SDL_GetTicks() == 0) SDL_Delay(1);
    Mix_Pause(-1);
}

void SdlAudio::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}

}  // namespace engine
