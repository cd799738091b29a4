// The page's text, tried natively on the desktop's own font: a line rendered at a scale (for
// a screen that shows it enlarged) is the same line in the same box, in more pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/backends/sdl/SystemFont.h"
#include "engine/backends/web/TextRasterizer.h"

namespace engine {
namespace {

// Where the ink of an image lies, in the pixels of the line at scale 1: its bounds, its
// centre of coverage and its coverage (in fully covered pixels at scale 1).
struct Ink {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    double x = 0, y = 0, amount = 0;
};

Ink inkOf(const TextRasterizer::Image& image, double across, double down) {
    Ink ink;
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            const double alpha = image.rgba[(static_cast<std::size_t>(row) * image.width + column) * 4 + 3] / 255.0;
            if (alpha < 0.5) {
                ink.amount += alpha;
                ink.x += alpha * (column + 0.5);
                ink.y += alpha * (row + 0.5);
                continue;
            }
            ink.left = std::min(ink.left, column / across);
            ink.right = std::max(ink.right, (column + 1) / across);
            ink.top = std::min(ink.top, row / down);
            ink.bottom = std::max(ink.bottom, (row + 1) / down);
            ink.amount += alpha;
            ink.x += alpha * (column + 0.5);
            ink.y += alpha * (row + 0.5);
        }
    }
    ink.x /= ink.amount * across;
    ink.y /= ink.amount * down;
    ink.amount /= across * down;
    return ink;
}

TEST(TextRasterizer, ALineRenderedAtAScaleIsTheSameLineInTheSameBox) {
    const std::string file = gameFont().file;
    if (file.empty()) GTEST_SKIP() << gameFont().problem;
    std::ifstream in(file, std::ios::binary);
    TextRasterizer font;
    ASSERT_TRUE(font.load(std::string(std::istreambuf_iterator<char>(in), {})));

    const Color3 red{255, 0, 0};
    for (const char* text : {"01:58", "Tap to see the suspects", "jQ|gy,"}) {
        for (int pixels : {20, 30}) {
            const Size box = font.measure(text, pixels);
            const TextRasterizer::Image plain = font.render(text, pixels, red);
            ASSERT_EQ(plain.width, static_cast<int>(box.width));
            const Ink at1 = inkOf(plain, 1, 1);
            for (float scale : {1.5f, 2.0f, 3.0f, 4.0f}) {
                const std::string what = std::string(text) + " at " + std::to_string(pixels) + " x" + std::to_string(scale);
                const TextRasterizer::Image scaled = font.render(text, pixels, red, scale);
                ASSERT_EQ(scaled.width, std::lround(box.width * scale)) << what;
                ASSERT_EQ(scaled.height, std::lround(box.height * scale)) << what;
                EXPECT_EQ(scaled.rgba[0], 255) << what << ": the colour";
                const Ink ink = inkOf(scaled, scaled.width / box.width, scaled.height / box.height);
                // The glyphs where they are at 1: the ink's bounds within a pixel, its centre
                // within half of one (overlapping glyphs keep the stronger coverage, which
                // loses a little ink at 1 where a pixel holds two), as much of it within a tenth.
                EXPECT_NEAR(ink.left, at1.left, 1.0) << what;
                EXPECT_NEAR(ink.right, at1.right, 1.0) << what;
                EXPECT_NEAR(ink.top, at1.top, 1.0) << what;
                EXPECT_NEAR(ink.bottom, at1.bottom, 1.0) << what;
                EXPECT_NEAR(ink.x, at1.x, 0.5) << what;
                EXPECT_NEAR(ink.y, at1.y, 0.5) << what;
                EXPECT_NEAR(ink.amount, at1.amount, at1.amount * 0.1) << what;
            }
        }
    }
}

}  // namespace
}  // namespace engine
