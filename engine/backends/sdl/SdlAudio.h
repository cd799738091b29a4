#pragma once

// Music and sound effects through SDL2_mixer.
//
// Files are asset names, looked up in the asset folder. Music is one track at a time; a
// stopped track stays loaded. Effects are decoded once and cached by name. A file that is
// missing or does not decode is logged once, by name, and stays silent; a mixer that cannot
// open is logged once and every call is silent. Never a crash.
//
// With `Device::None` the mixer runs on SDL's dummy audio driver: nothing is heard, but
// every file is still opened and decoded once, so a missing or broken one is logged just
// as in a window.
//
// SDL_mixer's state is process-wide, so only one SdlAudio may exist at a time.

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/platform/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlAudio : public Audio {
public:
    using LogLine = std::function<void(const std::string& line)>;
    enum class Device { System, None };
    // What is logged when the system has no sound device the mixer can open.
    static constexpr const char* kNoDevice = "sound is off: no audio device";

    SdlAudio(std::string assetFolder, Device device, LogLine log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void playMusic(const std::string& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void playEffect(const std::string& file) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

    // Whether the mixer opened (on a device or the dummy driver).
    bool isOpen() const { return open_; }

private:
    // Starts SDL's audio subsystem, on the dummy driver for `Device::None`.
    bool startAudioSubsystem(Device device);
    // The file's path in the asset folder, or "" when the name is refused or it is no
    // regular file that opens (logged once).
    std::string assetPath(const std::string& file);
    // The decoded effect, loading it on first use; null when it cannot be played.
    Mix_Chunk* effect(const std::string& file);
    // Logs why `file` cannot be played and remembers it, so it is neither retried nor logged
    // again.
    void giveUp(const std::string& file, const std::string& reason);

    std::string assetFolder_;
    LogLine log_;
    bool open_ = false;
    bool audioStarted_ = false;  // SDL_InitSubSystem succeeded: ours to quit
    bool mixerStarted_ = false;  // Mix_Init was called: ours to undo with Mix_Quit
    bool droppedEffectLogged_ = false;
    std::map<std::string, Mix_Chunk*> effects_;  // by asset name, owned, for the object's life
    std::set<std::string> unplayable_;           // names that failed once, as music or effect
    Mix_Music* music_ = nullptr;                 // the loaded track, owned
    std::string musicFile_;                      // its asset name
};

}  // namespace engine
