#pragma once

// The page's pictures: PNG, as the desktop reads them, or WebP, which the pack step serves
// in their place under the same names (shell/web/pack.mjs). Each kind is told by its first
// bytes, never by the name.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/picture/PictureHeader.h"

namespace engine {

// The bytes at the start of a file that checkWebPictureHeader reads: a WebP file's RIFF
// header, its first chunk's header and the VP8X canvas size (or a VP8 or VP8L frame's size).
constexpr std::size_t kWebPictureHeaderBytes = 30;

// As checkPictureHeader, for a PNG or a WebP header: the size it gives, held to `limits`.
PictureHeaderCheck checkWebPictureHeader(std::string_view bytes, const PictureLimits& limits);

// Frees decoded pixels with their decoder's own call.
struct DecodedPixelsFree {
    bool webp = false;
    void operator()(std::uint8_t* pixels) const;
};

struct DecodedPicture {
    std::unique_ptr<std::uint8_t, DecodedPixelsFree> rgba;  // straight-alpha RGBA rows, top row first; null if it failed
    int width = 0;
    int height = 0;
    std::string problem;  // why it did not decode, to follow "does not decode"
};

DecodedPicture decodeWebPicture(std::string_view bytes);

}  // namespace engine
