#include "engine/backends/file/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>
#include <vector>

namespace engine::wholefile {
namespace {

// Symbolic links followed before giving up, as the kernel does.
constexpr int kMostLinks = 40;
constexpr const char* kTemporaryInfix = ".sleuth-writing-";

// The temporary file of one write: closed and removed on every way out, unless it has been
// renamed into place.
class Temporary {
public:
    explicit Temporary(const std::string& target) : name_(temporaryPattern(target)) {
        descriptor_ = ::mkostemp(name_.data(), O_CLOEXEC);
        if (descriptor_ < 0) name_.clear();
    }
    ~Temporary() {
        if (descriptor_ >= 0) ::close(descriptor_);
        if (!name_.empty()) ::unlink(name_.c_str());
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    int descriptor() const { return descriptor_; }
    const std::string& name() const { return name_; }
    // Closes the file; returns false (errno set) when the close reports an error.
    bool close() { return ::close(std::exchange(descriptor_, -1)) == 0; }
    void keep() { name_.clear(); }

private:
    std::string name_;
    int descriptor_ = -1;
};

}  // namespace

std::string errorText(int error) { return std::generic_category().message(error); }

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string joined(std::string folder, const std::string& rest) {
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder + "/" + rest;
}

std::string followLinks(std::string path) {
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::vector<char> target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 2);
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return path;
        const std::string next(target.data(), static_cast<std::size_t>(length));
        path = next.front() == '/' ? next : joined(folderOf(path), next);
    }
    return path;
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

bool writeAll(int file, const char* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = ::write(file, bytes + done, size - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) {
            // No progress and no error: give up rather than spin.
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

int openForReading(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
}

std::string temporaryPattern(const std::string& target) {
    return joined(folderOf(target), "." + nameOf(target) + kTemporaryInfix + std::string(kTemporaryRandomPart, 'X'));
}

bool isTemporaryOf(const std::string& entry, const std::string& name) {
    const std::string prefix = "." + name + kTemporaryInfix;
    if (entry.size() != prefix.size() + kTemporaryRandomPart || entry.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    for (std::size_t i = prefix.size(); i < entry.size(); ++i) {
        const char c = entry[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

Replaced replaceWhole(const std::string& target, std::string_view bytes, mode_t permissions, int folderDescriptor,
                      const std::function<void(Step)>& step) {
    Replaced outcome;
    // `error` is taken from errno at the failing call, before building text can touch it.
    const auto failed = [&outcome](int error, const std::string& what) {
        outcome.failure = what + ": " + errorText(error);
        return outcome;
    };
    const auto reached = [&step](Step reachedStep) {
        if (step) step(reachedStep);
    };
    const std::string folder = folderOf(target);
    Temporary temporary(target);
    if (temporary.descriptor() < 0) return failed(errno, "creating a temporary file in " + folder);
    // mkstemp makes the file 0600, which suits a player's private data; other permissions
    // are given before a byte is written.
    if (permissions != 0600 && ::fchmod(temporary.descriptor(), permissions) != 0) {
        return failed(errno, "giving " + temporary.name() + " the file's permissions");
    }
    reached(Step::TemporaryCreated);
    const std::size_t half = bytes.size() / 2;
    bool written = writeAll(temporary.descriptor(), bytes.data(), half);
    if (written) {
        reached(Step::HalfWritten);
        written = writeAll(temporary.descriptor(), bytes.data() + half, bytes.size() - half);
    }
    if (!written) return failed(errno, "writing " + temporary.name());
    if (::fsync(temporary.descriptor()) != 0) return failed(errno, "syncing " + temporary.name());
    if (!temporary.close()) return failed(errno, "closing " + temporary.name());
    reached(Step::TemporaryComplete);
    if (::rename(temporary.name().c_str(), target.c_str()) != 0) return failed(errno, "renaming " + temporary.name());
    temporary.keep();
    reached(Step::Renamed);
    outcome.replaced = true;

    // The rename is only durable once the folder's entry is on disk too.
    int opened = -1;
    if (folderDescriptor < 0) {
        opened = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folderDescriptor = opened;
    }
    if (folderDescriptor >= 0 && ::fsync(folderDescriptor) != 0) failed(errno, "syncing the folder " + folder);
    if (opened >= 0) ::close(opened);
    return outcome;
}

bool writeOutputFile(const std::string& path, std::string_view bytes, std::string& error) {
    const std::string target = followLinks(path);
    struct stat there {};
    const bool exists = ::stat(target.c_str(), &there) == 0;
    if (exists && !S_ISREG(there.st_mode)) {
        // A device (/dev/null, /dev/full) or a FIFO cannot be replaced: it is written in place.
        // Opened without blocking, so that a FIFO nobody reads is refused instead of waiting
        // for ever.
        const int file = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (file < 0) {
            error = errno == ENXIO && S_ISFIFO(there.st_mode) ? "it is a FIFO that no program reads"
                                                              : errorText(errno);
            return false;
        }
        // A reader is there: its pace is the writer's, as for any pipe.
        const int flags = ::fcntl(file, F_GETFL);
        if (flags >= 0) ::fcntl(file, F_SETFL, flags & ~O_NONBLOCK);
        const bool written = writeAll(file, bytes.data(), bytes.size());
        const int writeError = errno;
        const bool closed = ::close(file) == 0;
        if (written && closed) return true;
        error = errorText(!written ? writeError : errno);
        return false;
    }
    mode_t permissions = 0;
    if (exists) {
        permissions = there.st_mode & 0777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        permissions = 0666 & ~mask;
    }
    const Replaced replaced = replaceWhole(target, bytes, permissions);
    if (replaced.replaced) return true;
    // The reason alone, as the program has always said it.
    const std::size_t colon = replaced.failure.rfind(": ");
    error = colon == std::string::npos ? replaced.failure : replaced.failure.substr(colon + 2);
    return false;
}

}  // namespace engine::wholefile
