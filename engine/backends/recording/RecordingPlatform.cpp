/*
 * Calls made on the platform are turned into timed records and then handed on to the wrapped
 * platform. The audio and store calls arrive here too, because audio() and store() return this
 * same object. They all meet in record(), which stamps the current time, feeds the sink and, while
 * keeping is on, appends to the list that recordsOf() searches. Store calls go to the replacement
 * store when one is set.
 */
#include "engine/backends/recording/RecordingPlatform.h"

#include "engine/log/JsonWriter.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Whole numbers below 1e15 keep one decimal, so 3 gives "3.0" and still reads as a double. Others
// get six significant digits: 0.1234567 gives "0.123457" and 1e15 gives "1e+15". Infinities and
// NaN fail the first test and take the second format too.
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

// The first field of that name wins. The pointer reaches into `fields`, so it holds only while the
// record lives and its fields are unchanged.
const PlatformRecord::Value* PlatformRecord::find(const std::string& name) const {
    for (const Field& field : fields) {
        if (field.name == name) return &field.value;
    }
    return nullptr;
}

// An absent field and an empty string look the same here; find() tells them apart.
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

RecordingPlatform::RecordingPlatform(Platform& inner) : inner_(inner) {
    inner_.setReportListener([this](const std::string& line) { record("log", {{"text", line}}); });
}

// The listener holds `this`, so it must be gone before this object is.
RecordingPlatform::~RecordingPlatform() { inner_.setReportListener(nullptr); }

std::vector<PlatformRecord> RecordingPlatform::recordsOf(const std::string& ev, const std::string& op) const {
    std::vector<PlatformRecord> found;
    for (const PlatformRecord& record : records_) {
        // A record without an `op` field has the text "" and so matches only when no op is asked
        // for: recordsOf("effect", "play") finds nothing, as effects are recorded with their file
        // alone.
        if (record.ev == ev && (op.empty() || record.text("op") == op)) found.push_back(record);
    }
    return found;
}

void RecordingPlatform::setRecordSink(std::function<void(const PlatformRecord&)> sink, bool keep) {
    sink_ = std::move(sink);
    keepRecords_ = keep;
    // Records made before there was a sink (what the wrapped platform reported while it
    // started, such as a damaged store file) reach it too, in order.
    if (sink_) {
        // This must come before the clearing below, or the early records would be lost. With
        // `keep` true they stay, so a sink set later receives them again.
        for (const PlatformRecord& made : records_) sink_(made);
    }
    if (!keepRecords_) records_.clear();
}

void RecordingPlatform::record(std::string ev, std::vector<PlatformRecord::Field> fields) {
    PlatformRecord made{time_, std::move(ev), std::move(fields)};
    // The sink comes first because the next line moves the record away.
    if (sink_) sink_(made);
    if (keepRecords_) records_.push_back(std::move(made));
}

void RecordingPlatform::log(const std::string& line) {
    // Recorded before it is passed on, as in the other calls, so a problem the inner platform
    // reports while handling the call follows it in the trace.
    record("log", {{"text", line}});
    inner_.log(line);
}

void RecordingPlatform::openUrl(const std::string& url) {
    record("openurl", {{"url", url}});
    inner_.openUrl(url);
}

void RecordingPlatform::engineEvent(const EngineEvent& event) {
    switch (event.kind) {
        case EngineEvent::Kind::SceneEntered:
            record("scene", {{"name", event.name}, {"transition", event.transition}});
            break;
        // The explicit std::string matters: under older std::variant rules a bare literal converts
        // to bool, and the op would be written as true.
        case EngineEvent::Kind::DirectorPaused: record("director", {{"op", std::string("pause")}}); break;
        case EngineEvent::Kind::DirectorResumed: record("director", {{"op", std::string("resume")}}); break;
        case EngineEvent::Kind::DirectorEnded: record("director", {{"op", std::string("end")}}); break;
        case EngineEvent::Kind::Notification: record("notify", {{"name", event.name}}); break;
    }
    inner_.engineEvent(event);
}

void RecordingPlatform::playMusic(const std::string& file, bool loop) {
    record("music", {{"op", std::string("play")}, {"file", file}, {"loop", loop}});
    inner_.audio().playMusic(file, loop);
}
void RecordingPlatform::pauseMusic() {
    record("music", {{"op", std::string("pause")}});
    inner_.audio().pauseMusic();
}
void RecordingPlatform::resumeMusic() {
    record("music", {{"op", std::string("resume")}});
    inner_.audio().resumeMusic();
}
void RecordingPlatform::stopMusic() {
    record("music", {{"op", std::string("stop")}});
    inner_.audio().stopMusic();
}
void RecordingPlatform::playEffect(const std::string& file) {
    record("effect", {{"file", file}});
    inner_.audio().playEffect(file);
}
void RecordingPlatform::stopAllEffects() {
    record("effects", {{"op", std::string("stop")}});
    inner_.audio().stopAllEffects();
}
void RecordingPlatform::pauseAllEffects() {
    record("effects", {{"op", std::string("pause")}});
    inner_.audio().pauseAllEffects();
}
void RecordingPlatform::resumeAllEffects() {
    record("effects", {{"op", std::string("resume")}});
    inner_.audio().resumeAllEffects();
}

void RecordingPlatform::setInteger(const std::string& key, int value) {
    // A plain int converts equally well to long long, double and bool, so the cast picks the
    // alternative.
    record("store", {{"op", std::string("set")}, {"key", key}, {"value", static_cast<long long>(value)}});
    innerStore().setInteger(key, value);
}

// Reads leave no record; they come from the same store that setInteger() writes to.
int RecordingPlatform::getInteger(const std::string& key) {
    return innerStore().getInteger(key);
}

void RecordingPlatform::flush() {
    record("store", {{"op", std::string("flush")}});
    innerStore().flush();
}

}  // namespace engine
