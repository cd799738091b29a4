#pragma once

// What a picture file's header says about it, read before anything decodes it.
//
// Decoding allocates the whole picture first, at the size its header claims: a file of a
// few bytes can claim 30000 x 30000 pixels and cost gigabytes before its missing data is
// noticed, and a picture larger than a renderer's textures breaks the renderer. So every
// picture is sized from its header and refused, as a placeholder, when it is over the limits.
//
// The game's pictures are PNG files; only PNG is read. Standard library only: no SDL.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Pixels.
struct PictureDimensions {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// How large a picture may be. The defaults bound what we load on every renderer. The
// largest pictures we draw are full-screen backgrounds of 1024 x 768; 4096 a side keeps room
// for four times that in each direction, is within what any renderer we target holds, and
// 4096 x 4096 pixels are 64 MiB once decoded (4 bytes a pixel), which a decode and its
// texture copy can afford. A renderer that holds less lowers the sides (see tighterSides).
struct PictureLimits {
    static constexpr std::uint32_t kLargestSide = 4096;
    static constexpr std::uint64_t kMostPixels = std::uint64_t{4096} * 4096;

    std::uint32_t largestWidth = kLargestSide;
    std::uint32_t largestHeight = kLargestSide;
    std::uint64_t mostPixels = kMostPixels;

    // These limits lowered to a renderer's largest texture; 0 stands for "no limit given".
    PictureLimits tighterSides(int rendererWidth, int rendererHeight) const;
};

// The bytes at the start of a file that the header check reads: the PNG signature, the
// IHDR chunk's length and type, then width and height.
constexpr std::size_t kPictureHeaderBytes = 24;

struct PictureHeaderCheck {
    enum class Verdict {
        Fits,      // a PNG header within the limits: decode it
        NotPng,    // no PNG signature and IHDR chunk, or a width or height PNG does not allow
        TooLarge,  // a PNG over the limits: do not decode it
    };
    Verdict verdict = Verdict::NotPng;
    PictureDimensions size;  // as the header says (zero for NotPng)
    // Empty when it fits; otherwise what is wrong, to follow the file's name in a log line,
    // e.g. `is 30000 x 30000 pixels, larger than we load (at most 4096 wide, 4096 high and
    // 16777216 pixels)`.
    std::string problem;

    bool fits() const { return verdict == Verdict::Fits; }
};

// Checks the first bytes of a file (at least kPictureHeaderBytes of them for a PNG; more
// are ignored) against `limits`.
PictureHeaderCheck checkPictureHeader(std::string_view bytes, const PictureLimits& limits = PictureLimits{});

}  // namespace engine
