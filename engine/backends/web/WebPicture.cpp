#include "engine/backends/web/WebPicture.h"

#include <emscripten.h>

// The page's picture `name` into the bound texture: 1 with its size in `size`, 0 when the
// page has not decoded it (yet), -1 when the browser could not decode it (why in `why`,
// `whySize` bytes at most). In js/picture.js.
extern "C" int sleuth_upload_page_picture(const char* name, int* size, char* why, int whySize);

namespace engine {

namespace {

bool isWebp(std::string_view bytes) {
    return bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WEBP";
}

void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xff);
}

// Goes from the last byte down, so the first ends up lowest: 1f 03 gives 0x031f, 799. The caller
// makes sure the range lies inside `bytes`.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The canvas size of a WebP file's first chunk: VP8X (extended: alpha, metadata), VP8L
// (lossless) or "VP8 " (lossy), as the WebP container lays them out.
bool webpSize(std::string_view bytes, std::uint32_t& width, std::uint32_t& height) {
    // The furthest reads below end at byte 30 (27 + 3 and 28 + 2), so this one check covers every
    // branch.
    if (bytes.size() < kWebPictureHeaderBytes) return false;
    const std::string_view chunk = bytes.substr(12, 4);
    if (chunk == "VP8X") {
        // Stored as size minus one: 1f 03 00 is 799, a width of 800.
        width = littleEndian(bytes, 24, 3) + 1;
        height = littleEndian(bytes, 27, 3) + 1;
        return true;
    }
    if (chunk == "VP8L") {
        if (static_cast<unsigned char>(bytes[20]) != 0x2f) return false;
        const std::uint32_t bits = littleEndian(bytes, 21, 4);
        // Two 14-bit fields share these bits, width lowest, each again one less than the size.
        width = (bits & 0x3fff) + 1;
        height = ((bits >> 14) & 0x3fff) + 1;
        return true;
    }
    if (chunk == "VP8 ") {
        if (bytes.substr(23, 3) != std::string_view("\x9d\x01\x2a", 3)) return false;
        // Here the size is stored as it is, without the minus one, so zero can occur and is
        // refused below.
        width = littleEndian(bytes, 26, 2) & 0x3fff;
        height = littleEndian(bytes, 28, 2) & 0x3fff;
        return width > 0 && height > 0;
    }
    return false;
}

}  // namespace

PictureHeaderCheck checkWebPictureHeader(std::string_view bytes, const PictureLimits& limits) {
    if (!isWebp(bytes)) return checkPictureHeader(bytes, limits);
    std::uint32_t width = 0, height = 0;
    if (!webpSize(bytes, width, height)) {
        PictureHeaderCheck check;
        check.problem = "is not a WebP file that we read";
        return check;
    }
    // The size held to the limits as a PNG header giving it would be.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\0\0\0\0\0", kPictureHeaderBytes);
    putBigEndian(png, 16, width);
    putBigEndian(png, 20, height);
    return checkPictureHeader(png, limits);
}

bool uploadPagePicture(const std::string& file, int& width, int& height, std::string& problem) {
    int size[2] = {0, 0};
    char why[200] = {};
    const int uploaded = sleuth_upload_page_picture(file.c_str(), size, why, static_cast<int>(sizeof(why)));
    if (uploaded > 0) {
        width = size[0];
        height = size[1];
        return true;
    }
    // Not decoded yet: the page decodes ahead of every use it can foresee; one it could not
    // draws as the placeholder until the picture is let go (the next screen change).
    problem = uploaded == 0 ? "does not decode yet (the page has not decoded it)" : "does not decode (" + std::string(why) + ")";
    return false;
}

}  // namespace engine

// The loader asks, before the browser decodes a picture, whether its header (the first
// `count` bytes at `bytes`) is within the limits every renderer applies, lowered to the
// context's largest texture side: 1 if so, 0 if not (not decoded then: the game draws a
// placeholder and logs why, from the same check, when it first draws it).
extern "C" EMSCRIPTEN_KEEPALIVE int sleuth_picture_header_fits(const char* bytes, int count, int largestTexture) {
    const engine::PictureLimits limits = engine::PictureLimits{}.tighterSides(largestTexture, largestTexture);
    return engine::checkWebPictureHeader(std::string_view(bytes, static_cast<std::size_t>(count)), limits).problem.empty() ? 1 : 0;
}
