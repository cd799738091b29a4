#pragma once

#include <string>

namespace art {

// Renders an SVG document into a PNG file of `width` x `height` pixels (librsvg onto a
// cairo image surface). False with the reason in `error` when it fails.
bool renderPng(const std::string& svg, int width, int height, const std::string& path, std::string& error);

}  // namespace art
