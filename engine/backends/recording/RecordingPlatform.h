#pragma once

// A platform for tests and for the headless runner's trace: it draws nothing and plays
// nothing, and it writes down, in order and with the simulated time, every call the engine
// and the game make of it.
//
// Pictures take their size from the PNG file's header in the asset folder, or from a table
// a test fills; a picture over the limits every backend applies (engine/picture) has the
// placeholder's size; text is measured by a fixed rule (see textSize). The store lives in memory.
//
// A backend can build on it: it may hand audio and store calls on to real implementations
// (`forwardTo`), send each record elsewhere as it is made (`setRecordSink`), and override
// the picture and text sizes with those of its real drawing.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/backends/recording/AssetFile.h"
#include "engine/platform/Platform.h"

namespace engine {

// One recorded call: `ev` is its kind in the trace's words ("log", "effect", "effects",
// "music", "store", "openurl", "director", "notify", "scene"), `fields` its details in order.
struct PlatformRecord {
    using Value = std::variant<std::string, long long, double, bool>;
    struct Field {
        std::string name;
        Value value;
    };

    double time = 0.0;
    std::string ev;
    std::vector<Field> fields;

    // The field's text (a number or flag written out); empty when absent.
    std::string text(const std::string& name) const;
    const Value* find(const std::string& name) const;
    // {"t": 1.5, "ev": "music", "op": "play", ...} on one line.
    std::string toJson() const;
};

class RecordingPlatform : public Platform, private Audio, private KeyValueStore {
public:
    // Width of a measured text per character and per point of font size.
    static constexpr float kTextWidthPerCharacterPoint = 0.5f;
    static constexpr float kPlaceholderSize = 64.0f;

    RecordingPlatform();
    // Reads pictures and other assets from `folder` (a table entry wins over a file).
    explicit RecordingPlatform(std::string folder);
    const std::string& assetFolder() const { return folder_; }

    // Where calls go after they are recorded; a null member keeps the recording's own.
    struct Forwarding {
        Audio* audio = nullptr;
        KeyValueStore* store = nullptr;
        std::function<void(const std::string& line)> log;
    };
    void forwardTo(Forwarding forwarding) { forwarding_ = std::move(forwarding); }
    // Each record goes to `sink` as it is made; with `keep` false, records() stays empty
    // (a long session in a window keeps no history in memory).
    void setRecordSink(std::function<void(const PlatformRecord&)> sink, bool keep);

    // The time written on records from now on, in seconds.
    void setTime(double seconds) { time_ = seconds; }
    double time() const { return time_; }

    void setPictureSize(const std::string& file, Size size);
    void addAsset(const std::string& name, std::string content);

    const std::vector<PlatformRecord>& records() const { return records_; }
    // The records of one kind, optionally only those whose `op` is `op`.
    std::vector<PlatformRecord> recordsOf(const std::string& ev, const std::string& op = "") const;
    void clearRecords() { records_.clear(); }

    // The in-memory store, as the game left it.
    const std::map<std::string, int>& storedValues() const { return stored_; }
    void setStoredValue(const std::string& key, int value) { stored_[key] = value; }

    // Platform
    Size pictureSize(const std::string& file) override;
    // Width: characters (UTF-8 code points) x size x kTextWidthPerCharacterPoint; height: size.
    Size textSize(const std::string& text, const std::string& font, float fontSize) override;
    std::optional<std::string> readAsset(const std::string& name) override;
    void reloadDrawingResources() override;
    Audio& audio() override { return *this; }
    KeyValueStore& store() override { return *this; }
    void log(const std::string& line) override;
    void openUrl(const std::string& url) override;
    void engineEvent(const EngineEvent& event) override;

private:
    // Audio
    void playMusic(const std::string& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void playEffect(const std::string& file) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    // KeyValueStore
    void setInteger(const std::string& key, int value) override;
    int getInteger(const std::string& key) override;
    void flush() override;

    void record(std::string ev, std::vector<PlatformRecord::Field> fields);
    // An asset from the table or the folder: all of it (`count` 0) or its first `count` bytes.
    AssetFileRead readNamedAsset(const std::string& name, std::size_t count);

    std::string folder_;
    Forwarding forwarding_;
    std::function<void(const PlatformRecord&)> sink_;
    bool keepRecords_ = true;
    double time_ = 0.0;
    std::vector<PlatformRecord> records_;
    std::map<std::string, Size> pictureSizes_;
    std::map<std::string, std::string> assets_;
    std::map<std::string, int> stored_;
};

}  // namespace engine
