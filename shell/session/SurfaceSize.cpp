/*
 * Checks a surface size against both limits, the side and the total.
 */
#include "SurfaceSize.h"

namespace sleuth {

std::string surfaceTooLarge(int width, int height) {
    // 8192x8192 passes both side checks, yet its 67108864 pixels exceed 33177600, so it is
    // refused.
    if (width <= kLargestSide && height <= kLargestSide && static_cast<long long>(width) * height <= kMostPixels) {
        return std::string();
    }
    return std::to_string(width) + "x" + std::to_string(height) + " is larger than sleuth draws: at most " +
           std::to_string(kLargestSide) + " pixels a side and " + std::to_string(kMostPixels) +
           " pixels in all (7680x4320)";
}

}  // namespace sleuth
