#pragma once

// The platform of the desktop program, in a window or headless. Of the platform seam
// (engine/platform/Platform.h) it implements all of it: picture and text sizes and opacity
// (SdlGraphics; until the graphics exist, from the files' headers and the fixed text rule),
// assets read from the asset folder, sound (SdlAudio through SDL2_mixer, or silence without
// a device), the store (FileStore, or memory), the log, and open-URL, which is only logged.
// The window, input and frame loop are the shell's (WindowDisplay, SdlInput, shell/desktop).
// Limits: pictures are PNG only, within the limits of engine/picture and the renderer's
// largest texture; every font name is Liberation Sans; no link is ever opened.
//
// Standard error carries what a player needs to see: each problem the backend finds (a
// missing or broken file, store trouble, no sound device) once, always. The game's debug
// lines go there only when asked for (`logToStandardError`); the recording platform that the
// program wraps around this one writes both into the trace, but for what the mixer says while
// it opens (no sound device): that is about the machine, and a replay elsewhere would lack it.

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/backends/file/FileStore.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/shared/HeaderMeasure.h"
#include "engine/backends/shared/SilentAudio.h"
#include "engine/store/MemoryStore.h"
#include "engine/platform/Platform.h"

namespace engine {

class SdlGraphics;

class SdlPlatform : public Platform {
public:
    struct Options {
        std::string assetFolder;
        SdlAudio::Device audioDevice = SdlAudio::Device::System;
        // False: no audio subsystem, no mixer, no device; every sound call is answered
        // silently and no sound file is opened (audioDevice is then not used).
        bool openAudio = true;
        std::string storePath;  // empty: the store lives in memory only
        bool logToStandardError = false;  // the game's debug lines
        bool reportToStandardError = true;  // the backend's problems, each once
    };

    explicit SdlPlatform(const Options& options);
    ~SdlPlatform() override;

    // Pictures and text are measured by what draws them; until then by their files' headers
    // and the fixed rule for text (engine/backends/shared/HeaderMeasure.h).
    void setGraphics(SdlGraphics* graphics) { graphics_ = graphics; }

    Size pictureSize(const std::string& file) override;
    bool pictureIsOpaque(const std::string& file) override;
    Size textSize(const std::string& text, const std::string& font, float fontSize) override;
    std::optional<std::string> readAsset(const std::string& name) override;
    void reloadDrawingResources() override;
    Audio& audio() override { return *audio_; }
    KeyValueStore& store() override;
    void log(const std::string& line) override;
    // The desktop starts no program for a link: the request is only logged (and traced).
    void openUrl(const std::string& url) override { (void)url; }

    // For the program's way out: the store's values not written yet are written, trying
    // again for at most 2 s when that fails (0.5 s when a stop signal ends the run). False
    // when some stay unwritten (reported, with the values lost).
    bool writeStoreBeforeExit(bool stopped = false) {
        return !fileStore_ ||
               fileStore_->writeBeforeExit(stopped ? StoreRetry::kStopPatience : StoreRetry::kExitPatience);
    }
    // The store's values as it holds them: at the start, what the store file read at open.
    const std::map<std::string, int>& storeValues() const {
        return fileStore_ ? fileStore_->values() : memoryStore_.values();
    }

protected:
    void writeReport(const std::string& line) override;

private:
    Options options_;
    std::set<std::string> reported_;  // problems already on standard error
    bool audioOpening_ = false;       // the mixer is opening: what it says is no trace line
    SdlGraphics* graphics_ = nullptr;
    // Measures before the graphics exist; it reports through this platform.
    HeaderMeasure measure_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<FileStore> fileStore_;
    MemoryStore memoryStore_;
};

}  // namespace engine
