#include "engine/backends/sdl/PngFile.h"

#include <SDL_image.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace engine {

namespace {

// An SDL stream that appends what is written to a byte buffer and reads nothing back.
struct Buffer {
    std::vector<unsigned char> bytes;
    std::size_t at = 0;  // the position of the next write
};

Buffer& bufferOf(SDL_RWops* stream) { return *static_cast<Buffer*>(stream->hidden.unknown.data1); }

Sint64 sizeOf(SDL_RWops* stream) { return static_cast<Sint64>(bufferOf(stream).bytes.size()); }

Sint64 seekIn(SDL_RWops* stream, Sint64 offset, int whence) {
    Buffer& buffer = bufferOf(stream);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(buffer.at)
                                                : static_cast<Sint64>(buffer.bytes.size());
    const Sint64 target = base + offset;
    if (target < 0) return SDL_SetError("seek before the start of a PNG buffer");
    buffer.at = static_cast<std::size_t>(target);
    return target;
}

std::size_t readNothing(SDL_RWops*, void*, std::size_t, std::size_t) { return 0; }

std::size_t writeInto(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    Buffer& buffer = bufferOf(stream);
    const std::size_t length = size * count;
    if (buffer.at + length > buffer.bytes.size()) buffer.bytes.resize(buffer.at + length);
    std::memcpy(buffer.bytes.data() + buffer.at, data, length);
    buffer.at += length;
    return count;
}

// `path` with the symbolic links of its last part followed, so that writing replaces the
// file a link points to and keeps the link.
std::string followLinks(std::string path) {
    constexpr int kMostLinks = 40;  // as the kernel allows
    for (int hop = 0; hop < kMostLinks; ++hop) {
        std::error_code failure;
        if (!std::filesystem::is_symlink(path, failure)) return path;
        const std::filesystem::path target = std::filesystem::read_symlink(path, failure);
        if (failure) return path;
        path = target.is_absolute() ? target.string() : (std::filesystem::path(path).parent_path() / target).string();
    }
    return path;
}

bool writeAll(int file, const unsigned char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t count = ::write(file, bytes, size);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            if (count == 0) errno = EIO;
            return false;
        }
        bytes += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

// Writes straight into a file that is not a regular one (a device such as /dev/full, a
// FIFO): it cannot be replaced, and a partial write there leaves nothing on a disk.
bool writeInPlace(const std::string& path, const unsigned char* bytes, std::size_t size, std::string& error) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (file < 0) {
        error = std::strerror(errno);
        return false;
    }
    const bool written = writeAll(file, bytes, size);
    const int writeError = errno;
    const bool closed = ::close(file) == 0;
    if (written && closed) return true;
    error = std::strerror(!written ? writeError : errno);
    return false;
}

// The whole file or none of it: the bytes go to a temporary beside the file, which replaces
// the file once it is complete. A new file gets the permissions the user's umask gives; a
// file that is there keeps its own.
bool writeWholeFile(const std::string& path, const unsigned char* bytes, std::size_t size, std::string& error) {
    const std::string target = followLinks(path);
    struct stat there {};
    const bool exists = ::stat(target.c_str(), &there) == 0;
    if (exists && !S_ISREG(there.st_mode)) return writeInPlace(target, bytes, size, error);
    mode_t permissions = 0;
    if (exists) {
        permissions = there.st_mode & 0777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        permissions = 0666 & ~mask;
    }

    std::string temporary = target + ".tmp-XXXXXX";
    const int file = ::mkstemp(temporary.data());
    if (file < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool written = ::fchmod(file, permissions) == 0 && writeAll(file, bytes, size) && ::fsync(file) == 0;
    int reason = errno;
    if (::close(file) != 0 && written) {
        written = false;
        reason = errno;
    }
    if (written && ::rename(temporary.c_str(), target.c_str()) == 0) return true;
    if (written) reason = errno;
    ::unlink(temporary.c_str());
    error = std::strerror(reason != 0 ? reason : EIO);
    return false;
}

// The stream's shell belongs to SDL; the buffer stays with the caller.
int closeStream(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

}  // namespace

bool writePngFile(SDL_Surface* picture, const std::string& path, std::string& error) {
    Buffer buffer;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        error = SDL_GetError();
        return false;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->size = sizeOf;
    stream->seek = seekIn;
    stream->read = readNothing;
    stream->write = writeInto;
    stream->close = closeStream;
    stream->hidden.unknown.data1 = &buffer;
    if (IMG_SavePNG_RW(picture, stream, 1) != 0) {
        error = std::string("the picture was not encoded: ") + IMG_GetError();
        return false;
    }

    return writeWholeFile(path, buffer.bytes.data(), buffer.bytes.size(), error);
}

}  // namespace engine
