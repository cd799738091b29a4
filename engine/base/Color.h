#pragma once

#include <cstdint>

namespace engine {

// A colour as three bytes, red, green, blue, each 0..255.
struct Color3 {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr bool operator==(Color3 o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(Color3 o) const { return !(*this == o); }
};

// A colour with alpha, each channel 0..1.
struct Color4 {
    float r = 1, g = 1, b = 1, a = 1;
};

}  // namespace engine
