#pragma once

// The trace's platform: it wraps another platform (the desktop's, or the silent one of the
// tests), writes down every call the engine and the game make, in order and with the
// simulated time, and passes each call on.

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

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
    // Watches `inner`, which must outlive it: every call goes on to `inner` after it is
    // recorded, and what `inner` reports by itself is recorded as a log line.
    explicit RecordingPlatform(Platform& inner);
    ~RecordingPlatform() override;
    RecordingPlatform(const RecordingPlatform&) = delete;
    RecordingPlatform& operator=(const RecordingPlatform&) = delete;

    Platform& inner() { return inner_; }

    // The store calls go to `store` (which must outlive this) instead of the inner
    // platform's: a replay's store of its own, in memory. Null: the inner platform's again.
    void replaceStore(KeyValueStore* store) { store_ = store; }

    // Each record goes to `sink` as it is made, and the records kept so far go to it at
    // once; with `keep` false, records() is emptied and stays empty (a long session in a
    // window keeps no history in memory).
    void setRecordSink(std::function<void(const PlatformRecord&)> sink, bool keep);

    // The time written on records from now on, in seconds.
    void setTime(double seconds) { time_ = seconds; }
    double time() const { return time_; }

    const std::vector<PlatformRecord>& records() const { return records_; }
    // The records of one kind, optionally only those whose `op` is `op`.
    std::vector<PlatformRecord> recordsOf(const std::string& ev, const std::string& op = "") const;
    void clearRecords() { records_.clear(); }

    // Platform
    Size pictureSize(const std::string& file) override { return inner_.pictureSize(file); }
    bool pictureIsOpaque(const std::string& file) override { return inner_.pictureIsOpaque(file); }
    Size textSize(const std::string& text, const std::string& font, float fontSize) override {
        return inner_.textSize(text, font, fontSize);
    }
    std::optional<std::string> readAsset(const std::string& name) override { return inner_.readAsset(name); }
    void reloadDrawingResources() override { inner_.reloadDrawingResources(); }
    Audio& audio() override { return *this; }
    KeyValueStore& store() override { return *this; }
    void log(const std::string& line) override;
    // Reported by `inner`, whose report is recorded as a log line.
    void reportProblem(const std::string& line) override { inner_.reportProblem(line); }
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
    KeyValueStore& innerStore() { return store_ ? *store_ : inner_.store(); }

    Platform& inner_;
    KeyValueStore* store_ = nullptr;
    std::function<void(const PlatformRecord&)> sink_;
    bool keepRecords_ = true;
    double time_ = 0.0;
    std::vector<PlatformRecord> records_;
};

}  // namespace engine
