#include "engine/backends/sdl/SdlPlatform.h"

#include <cstdio>

#include "engine/backends/sdl/SdlGraphics.h"

namespace engine {

namespace {
void writeToStandardError(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }
}  // namespace

SdlPlatform::SdlPlatform(const Options& options) : RecordingPlatform(options.assetFolder) {
    // Problems of the backend itself (a sound that does not decode, a bad store line) are
    // log lines like any other: recorded for the trace and written out.
    // Standard error is set first: the store reports a damaged file as it opens. The trace
    // gets these early lines when the program sets its record sink.
    Forwarding forwarding;
    if (options.logToStandardError) forwarding.log = writeToStandardError;
    forwardTo(forwarding);
    auto logLine = [this](const std::string& line) { log(line); };
    audio_ = std::make_unique<SdlAudio>(options.assetFolder, options.audioDevice, logLine);
    if (!options.storePath.empty()) store_ = std::make_unique<FileStore>(options.storePath, logLine);
    forwarding.audio = audio_.get();
    forwarding.store = store_.get();
    forwardTo(forwarding);
}

SdlPlatform::~SdlPlatform() = default;

Size SdlPlatform::pictureSize(const std::string& file) {
    return graphics_ ? graphics_->pictureSize(file) : RecordingPlatform::pictureSize(file);
}

Size SdlPlatform::textSize(const std::string& text, const std::string& font, float fontSize) {
    return graphics_ ? graphics_->textSize(text, font, fontSize) : RecordingPlatform::textSize(text, font, fontSize);
}

void SdlPlatform::reloadDrawingResources() {
    if (graphics_) graphics_->reload();
}

}  // namespace engine
