#pragma once

// The platform of the desktop program, in a window or headless: pictures and text from SDL,
// sound through the mixer, the store in a file (or in memory), the log on standard error.
// Every call is also recorded, so that the program can write its trace.

#include <memory>
#include <string>

#include "engine/backends/recording/RecordingPlatform.h"
#include "engine/backends/sdl/FileStore.h"
#include "engine/backends/sdl/SdlAudio.h"

namespace engine {

class SdlGraphics;

class SdlPlatform : public RecordingPlatform {
public:
    struct Options {
        std::string assetFolder;
        SdlAudio::Device audioDevice = SdlAudio::Device::System;
        std::string storePath;  // empty: the store lives in memory only
        bool logToStandardError = true;
    };

    explicit SdlPlatform(const Options& options);
    ~SdlPlatform() override;

    // Pictures and text are measured by what draws them; until then (and in tests) by the
    // recording platform's rules.
    void setGraphics(SdlGraphics* graphics) { graphics_ = graphics; }

    Size pictureSize(const std::string& file) override;
    bool pictureIsOpaque(const std::string& file) override;
    Size textSize(const std::string& text, const std::string& font, float fontSize) override;
    void reloadDrawingResources() override;

private:
    SdlGraphics* graphics_ = nullptr;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<FileStore> store_;
};

}  // namespace engine
