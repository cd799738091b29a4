#include "engine/backends/sdl/SdlPlatform.h"

#include <cstdio>

#include "engine/backends/sdl/SdlGraphics.h"

namespace engine {

SdlPlatform::SdlPlatform(const Options& options)
    : options_(options),
      // Problems of the backend itself (a sound that does not decode, a bad store line) are
      // log lines like any other: written out, and heard by the trace when there is one.
      measure_([folder = options.assetFolder](const std::string& name,
                                              std::size_t count) { return readNamedAssetFile(folder, name, count); },
               [this](const std::string& line) { report(line); }) {
    auto problem = [this](const std::string& line) { report(line); };
    if (options.openAudio) {
        // What the mixer says while it opens (no sound device, a missing decoder) is about this
        // machine, not about the game: written out, but no line of the trace, so that a
        // session recorded here replays to its trace on any machine, headless ones included.
        audioOpening_ = true;
        audio_ = std::make_unique<SdlAudio>(options.assetFolder, options.audioDevice, [this](const std::string& line) {
            if (audioOpening_) {
                writeReport(line);
            } else {
                report(line);
            }
        });
        audioOpening_ = false;
    } else {
        audio_ = std::make_unique<SilentAudio>();
    }
    if (!options.storePath.empty()) fileStore_ = std::make_unique<FileStore>(options.storePath, problem);
}

SdlPlatform::~SdlPlatform() = default;

Size SdlPlatform::pictureSize(const std::string& file) {
    return graphics_ ? graphics_->pictureSize(file) : measure_.pictureSize(file);
}

bool SdlPlatform::pictureIsOpaque(const std::string& file) {
    // Before the graphics exist the answer is false, so no picture is claimed to be opaque unseen.
    return graphics_ && graphics_->pictureIsOpaque(file);
}

Size SdlPlatform::textSize(const std::string& text, const std::string& font, float fontSize) {
    return graphics_ ? graphics_->textSize(text, font, fontSize) : HeaderMeasure::textSize(text, fontSize);
}

std::optional<std::string> SdlPlatform::readAsset(const std::string& name) {
    // Only the bytes are passed on; the reason for a failed read is dropped here.
    return readNamedAssetFile(options_.assetFolder, name, 0).bytes;
}

void SdlPlatform::reloadDrawingResources() {
    if (graphics_) graphics_->reload();
}

KeyValueStore& SdlPlatform::store() {
    if (fileStore_) return *fileStore_;
    return memoryStore_;
}

void SdlPlatform::log(const std::string& line) {
    if (options_.logToStandardError) std::fprintf(stderr, "%s\n", line.c_str());
}

void SdlPlatform::writeReport(const std::string& line) {
    // The option is tested first, so a line is not remembered while reports are off. The insert
    // fails for a line already printed, which ends the call.
    if (!options_.reportToStandardError || !reported_.insert(line).second) return;
    std::fprintf(stderr, "sleuth: %s\n", line.c_str());
}

}  // namespace engine
