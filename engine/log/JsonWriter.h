#pragma once

// Builds one JSON text, such as a trace line, by appending to a string.

#include <string>
#include <vector>

namespace engine {

class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // The next value's name, inside an object.
    JsonWriter& key(const std::string& name);

    JsonWriter& value(const std::string& text);
    JsonWriter& value(const char* text) { return value(std::string(text)); }
    JsonWriter& value(bool flag);
    JsonWriter& value(long long number);
    JsonWriter& value(int number) { return value(static_cast<long long>(number)); }
    // Up to 9 significant digits: enough to give a 32-bit float back exactly.
    JsonWriter& value(double number);
    // A number with a fixed count of decimals (times in the trace).
    JsonWriter& fixed(double number, int decimals);

    const std::string& text() const { return text_; }

private:
    void separate();
    void appendString(const std::string& text);

    std::string text_;
    std::vector<bool> first_;  // per open object or array: nothing written in it yet
    bool afterKey_ = false;
};

}  // namespace engine
