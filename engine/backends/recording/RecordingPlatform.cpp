#include "engine/backends/recording/RecordingPlatform.h"

#include "engine/backends/recording/AssetFile.h"
#include "engine/backends/recording/JsonWriter.h"
#include "engine/picture/PictureHeader.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

std::size_t codePoints(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

std::string formatNumber(double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        char text[32];
        std::snprintf(text, sizeof(text), "%.1f", value);
        return text;
    }
    char text[32];
    std::snprintf(text, sizeof(text), "%.6g", value);
    return text;
}

std::string valueText(const PlatformRecord::Value& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* i = std::get_if<long long>(&value)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&value)) return formatNumber(*d);
    return std::get<bool>(value) ? "true" : "false";
}

}  // namespace

const PlatformRecord::Value* PlatformRecord::find(const std::string& name) const {
    for (const Field& field : fields) {
        if (field.name == name) return &field.value;
    }
    return nullptr;
}

std::string PlatformRecord::text(const std::string& name) const {
    const Value* value = find(name);
    return value ? valueText(*value) : std::string();
}

std::string PlatformRecord::toJson() const {
    JsonWriter json;
    json.beginObject().key("t").fixed(time, 4).key("ev").value(ev);
    for (const Field& field : fields) {
        json.key(field.name);
        if (const auto* s = std::get_if<std::string>(&field.value)) json.value(*s);
        else if (const auto* i = std::get_if<long long>(&field.value)) json.value(*i);
        else if (const auto* d = std::get_if<double>(&field.value)) json.value(*d);
        else json.value(std::get<bool>(field.value));
    }
    json.endObject();
    return json.text();
}

RecordingPlatform::RecordingPlatform() = default;

RecordingPlatform::RecordingPlatform(std::string folder) : folder_(std::move(folder)) {}

void RecordingPlatform::setPictureSize(const std::string& file, Size size) { pictureSizes_[file] = size; }

void RecordingPlatform::addAsset(const std::string& name, std::string content) { assets_[name] = std::move(content); }

std::vector<PlatformRecord> RecordingPlatform::recordsOf(const std::string& ev, const std::string& op) const {
    std::vector<PlatformRecord> found;
    for (const PlatformRecord& record : records_) {
        if (record.ev == ev && (op.empty() || record.text("op") == op)) found.push_back(record);
    }
    return found;
}

void RecordingPlatform::setRecordSink(std::function<void(const PlatformRecord&)> sink, bool keep) {
    sink_ = std::move(sink);
    keepRecords_ = keep;
}

void RecordingPlatform::record(std::string ev, std::vector<PlatformRecord::Field> fields) {
    PlatformRecord made{time_, std::move(ev), std::move(fields)};
    if (sink_) sink_(made);
    if (keepRecords_) records_.push_back(std::move(made));
}

Size RecordingPlatform::pictureSize(const std::string& file) {
    auto known = pictureSizes_.find(file);
    if (known != pictureSizes_.end()) return known->second;
    // The header alone gives the size; the limits are those the drawing backends apply, so
    // that a picture too large to draw has the placeholder's size here too.
    const AssetFileRead head = readNamedAsset(file, kPictureHeaderBytes);
    const PictureHeaderCheck check =
        head.bytes ? checkPictureHeader(*head.bytes) : PictureHeaderCheck{PictureHeaderCheck::Verdict::NotPng, {}, head.problem};
    if (!check.fits()) {
        log("picture \"" + file + "\" " + check.problem + "; drawing a placeholder");
        pictureSizes_[file] = {kPlaceholderSize, kPlaceholderSize};
        return pictureSizes_[file];
    }
    const Size size{static_cast<float>(check.size.width), static_cast<float>(check.size.height)};
    pictureSizes_[file] = size;
    return size;
}

Size RecordingPlatform::textSize(const std::string& text, const std::string& font, float fontSize) {
    (void)font;
    return {static_cast<float>(codePoints(text)) * fontSize * kTextWidthPerCharacterPoint, fontSize};
}

