#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

// Renders an SVG document into a PNG file of `width` x `height` pixels (librsvg onto a
// cairo image surface). False with the reason in `error` when it fails.
bool renderPng(const std::string& svg, int width, int height, const std::string& path, std::string& error);

// The same rendering into memory: `width` x `height` pixels, row by row, each 0xAARRGGBB
// with the colour premultiplied by its alpha (cairo's own layout).
bool renderPixels(const std::string& svg, int width, int height, std::vector<std::uint32_t>& pixels, std::string& error);

}  // namespace art
