/*
 * Sizes a PNG from its first 24 bytes alone, so that a caller can turn a picture down before
 * decoding it. The check goes from the cheapest doubt to the last: length, signature, IHDR chunk,
 * a size PNG allows, then the limits. It starts out as "not a PNG" and each failed step returns at
 * once, so the verdict changes only when a later step has grounds for it.
 */
#include "engine/picture/PictureHeader.h"

#include <algorithm>

namespace engine {
namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// IHDR holds width, height, bit depth, colour type, compression, filter and interlace.
constexpr std::uint32_t kIhdrLength = 13;
// PNG keeps every four-byte number below 2^31.
constexpr std::uint32_t kLargestPngNumber = 0x7fffffff;

// The cast to unsigned char keeps a byte of 0x80 or above from spreading its sign over the higher
// bits. Bytes 00 00 04 00 give 1024. The caller makes sure that four bytes exist from `at`.
std::uint32_t bigEndianWord(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

// Sides only go down: a renderer's 2048 turns 4096 into 2048, while 8192 leaves it at 4096. Zero
// or less leaves that side alone, and mostPixels stays as it was.
PictureLimits PictureLimits::tighterSides(int rendererWidth, int rendererHeight) const {
    PictureLimits tighter = *this;
    if (rendererWidth > 0) tighter.largestWidth = std::min(largestWidth, static_cast<std::uint32_t>(rendererWidth));
    if (rendererHeight > 0)
        tighter.largestHeight = std::min(largestHeight, static_cast<std::uint32_t>(rendererHeight));
    return tighter;
}

PictureHeaderCheck checkPictureHeader(std::string_view bytes, const PictureLimits& limits) {
    PictureHeaderCheck check;
    check.problem = "is not a PNG file";
    // Must come first: the reads below reach up to byte 23 without checking again.
    if (bytes.size() < kPictureHeaderBytes) return check;
    for (std::size_t i = 0; i < sizeof kPngSignature; ++i) {
        if (static_cast<unsigned char>(bytes[i]) != kPngSignature[i]) return check;
    }
    if (bigEndianWord(bytes, 8) != kIhdrLength || bytes.substr(12, 4) != "IHDR") return check;
    const std::uint32_t width = bigEndianWord(bytes, 16);
    const std::uint32_t height = bigEndianWord(bytes, 20);
    if (width == 0 || height == 0 || width > kLargestPngNumber || height > kLargestPngNumber) {
        check.problem = "is not a PNG file: its header gives a size of " + std::to_string(width) + " x " +
                        std::to_string(height) + " pixels";
        return check;
    }

    check.size = {width, height};
    // Widened before multiplying, as 65536 x 65536 would wrap to 0 in 32 bits and pass the pixel
    // limit.
    const std::uint64_t pixels = std::uint64_t{width} * height;
    if (width > limits.largestWidth || height > limits.largestHeight || pixels > limits.mostPixels) {
        check.verdict = PictureHeaderCheck::Verdict::TooLarge;
        check.problem = "is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, larger than we load (at most " +
                        std::to_string(limits.largestWidth) + " wide, " + std::to_string(limits.largestHeight) +
                        " high and " + std::to_string(limits.mostPixels) + " pixels)";
        return check;
    }
    check.verdict = PictureHeaderCheck::Verdict::Fits;
    check.problem.clear();
    return check;
}

}  // namespace engine
