/*
 * Tells WebP from other data by its first bytes and sends each picture down its own path, once for
 * the size check and once for decoding. A WebP size is read straight from the first chunk and
 * written into a made-up PNG header, so both kinds meet the same limits in checkPictureHeader.
 * Decoding returns RGBA pixels whose deleter remembers which library allocated them. Decoding
 * applies no limits of its own, so the header check has to come first.
 */
#include "engine/backends/web/WebPicture.h"

#include <webp/decode.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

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

void DecodedPixelsFree::operator()(std::uint8_t* pixels) const {
    if (webp) WebPFree(pixels);
    else stbi_image_free(pixels);
}

DecodedPicture decodeWebPicture(std::string_view bytes) {
    DecodedPicture picture;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (isWebp(bytes)) {
        picture.rgba = {WebPDecodeRGBA(data, bytes.size(), &picture.width, &picture.height), DecodedPixelsFree{true}};
        if (!picture.rgba) picture.problem = "damaged WebP data";
        return picture;
    }
    int channels = 0;
    // The last argument asks for four channels whatever the file has; `channels` only receives the
    // file's own count.
    picture.rgba = {stbi_load_from_memory(data, static_cast<int>(bytes.size()), &picture.width, &picture.height, &channels, 4),
                    DecodedPixelsFree{false}};
    if (!picture.rgba) picture.problem = stbi_failure_reason();
    return picture;
}

}  // namespace engine
