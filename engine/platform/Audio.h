#pragma once

#include <string>

namespace engine {

// Background music (one track at a time) and sound effects, by asset file name.
class Audio {
public:
    virtual ~Audio() = default;

    // Starts `file` from its beginning, replacing whatever track was loaded.
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // Stops the track; it stays loaded, so a later resume has nothing to resume but a play
    // of the same file needs no new decoding.
    virtual void stopMusic() = 0;

    // Plays `file` once. Effects are decoded once and cached by name.
    virtual void playEffect(const std::string& file) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
};

}  // namespace engine
