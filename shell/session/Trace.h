#pragma once

// The session trace: JSON Lines, one event a line, `{"t": seconds, "ev": kind, ...}`.

#include <cstdio>
#include <string>
#include <utility>

namespace engine {
class Director;
}

namespace sleuth {

// The file of lines a session writes as it runs: the trace, and a recording (ScriptRecorder).
class Trace {
public:
    // `what` names the file in messages: "the trace file ...". `lineByLine`: each line is
    // handed to the file as it is written (else lines are buffered until a flush).
    explicit Trace(std::string what = "trace", bool lineByLine = false)
        : lineByLine_(lineByLine), what_(std::move(what)) {}
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // "-" writes to standard output; on failure returns false with the reason in `error`. A
    // FIFO or pipe is opened only when a program reads it: one that none reads is refused at
    // once, in plain words, instead of waiting for a reader.
    bool open(const std::string& path, std::string& error);
    // Writes into memory instead, for a program without files (the page's): memoryText()
    // reads it back.
    bool openInMemory(std::string& error);
    bool isOpen() const { return out_ != nullptr; }
    // What a trace opened in memory holds, as of its last flush; empty for any other.
    std::string memoryText() const { return memory_ ? std::string(memory_, memorySize_) : std::string(); }
    // Lines are buffered; the first write that fails is remembered and the rest are dropped.
    void write(const std::string& line);
    // Hands what is buffered to the file, for a reader that follows the trace as it grows.
    void flush();
    // True once a write has failed; `failure()` then says which file and why.
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    // Writes out the rest and closes the file; false with the reason when anything written
    // since the start did not reach it.
    bool finish(std::string& error);

private:
    void checkWritten();
    // Remembers the failure that errno names.
    void fail();

    std::FILE* out_ = nullptr;
    char* memory_ = nullptr;  // open_memstream's buffer, for a trace in memory
    std::size_t memorySize_ = 0;
    bool ownsFile_ = false;
    bool lineByLine_ = false;
    std::string what_;
    std::string path_;
    std::string failure_;
};

// The `tree` line: every node of the running scene in drawing order, and the screen's state.
std::string treeLine(double seconds, engine::Director& director);

}  // namespace sleuth
