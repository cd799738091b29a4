/*
 * Answers questions about sizes and assets from in-memory tables first, then from the asset
 * folder. The measurer reads through the same lookup, so a PNG held in the asset table is measured
 * just like a file.
 */
#include "engine/backends/silent/SilentPlatform.h"

namespace engine {

// Both callbacks capture this object's address, so they hold only while it stays where it was
// constructed.
SilentPlatform::SilentPlatform(std::string folder)
    : folder_(std::move(folder)),
      measure_([this](const std::string& name, std::size_t count) { return readNamedAsset(name, count); },
               [this](const std::string& line) { report(line); }) {}

Size SilentPlatform::pictureSize(const std::string& file) {
    auto known = pictureSizes_.find(file);
    if (known != pictureSizes_.end()) return known->second;
    return measure_.pictureSize(file);
}

Size SilentPlatform::textSize(const std::string& text, const std::string& font, float fontSize) {
    (void)font;
    return HeaderMeasure::textSize(text, fontSize);
}

std::optional<std::string> SilentPlatform::readAsset(const std::string& name) { return readNamedAsset(name, 0).bytes; }

AssetFileRead SilentPlatform::readNamedAsset(const std::string& name, std::size_t count) {
    auto known = assets_.find(name);
    if (known != assets_.end()) {
        AssetFileRead read;
        // substr stops at the end, so shorter content comes back whole.
        read.bytes = count == 0 ? known->second : known->second.substr(0, count);
        return read;
    }
    return readNamedAssetFile(folder_, name, count);
}

}  // namespace engine
