/*
 * Encodes a surface through a custom SDL stream whose callbacks reach a growing byte buffer by the
 * pointer in `data1`, and passes the bytes to `writeOutputFile` only once encoding has succeeded.
 */
#include "engine/backends/sdl/PngFile.h"

#include <SDL_image.h>

#include <cstring>
#include <string_view>
#include <vector>

#include "engine/backends/file/WholeFile.h"

namespace engine {

namespace {

// An SDL stream that appends what is written to a byte buffer and reads nothing back.
struct Buffer {
    std::vector<unsigned char> bytes;
    std::size_t at = 0;  // the position of the next write
};

Buffer& bufferOf(SDL_RWops* stream) { return *static_cast<Buffer*>(stream->hidden.unknown.data1); }

Sint64 sizeOf(SDL_RWops* stream) { return static_cast<Sint64>(bufferOf(stream).bytes.size()); }

// With 100 bytes held, offset -4 from the end gives 96. A target past the end is allowed; a
// negative one leaves the position unchanged.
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

// Overwrites after a seek back and grows only as needed: 4 bytes at position 8 of a 10-byte buffer
// make it 12. A gap left by seeking past the end is filled with zeros. The result counts items,
// not bytes.
std::size_t writeInto(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    Buffer& buffer = bufferOf(stream);
    const std::size_t length = size * count;
    if (buffer.at + length > buffer.bytes.size()) buffer.bytes.resize(buffer.at + length);
    std::memcpy(buffer.bytes.data() + buffer.at, data, length);
    buffer.at += length;
    return count;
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
    // The 1 asks the encoder to close the stream; `buffer` is a local here, so its bytes outlast
    // that.
    if (IMG_SavePNG_RW(picture, stream, 1) != 0) {
        error = std::string("the picture was not encoded: ") + IMG_GetError();
        return false;
    }

    // The length is passed explicitly because PNG data contains zero bytes, which would end a C
    // string early.
    return wholefile::writeOutputFile(
        path, std::string_view(reinterpret_cast<const char*>(buffer.bytes.data()), buffer.bytes.size()), error);
}

}  // namespace engine
