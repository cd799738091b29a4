#pragma once

#include "engine/platform/Audio.h"

namespace engine {

// Audio that plays nothing: for runs without a sound device (tests, headless runs, a desktop
// whose sound device does not open). Shared by the null platform and the SDL backend.
class SilentAudio : public Audio {
public:
    void playMusic(const std::string& file, bool loop) override {
        (void)file;
        (void)loop;
    }
    void pauseMusic() override {}
    void resumeMusic() override {}
    void stopMusic() override {}
    void playEffect(const std::string& file) override { (void)file; }
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
};

}  // namespace engine
