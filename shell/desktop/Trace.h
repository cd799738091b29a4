#pragma once

// The session trace: JSON Lines, one event a line, `{"t": seconds, "ev": kind, ...}`.

#include <cstdio>
#include <string>

namespace engine {
class Director;
}

namespace sleuth {

class Trace {
public:
    Trace() = default;
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // "-" writes to standard output; on failure returns false with the reason in `error`.
    bool open(const std::string& path, std::string& error);
    bool isOpen() const { return out_ != nullptr; }
    void write(const std::string& line);

private:
    std::FILE* out_ = nullptr;
    bool ownsFile_ = false;
};

// The `tree` line: every node of the running scene in drawing order, and the screen's state.
std::string treeLine(double seconds, engine::Director& director);

}  // namespace sleuth
