#pragma once

// A platform that draws nothing, plays nothing and keeps its store in memory: what tests and
// the JVM host run the engine on, usually watched by the recording platform. It implements
// all of the platform seam (engine/platform/Platform.h) with nothing behind it.
// Limits: sizes are the files' (or a table's), text sizes a fixed rule rather than a font's;
// no picture is opaque unless marked; sound calls are taken and dropped; the log and links
// go nowhere; the store ends with the process.
//
// Pictures take their size from the PNG file's header in the asset folder, or from a table
// a test fills; text is measured by a fixed rule (both engine/backends/shared/HeaderMeasure.h).

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/backends/shared/AssetFile.h"
#include "engine/backends/shared/HeaderMeasure.h"
#include "engine/backends/shared/SilentAudio.h"
#include "engine/store/MemoryStore.h"
#include "engine/platform/Platform.h"

namespace engine {

class SilentPlatform : public Platform {
public:
    SilentPlatform() : SilentPlatform(std::string()) {}
    // Reads pictures and other assets from `folder` (a table entry wins over a file).
    explicit SilentPlatform(std::string folder);
    const std::string& assetFolder() const { return folder_; }

    void setPictureSize(const std::string& file, Size size) { pictureSizes_[file] = size; }
    // Marks `file` as a picture with no transparent pixel (pictures are not, unless marked).
    void setPictureOpaque(const std::string& file) { opaquePictures_.insert(file); }
    void addAsset(const std::string& name, std::string content) { assets_[name] = std::move(content); }

    // The in-memory store, as the game left it.
    const std::map<std::string, int>& storedValues() const { return store_.values(); }
    void setStoredValue(const std::string& key, int value) { store_.setInteger(key, value); }

    // Platform
    Size pictureSize(const std::string& file) override;
    bool pictureIsOpaque(const std::string& file) override { return opaquePictures_.count(file) != 0; }
    // HeaderMeasure's fixed rule.
    Size textSize(const std::string& text, const std::string& font, float fontSize) override;
    std::optional<std::string> readAsset(const std::string& name) override;
    void reloadDrawingResources() override {}
    Audio& audio() override { return audio_; }
    KeyValueStore& store() override { return store_; }
    void log(const std::string& line) override { (void)line; }
    void openUrl(const std::string& url) override { (void)url; }

private:
    // Up to `count` bytes of an asset (all of it for 0), or why not.
    AssetFileRead readNamedAsset(const std::string& name, std::size_t count);

    std::string folder_;
    std::map<std::string, Size> pictureSizes_;
    std::set<std::string> opaquePictures_;
    std::map<std::string, std::string> assets_;
    HeaderMeasure measure_;
    SilentAudio audio_;
    MemoryStore store_;
};

}  // namespace engine
