/*
 * Builds JSON text strictly by appending, so the order of calls is the order of the output.
 * Values, keys and opening brackets first pass through separate(), which picks the comma from a
 * stack holding one flag per open container. Callers must pair each begin with its end and call
 * key() before each value in an object.
 */
#include "engine/log/JsonWriter.h"

#include <cmath>
#include <cstdio>

namespace engine {

// For {"a": 1, "b": 2}, key a clears the container's flag, 1 only uses up afterKey_, and key b
// finds the flag cleared and writes the comma.
void JsonWriter::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) text_ += ", ";
        first_.back() = false;
    }
}

JsonWriter& JsonWriter::beginObject() {
    separate();
    text_ += '{';
    // Pushed after separate(), which must settle the comma in the parent container first.
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    // Needs an open container: pop_back() on an empty vector is undefined.
    first_.pop_back();
    text_ += '}';
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    separate();
    text_ += '[';
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    first_.pop_back();
    text_ += ']';
    return *this;
}

JsonWriter& JsonWriter::key(const std::string& name) {
    separate();
    appendString(name);
    text_ += ": ";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(const std::string& text) {
    separate();
    appendString(text);
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    separate();
    text_ += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::value(long long number) {
    separate();
    text_ += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(double number) {
    separate();
    if (!std::isfinite(number)) {
        text_ += "null";  // JSON has no infinity; no engine value should be one
        return *this;
    }
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%.9g", number);
    text_ += buffer;
    return *this;
}

JsonWriter& JsonWriter::fixed(double number, int decimals) {
    separate();
    char buffer[48];
    std::snprintf(buffer, sizeof(buffer), "%.*f", decimals, number);
    text_ += buffer;
    return *this;
}

void JsonWriter::appendString(const std::string& text) {
    text_ += '"';
    // Unsigned, so UTF-8 bytes from 0x80 up are copied unchanged; as negative chars they would
    // pass the < 0x20 test.
    for (unsigned char c : text) {
        switch (c) {
            case '"': text_ += "\\\""; break;
            case '\\': text_ += "\\\\"; break;
            case '\n': text_ += "\\n"; break;
            case '\r': text_ += "\\r"; break;
            case '\t': text_ += "\\t"; break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof(escaped), "\\u%04x", c);
                    text_ += escaped;
                } else {
                    text_ += static_cast<char>(c);
                }
        }
    }
    text_ += '"';
}

}  // namespace engine
