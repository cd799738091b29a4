/*
 * Plain calculations the texture cache builds on: the placeholder's pixels, and the rounding that
 * lets nearly equal text sizes and scales share one texture.
 */
#include "engine/backends/shared/TextureCache.h"

namespace engine {

std::vector<std::uint8_t> placeholderPixels() {
    constexpr int kFrame = 4;  // pixels of the dark frame
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kPlaceholderSize) * kPlaceholderSize * 4);
    for (int y = 0; y < kPlaceholderSize; ++y) {
        for (int x = 0; x < kPlaceholderSize; ++x) {
            // Coordinates 0 to 3 and 60 to 63 are frame, leaving 56 x 56 magenta pixels inside.
            const bool frame =
                x < kFrame || y < kFrame || x >= kPlaceholderSize - kFrame || y >= kPlaceholderSize - kFrame;
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * kPlaceholderSize + x) * 4];
            p[0] = frame ? 60 : 255;
            p[1] = 0;
            p[2] = frame ? 60 : 255;
            p[3] = 255;
        }
    }
    return pixels;
}

// Halves round away from zero: 12.5 gives 13, while 0.3 rounds to 0 and is raised to 1.
int textPixels(float fontSize) { return std::max(1, static_cast<int>(std::lround(fontSize))); }

float textRasterScale(double shown) {
    constexpr float kSteps[] = {1.0f, 1.5f, 2.0f, 3.0f, 4.0f};
    if (!(shown > 1.0)) return 1.0f;  // also a scale that is not a number
    for (float step : kSteps) {
        // At 2.1 the bar is 1.995, so 2 will do; at 2.2 it is 2.09, so 3 is taken.
        if (step >= shown * 0.95) return step;
    }
    return kSteps[sizeof(kSteps) / sizeof(kSteps[0]) - 1];
}

}  // namespace engine
