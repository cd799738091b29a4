#pragma once

// The largest surface a session draws on, wherever its size comes from: the command line's
// --window or a recording's header. 8192 pixels a side and the pixels of an 8K screen
// (7680 x 4320, 33 million). Its memory budget: 4 bytes a pixel for the surface (127 MiB at
// the most), and for a screenshot 3 more for the copy and up to that again for the PNG,
// about 320 MiB in all; the software renderer redraws it whole when headless.

#include <string>

namespace sleuth {

constexpr int kLargestSide = 8192;
constexpr long long kMostPixels = 7680LL * 4320;

// Why a surface of `width` x `height` pixels (each side 1 or more) is not drawn, as
// "16384x16384 is larger than sleuth draws: at most ..."; empty when it fits.
std::string surfaceTooLarge(int width, int height);

}  // namespace sleuth
