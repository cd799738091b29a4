#pragma once

// Music and effects through the page's Web Audio context.
//
// Files are fetched when first played, apart from the pictures (a long track must not hold up
// the title), as the page's loader serves the game's name (Module.sleuthSoundFile: Opus or
// MP3, whichever the browser plays; without a loader, from the page's asset address), and
// decoded by the browser (decodeAudioData), each once; a file that is missing or does not decode is logged once and stays silent.
// Browsers keep an audio context suspended until the player first touches the page, so the
// context is made at that touch: calls made before it are kept and sound from that moment (a
// looping track starts then; effects asked for while silent are dropped, as a player would not
// expect a pile of them at the first touch). Where the browser has no Web Audio, or refuses to
// start it, the page says so once and the game goes on without sound.

#include <string>

#include "engine/platform/Audio.h"

namespace engine {

class WebAudio : public Audio {
public:
    // `assetAddress`: the address of the asset folder, relative to the page ("assets").
    explicit WebAudio(const std::string& assetAddress);

    void playMusic(const std::string& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void playEffect(const std::string& file) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
};

}  // namespace engine
