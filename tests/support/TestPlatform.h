#pragma once

// What engine and game tests run on: the silent platform, watched by the recorder, so that a
// test can both fill in picture sizes and read back every call the engine made.

#include <map>
#include <string>

#include "engine/backends/recording/RecordingPlatform.h"
#include "engine/backends/silent/SilentPlatform.h"

namespace engine::testing {

// Holds the silent platform so that it is built before the recorder that watches it.
struct SilentPart {
    explicit SilentPart(std::string folder) : silent(std::move(folder)) {}
    SilentPlatform silent;
};

class TestPlatform : private SilentPart, public RecordingPlatform {
public:
    explicit TestPlatform(std::string folder = {}) : SilentPart(std::move(folder)), RecordingPlatform(silent) {}

    SilentPlatform& silentPlatform() { return silent; }
    void setPictureSize(const std::string& file, Size size) { silent.setPictureSize(file, size); }
    void setPictureOpaque(const std::string& file) { silent.setPictureOpaque(file); }
    void addAsset(const std::string& name, std::string content) { silent.addAsset(name, std::move(content)); }
    const std::map<std::string, int>& storedValues() const { return silent.storedValues(); }
    void setStoredValue(const std::string& key, int value) { silent.setStoredValue(key, value); }
};

}  // namespace engine::testing