std::optional<std::string> RecordingPlatform::readAsset(const std::string& name) {
    return readNamedAsset(name, 0).bytes;
}

AssetFileRead RecordingPlatform::readNamedAsset(const std::string& name, std::size_t count) {
    AssetFileRead read;
    auto known = assets_.find(name);
    if (known != assets_.end()) {
        read.bytes = count == 0 ? known->second : known->second.substr(0, count);
        return read;
    }
    if (folder_.empty()) {
        read.problem = "is missing";
        return read;
    }
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') {
        read.problem = "is refused: the name leaves the asset folder";
        return read;
    }
    const std::string path = folder_ + "/" + name;
    return count == 0 ? readAssetFile(path) : readAssetFileStart(path, count);
}

void RecordingPlatform::reloadDrawingResources() {}

void RecordingPlatform::log(const std::string& line) {
    record("log", {{"text", line}});
    if (forwarding_.log) forwarding_.log(line);
}

void RecordingPlatform::openUrl(const std::string& url) { record("openurl", {{"url", url}}); }

void RecordingPlatform::engineEvent(const EngineEvent& event) {
    switch (event.kind) {
        case EngineEvent::Kind::SceneEntered:
            record("scene", {{"name", event.name}, {"transition", event.transition}});
            break;
        case EngineEvent::Kind::DirectorPaused: record("director", {{"op", std::string("pause")}}); break;
        case EngineEvent::Kind::DirectorResumed: record("director", {{"op", std::string("resume")}}); break;
        case EngineEvent::Kind::DirectorEnded: record("director", {{"op", std::string("end")}}); break;
        case EngineEvent::Kind::Notification: record("notify", {{"name", event.name}}); break;
    }
}

void RecordingPlatform::playMusic(const std::string& file, bool loop) {
    record("music", {{"op", std::string("play")}, {"file", file}, {"loop", loop}});
    if (forwarding_.audio) forwarding_.audio->playMusic(file, loop);
}
void RecordingPlatform::pauseMusic() {
    record("music", {{"op", std::string("pause")}});
    if (forwarding_.audio) forwarding_.audio->pauseMusic();
}
void RecordingPlatform::resumeMusic() {
    record("music", {{"op", std::string("resume")}});
    if (forwarding_.audio) forwarding_.audio->resumeMusic();
}
void RecordingPlatform::stopMusic() {
    record("music", {{"op", std::string("stop")}});
    if (forwarding_.audio) forwarding_.audio->stopMusic();
}
void RecordingPlatform::playEffect(const std::string& file) {
    record("effect", {{"file", file}});
    if (forwarding_.audio) forwarding_.audio->playEffect(file);
}
void RecordingPlatform::stopAllEffects() {
    record("effects", {{"op", std::string("stop")}});
    if (forwarding_.audio) forwarding_.audio->stopAllEffects();
}
void RecordingPlatform::pauseAllEffects() {
    record("effects", {{"op", std::string("pause")}});
    if (forwarding_.audio) forwarding_.audio->pauseAllEffects();
}
void RecordingPlatform::resumeAllEffects() {
    record("effects", {{"op", std::string("resume")}});
    if (forwarding_.audio) forwarding_.audio->resumeAllEffects();
}

void RecordingPlatform::setInteger(const std::string& key, int value) {
    stored_[key] = value;
    record("store", {{"op", std::string("set")}, {"key", key}, {"value", static_cast<long long>(value)}});
    if (forwarding_.store) forwarding_.store->setInteger(key, value);
}

int RecordingPlatform::getInteger(const std::string& key) {
    if (forwarding_.store) return forwarding_.store->getInteger(key);
    auto it = stored_.find(key);
    return it == stored_.end() ? 0 : it->second;
}

void RecordingPlatform::flush() {
    record("store", {{"op", std::string("flush")}});
    if (forwarding_.store) forwarding_.store->flush();
}

}  // namespace engine
