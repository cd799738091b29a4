// The file of lines a session writes as it runs (Trace.h): the trace, and a recording.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "Trace.h"

namespace sleuth {

Trace::~Trace() {
    std::string ignored;
    finish(ignored);
    std::free(memory_);
}

bool Trace::openInMemory(std::string& error) {
    path_ = "(in memory)";
    out_ = open_memstream(&memory_, &memorySize_);
    if (!out_) {
        error = "the " + what_ + " cannot be kept in memory: " + std::strerror(errno);
        return false;
    }
    ownsFile_ = true;
    return true;
}

bool Trace::open(const std::string& path, std::string& error) {
    path_ = path;
    if (path == "-") {
        out_ = stdout;
    } else {
        // Without waiting: a FIFO (or pipe) that no program reads would hold the open until
        // one does, for ever. One with its reader there opens at once, and is then written as
        // a file is, waiting for the reader as it reads.
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
        if (file < 0) {
            const int reason = errno;
            struct stat info {};
            if (reason == ENXIO && ::stat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode)) {
                error = "the " + what_ + " file \"" + path + "\" is a FIFO or pipe that no program reads: start its reader first";
            } else {
                error = "the " + what_ + " file \"" + path + "\" does not open: " + std::strerror(reason);
            }
            return false;
        }
        const int flags = ::fcntl(file, F_GETFL);
        if (flags >= 0) ::fcntl(file, F_SETFL, flags & ~O_NONBLOCK);
        out_ = ::fdopen(file, "w");
        if (!out_) {
            error = "the " + what_ + " file \"" + path + "\" does not open: " + std::strerror(errno);
            ::close(file);
            return false;
        }
        ownsFile_ = true;
    }
    // Each line handed to the file as it is written, whole: a run that is killed or stuck
    // leaves every line up to there, and none cut short.
    if (lineByLine_) std::setvbuf(out_, nullptr, _IOLBF, 0);
    return true;
}

void Trace::checkWritten() {
    if (!failed() && std::ferror(out_)) fail();
}

void Trace::fail() {
    const std::string where =
        path_ == "-" ? "the " + what_ + " on standard output" : "the " + what_ + " file \"" + path_ + "\"";
    failure_ = where + " was not written: " + std::strerror(errno != 0 ? errno : EIO);
}

void Trace::write(const std::string& line) {
    if (!out_ || failed()) return;
    errno = 0;
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fputc('\n', out_);
    checkWritten();
}

void Trace::flush() {
    if (!out_ || failed()) return;
    errno = 0;
    std::fflush(out_);
    checkWritten();
}

bool Trace::finish(std::string& error) {
    if (out_) flush();
    if (out_ && ownsFile_) {
        errno = 0;
        // A file system may report a lost write only when the file is closed.
        if (std::fclose(out_) != 0 && !failed()) fail();
    }
    out_ = nullptr;
    ownsFile_ = false;
    if (failed()) error = failure_;
    return !failed();
}

}  // namespace sleuth
