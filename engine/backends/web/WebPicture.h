#pragma once

// The page's pictures: PNG, as the desktop reads them, or WebP, which the pack step serves
// in their place under the same names (shell/web/pack.mjs). Each kind is told by its first
// bytes, never by the name. The program decodes neither: the page's browser does
// (shell/web/files.js decodes each picture that arrives, once its header is within the
// limits, into an ImageBitmap), and the texture is uploaded from the decoded bitmap.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/picture/PictureHeader.h"

namespace engine {

// The bytes at the start of a file that checkWebPictureHeader reads: a WebP file's RIFF
// header, its first chunk's header and the VP8X canvas size (or a VP8 or VP8L frame's size).
constexpr std::size_t kWebPictureHeaderBytes = 30;

// As checkPictureHeader, for a PNG or a WebP header: the size it gives, held to `limits`.
PictureHeaderCheck checkWebPictureHeader(std::string_view bytes, const PictureLimits& limits);

// Uploads the page's decoded picture `file` into the texture bound to TEXTURE_2D of the
// current context, straight alpha, no colour conversion. True with its size; false with why
// not, to follow the file's name ("does not decode (...)").
bool uploadPagePicture(const std::string& file, int& width, int& height, std::string& problem);

}  // namespace engine
