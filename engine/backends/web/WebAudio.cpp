#include "engine/backends/web/WebAudio.h"

#include <emscripten.h>

// The audio state lives on the JavaScript side, in Module.sleuthAudio: the context, decoded
// buffers by file, the music track and the sounding effects (js/audio.js).
extern "C" {
void sleuth_audio_start(const char* address);
void sleuth_audio_music(int op, const char* fileText, int loop);
void sleuth_audio_effects(int op, const char* fileText);
}

namespace engine {

namespace {
enum MusicOp { kPlay = 0, kPause = 1, kResume = 2, kStop = 3 };
enum EffectsOp { kPlayEffect = 0, kStopAll = 1, kPauseAll = 2, kResumeAll = 3 };
}  // namespace

WebAudio::WebAudio(const std::string& assetAddress) { sleuth_audio_start(assetAddress.c_str()); }

void WebAudio::playMusic(const std::string& file, bool loop) { sleuth_audio_music(kPlay, file.c_str(), loop ? 1 : 0); }
void WebAudio::pauseMusic() { sleuth_audio_music(kPause, "", 0); }
void WebAudio::resumeMusic() { sleuth_audio_music(kResume, "", 0); }
void WebAudio::stopMusic() { sleuth_audio_music(kStop, "", 0); }
void WebAudio::playEffect(const std::string& file) { sleuth_audio_effects(kPlayEffect, file.c_str()); }
void WebAudio::stopAllEffects() { sleuth_audio_effects(kStopAll, ""); }
void WebAudio::pauseAllEffects() { sleuth_audio_effects(kPauseAll, ""); }
void WebAudio::resumeAllEffects() { sleuth_audio_effects(kResumeAll, ""); }

}  // namespace engine
