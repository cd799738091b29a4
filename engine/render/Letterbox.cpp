/*
 * Fits the surface by the smaller of the two axis ratios, and maps window points back through that
 * same placement.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool hasArea(Size size) { return size.width > 0.0f && size.height > 0.0f; }
}  // namespace

Letterbox fitSurface(Size surface, Size output) {
    if (!hasArea(surface) || !hasArea(output)) return {};
    Letterbox placement;
    // A surface of 320 by 480 on an output of 1080 by 1920 has ratios 3.375 and 4; the smaller
    // gives 1080 by 1620 and an offset of (0, 150).
    placement.scale = std::min(output.width / surface.width, output.height / surface.height);
    placement.offset = {std::floor((output.width - surface.width * placement.scale) * 0.5f),
                        std::floor((output.height - surface.height * placement.scale) * 0.5f)};
    return placement;
}

Vec2 windowToSurface(Vec2 windowPoint, Size window, Size output, Size surface) {
    if (!hasArea(window) || !hasArea(output)) return windowPoint;
    // From window units to output pixels: in a window 400 wide with an output 800 wide, x 100
    // becomes 200.
    const Vec2 outputPoint{windowPoint.x * output.width / window.width, windowPoint.y * output.height / window.height};
    return fitSurface(surface, output).toSurface(outputPoint);
}

}  // namespace engine
