#include "engine/backends/shared/AssetFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::string systemReason(int error) { return std::strerror(error); }

// Closes the descriptor however the read ends.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    ~OpenFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

AssetFileRead failed(std::string problem) {
    AssetFileRead read;
    read.problem = std::move(problem);
    return read;
}

// Opens `path` for reading if it is a regular file; otherwise says why not.
std::string openRegularFile(const std::string& path, int& descriptor, struct stat& status) {
    // Non-blocking, so that a FIFO opens at once (and is then refused) instead of waiting
    // for a writer; a regular file reads the same either way.
    descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return "is missing";
        return "cannot be opened (" + systemReason(error) + ")";
    }
    // Asked of the opened file, so the answer holds for what is read.
    if (::fstat(descriptor, &status) != 0) return "cannot be read (" + systemReason(errno) + ")";
    if (S_ISDIR(status.st_mode)) return "is a directory";
    if (!S_ISREG(status.st_mode)) return "is not a regular file";
    return "";
}

// Reads at most `count` bytes; with `whole`, a file longer than that is refused instead.
AssetFileRead readFile(const std::string& path, std::size_t count, bool whole) {
    int descriptor = -1;
    struct stat status {};
    std::string problem = openRegularFile(path, descriptor, status);
    const OpenFile file(descriptor);
    if (!problem.empty()) return failed(std::move(problem));
    const std::string tooLong = assetTooLargeProblem(count);
    if (whole && static_cast<unsigned long long>(status.st_size) > count) return failed(tooLong);

    std::string bytes;
    char buffer[16384];
    // A whole read asks for one byte more, to see a file that grew past the limit.
    const std::size_t wanted = whole ? count + 1 : count;
    while (bytes.size() < wanted) {
        const std::size_t chunk = std::min(sizeof buffer, wanted - bytes.size());
        const ssize_t got = ::read(file.get(), buffer, chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            return failed("cannot be read (" + systemReason(errno) + ")");
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    if (whole && bytes.size() > count) return failed(tooLong);
    AssetFileRead read;
    read.bytes = std::move(bytes);
    return read;
}

}  // namespace

std::string assetFileProblem(const std::string& path) {
    int descriptor = -1;
    struct stat status {};
    std::string problem = openRegularFile(path, descriptor, status);
    const OpenFile file(descriptor);
    return problem;
}

std::string assetNameProblem(const std::string& name) {
    const char* const leaves = "is refused: the name leaves the asset folder";
    if (name.empty() || name.front() == '/') return leaves;
    // Only a whole ".." part climbs out: "a..b.png" is a name like any other.
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = name.find('/', start);
        if (name.compare(start, end == std::string::npos ? std::string::npos : end - start, "..") == 0) return leaves;
        if (end == std::string::npos) return "";
        start = end + 1;
    }
}

std::string assetTooLargeProblem(std::size_t count) {
    return "is more than " + std::to_string(count) + " bytes, larger than an asset may be";
}

AssetFileRead readAssetFile(const std::string& path) { return readFile(path, kMostAssetBytes, true); }

AssetFileRead readAssetFileStart(const std::string& path, std::size_t count) { return readFile(path, count, false); }

AssetFileRead readNamedAssetFile(const std::string& folder, const std::string& name, std::size_t count) {
    AssetFileRead read;
    if (folder.empty()) {
        read.problem = "is missing";
        return read;
    }
    read.problem = assetNameProblem(name);
    if (!read.problem.empty()) return read;
    const std::string path = folder + "/" + name;
    return count == 0 ? readAssetFile(path) : readAssetFileStart(path, count);
}

}  // namespace engine
