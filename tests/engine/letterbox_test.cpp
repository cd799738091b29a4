// The surface placed on a window's output, and window points mapped back onto the surface.

#include <gtest/gtest.h>

#include "engine/render/Letterbox.h"

namespace engine {
namespace {

// Each case is checked in both directions, so an error made alike in the bars and the scale of one
// direction still shows in the other.
TEST(Letterbox, WindowPointsLandOnTheSurfaceForEveryShapeAndPixelDensity) {
    const Size surface{1024, 768};
    struct Case {
        const char* what;
        Size window;  // window units
        Size output;  // the renderer's pixels
        Vec2 windowPoint;
        Vec2 surfacePoint;
    };
    // The smaller of the two ratios sets the scale. For 1280 x 1024 that is 1280 / 1024 = 1.25, so
    // the surface is 960 high with bars of (1024 - 960) / 2 = 32. On 2560 x 1440 the scale is
    // 1.875 and the bar 320 pixels, which is 160 window units. Points on a bar map outside the
    // surface, such as x = 100 - 288 = -188, and are not clamped.
    const Case cases[] = {
        {"same size", {1024, 768}, {1024, 768}, {100, 200}, {100, 200}},
        {"high DPI: twice the pixels", {1024, 768}, {2048, 1536}, {100, 200}, {100, 200}},
        {"high DPI: the far corner", {1024, 768}, {2048, 1536}, {1024, 768}, {1024, 768}},
        {"half size", {512, 384}, {512, 384}, {256, 192}, {512, 384}},
        {"wider: bars left and right", {1600, 768}, {1600, 768}, {288, 0}, {0, 0}},
        {"wider: the right bar's edge", {1600, 768}, {1600, 768}, {1312, 768}, {1024, 768}},
        {"wider: on the left bar", {1600, 768}, {1600, 768}, {100, 300}, {-188, 300}},
        {"taller: bars above and below", {1024, 1000}, {1024, 1000}, {512, 116}, {512, 0}},
        {"fullscreen 1280x1024", {1280, 1024}, {1280, 1024}, {640, 512}, {512, 384}},
        {"fullscreen 1280x1024, top left", {1280, 1024}, {1280, 1024}, {0, 32}, {0, 0}},
        {"high-DPI wide screen", {1280, 720}, {2560, 1440}, {640, 360}, {512, 384}},
        {"high-DPI wide screen, left edge", {1280, 720}, {2560, 1440}, {160, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        const Vec2 got = windowToSurface(c.windowPoint, c.window, c.output, surface);
        EXPECT_NEAR(got.x, c.surfacePoint.x, 0.01f) << c.what;
        EXPECT_NEAR(got.y, c.surfacePoint.y, 0.01f) << c.what;
        // Drawing puts that surface point back where the window point is, in output pixels.
        const Vec2 drawn = fitSurface(surface, c.output).toOutput(got);
        // Window units become pixels by the ratio of output to window: 160 * 2560 / 1280 = 320.
        EXPECT_NEAR(drawn.x, c.windowPoint.x * c.output.width / c.window.width, 0.01f) << c.what;
        EXPECT_NEAR(drawn.y, c.windowPoint.y * c.output.height / c.window.height, 0.01f) << c.what;
    }
}

TEST(Letterbox, FitsWholeCentredOnWholePixelsAndLeavesAnEmptyOutputAlone) {
    // The height decides: 1080 / 768 = 1.40625 makes the surface 1440 wide. The spare 481 pixels
    // would give an offset of 240.5, and half a pixel would blur the picture.
    const Letterbox wide = fitSurface({1024, 768}, {1921, 1080});
    EXPECT_FLOAT_EQ(wide.scale, 1080.0f / 768.0f);
    EXPECT_FLOAT_EQ(wide.offset.x, 240.0f) << "(1921 - 1440) / 2, rounded down";
    EXPECT_FLOAT_EQ(wide.offset.y, 0.0f);
    // One side of 0 is enough to make an output empty. The scale falls back to 1 and the point
    // comes back unchanged, so nothing is divided by 0.
    for (const Size output : {Size{0, 0}, Size{800, 0}}) {
        const Letterbox none = fitSurface({1024, 768}, output);
        EXPECT_FLOAT_EQ(none.scale, 1.0f);
        EXPECT_EQ(windowToSurface({5, 6}, output, output, {1024, 768}), (Vec2{5, 6}));
    }
}

}  // namespace
}  // namespace engine
