#pragma once

#include <cstring>
#include <functional>
#include <string>

namespace engine {

// Names one timed operation of a node: either a plain name or a member-function pointer,
// so that `scheduleOnce(&Screen::newGame, 0.3)` and a later request of the same method
// refer to the same pending call.
class TimerKey {
public:
    TimerKey(const char* name) : bytes_(std::string("n") + name) {}
    TimerKey(const std::string& name) : bytes_("n" + name) {}

    template <class T, class Method>
    static TimerKey method(Method T::*pointer) {
        TimerKey key;
        key.bytes_.assign("m");
        char raw[sizeof(pointer)];
        std::memcpy(raw, &pointer, sizeof(pointer));
        key.bytes_.append(raw, sizeof(raw));
        return key;
    }

    bool operator==(const TimerKey& o) const { return bytes_ == o.bytes_; }
    bool operator!=(const TimerKey& o) const { return bytes_ != o.bytes_; }
    std::size_t hash() const { return std::hash<std::string>()(bytes_); }

private:
    TimerKey() = default;
    std::string bytes_;
};

}  // namespace engine
