// The surface placed on a window's output, and window points mapped back onto the surface.

#include <gtest/gtest.h>

#include "engine/render/Letterbox.h"

namespace engine {
namespace {

// A window point is in window units while the letterbox is fitted in output pixels, so the mapping
// has to scale by output over window before it removes the bars. In the last case 1280 x 720 is
// drawn on 2560 x 1440: the scale is 1440 / 768 = 1.875, the picture is 1920 pixels wide, and the
// left bar is 320 pixels or 160 window units, so (160, 0) lands on (0, 0).
TEST(Letterbox, WindowPointsLandOnTheSurfaceForEveryShapeAndPixelDensity) {
    const Size surface{1024, 768};
    struct Case {
        const char* what;
        Size window;  // window units
        Size output;  // the renderer's pixels
        Vec2 windowPoint;
        // May lie outside the surface: a point on a bar is not clamped. With a left bar of 288 at
        // scale 1, x = 100 gives 100 - 288 = -188.
        Vec2 surfacePoint;
    };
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
        // The expected place is converted to output pixels because toOutput answers in those:
        // window x 640 of 1280 on a 2560 pixel output is 1280.
        EXPECT_NEAR(drawn.x, c.windowPoint.x * c.output.width / c.window.width, 0.01f) << c.what;
        EXPECT_NEAR(drawn.y, c.windowPoint.y * c.output.height / c.window.height, 0.01f) << c.what;
    }
}

// The fit takes the smaller of the two side ratios, here 1080 / 768 = 1.40625 rather than 1921 /
// 1024, so the picture is 1440 pixels wide. The spare 481 pixels halve to 240.5, and dropping the
// fraction keeps the picture's edge on a pixel boundary.
TEST(Letterbox, FitsWholeCentredOnWholePixelsAndLeavesAnEmptyOutputAlone) {
    const Letterbox wide = fitSurface({1024, 768}, {1921, 1080});
    EXPECT_FLOAT_EQ(wide.scale, 1080.0f / 768.0f);
    EXPECT_FLOAT_EQ(wide.offset.x, 240.0f) << "(1921 - 1440) / 2, rounded down";
    EXPECT_FLOAT_EQ(wide.offset.y, 0.0f);
    // One zero side is enough to count as empty. No ratio can be formed from it, so the scale
    // falls back to 1 and a window point comes back unchanged instead of as infinity or NaN.
    for (const Size output : {Size{0, 0}, Size{800, 0}}) {
        const Letterbox none = fitSurface({1024, 768}, output);
        EXPECT_FLOAT_EQ(none.scale, 1.0f);
        EXPECT_EQ(windowToSurface({5, 6}, output, output, {1024, 768}), (Vec2{5, 6}));
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Every surface point a view shows maps back onto itself through the pane it shows in: what
// is drawn under a finger is what the finger touches.
void expectRoundTrip(const View& view, Vec2 surfacePoint, const char* what) {
    // Both mappings return an empty optional when no pane holds the point, so each is asserted
    // before it is dereferenced. A failed ASSERT leaves this helper but not the test that called
    // it, and the caller's remaining cases still run.
    const auto onCanvas = view.toCanvas(surfacePoint);
    ASSERT_TRUE(onCanvas.has_value()) << what;
    const auto back = view.toSurface(*onCanvas);
    ASSERT_TRUE(back.has_value()) << what;
    EXPECT_NEAR(back->x, surfacePoint.x, 0.001f) << what;
    EXPECT_NEAR(back->y, surfacePoint.y, 0.001f) << what;
}

TEST(View, TheLetterboxViewMapsAsTheLetterboxRule) {
    // Two canvases wider than the surface's shape, one equal to it and one taller. For 1536 x 2048
    // the scale is 1.5 and the bars above and below are 448 pixels each; for 2400 x 1080 the side
    // bars are 480, which is why x = 100 further down hits no pane.
    for (const Size canvas : {Size{1334, 750}, Size{2400, 1080}, Size{1024, 768}, Size{1536, 2048}}) {
        const View view = View::letterbox({1024, 768}, canvas);
        // The outer points sit half a surface pixel inside the corners, so the result does not
        // depend on which pane edges count as inside.
        for (const Vec2 point : {Vec2{0.5f, 0.5f}, Vec2{511.25f, 384.75f}, Vec2{1023.5f, 767.5f}}) {
            const Vec2 drawn = fitSurface({1024, 768}, canvas).toOutput(point);
            const auto mapped = view.toSurface(drawn);
            ASSERT_TRUE(mapped.has_value());
            EXPECT_NEAR(mapped->x, point.x, 0.001f);
            EXPECT_NEAR(mapped->y, point.y, 0.001f);
        }
        // Halfway down the canvas is within the picture's height, so x alone puts this point
        // outside.
        EXPECT_FALSE(view.toSurface({-1.0f, canvas.height * 0.5f}).has_value()) << "off the canvas";
    }
    // The bars of a wide canvas are outside every pane.
    EXPECT_FALSE(View::letterbox({1024, 768}, {2400, 1080}).toSurface({100, 500}).has_value());
}

TEST(View, TheMagnifiedSearchShowsEveryPointOnceAndMapsItBack) {
    MagnifierLayout layout;
    const Size canvas{1334, 750};  // a 375 x 667 phone at 2, sideways
    layout.barWidth = 112;
    struct Case {
        const char* what;
        double zoom;
        Vec2 centre;
        // The right bar shows the column's controls while it is open; folded, the bar belongs to
        // no pane and touches there map to nothing.
        bool columnOpen;
        Vec2 point;  // surface, y down
    };
    const Case cases[] = {
        {"play area, centred", 2.0, {512, 322}, false, {512.25f, 322.75f}},
        {"play area, view at the top left corner (kept inside)", 2.5, {0, 0}, false, {10.5f, 5.25f}},
        {"play area, view at the bottom right", 1.5, {1024, 645}, false, {1000.125f, 640.5f}},
        {"the strip's hint button", 2.0, {300, 300}, false, {52.85f, 736.47f}},
        {"the strip's score", 2.5, {800, 100}, false, {968.39f, 736.47f}},
        {"the settings button on the strip, column open", 2.0, {512, 322}, true, {982.33f, 679.56f}},
        {"the column's sound switch", 2.0, {100, 100}, true, {982.33f, 487.87f}},
    };
    for (const Case& c : cases) {
        MagnifierState state;
        state.zoom = c.zoom;
        state.centre = c.centre;
        const View view = magnifiedView(layout, state, canvas, MagnifiedScene::Search, {}, c.columnOpen);
        expectRoundTrip(view, c.point, c.what);
    }
    // The play area is larger than in the whole picture by the zoom; the bars take no touch.
    MagnifierState state;
    // The default state's zoom is 2, which the scale below relies on: the whole picture fits at
    // 750 / 768 = 0.9766, so the play area is expected at about 1.953. The play area is also
    // expected as the first pane.
    const View view = magnifiedView(layout, state, canvas, MagnifiedScene::Search, {}, false);
    const double whole = fitSurface({1024, 768}, canvas).scale;
    EXPECT_NEAR(view.panes.front().scale, 2.0 * whole, 1e-9);
    EXPECT_FALSE(view.toSurface({50, 300}).has_value()) << "the left bar";
    EXPECT_FALSE(view.toSurface({canvas.width - 50, 300}).has_value()) << "the right bar, column folded";
}

TEST(View, DraggingOnABarMovesTheViewWithTheFingerAndKeepsItInsideThePlayArea) {
    MagnifierLayout layout;
    layout.barWidth = 112;
    const Size canvas{1334, 750};
    MagnifierState state;
    state.centre = {512, 322};
    // A drag is given in canvas pixels and divided by the play area's scale: 100 / 1.953 is 51.2
    // surface pixels. The centre moves against the finger, from 512 to 563.2, and this is still
    // short of the limit at the edge.
    const MagnifierState moved = movedView(layout, state, canvas, {-100, 0});
    const double scale = 2.0 * fitSurface({1024, 768}, canvas).scale;
    EXPECT_NEAR(moved.centre.x, 512 + 100 / scale, 0.001) << "the picture follows the finger";
    // About 51200 surface pixels towards the bottom right, far past the play area, so the centre
    // has to stop at its limit on both axes.
    const MagnifierState far = movedView(layout, state, canvas, {-100000, -100000});
    const View view = magnifiedView(layout, far, canvas, MagnifiedScene::Search, {}, false);
    expectRoundTrip(view, {1023.5f, 644.5f}, "the play area's far corner still shows");
}

TEST(View, APopupIsFittedToTheCanvasAndNeverSmallerThanTheWholePicture) {
    MagnifierLayout layout;
    const Size canvas{1334, 750};
    const SurfaceBox popup{212, 184, 812, 584};  // 600 x 400
    const View view = magnifiedView(layout, {}, canvas, MagnifiedScene::Focus, popup, false);
    // The popup gets the canvas to itself: a second pane would mean the strip or the column is
    // still shown and touchable. It is asserted because panes[0] is read next.
    ASSERT_EQ(view.panes.size(), 1u);
    // The tighter side decides: 1334 / 600 is 2.22 but 750 / 400 is 1.875, and the larger scale
    // would cut off the popup's top and bottom.
    EXPECT_NEAR(view.panes[0].scale, 750.0 / 400.0, 1e-9);
    expectRoundTrip(view, {512, 384}, "the popup's middle");
    expectRoundTrip(view, {607, 500}, "its button");
    // A box as large as the surface gives 750 / 768, exactly the whole picture's scale, which is
    // the lower limit for any popup.
    const View huge = magnifiedView(layout, {}, canvas, MagnifiedScene::Focus, {0, 0, 1024, 768}, false);
    EXPECT_NEAR(huge.panes[0].scale, fitSurface({1024, 768}, canvas).scale, 1e-9);
}

TEST(View, TheStripsNamePlateIsDrawnLargerInPlaceWhereTheStripIsTooSmall) {
    // Canvas pixels per surface pixel the plate needs on each phone (8/13 CSS px a pixel).
    const struct {
        const char* what;
        Size canvas;
        // Zero switches the enlarged plate off. The value 1.2308 is 2 x 8 / 13, for a screen with
        // two canvas pixels to a CSS pixel.
        float plateScale;
        bool larger;
    } phones[] = {
        {"320 x 568 at 2: the strip is 1.11, the plate needs 1.23", {1136, 640}, 1.2308f, true},
        {"375 x 667 at 2: the strip is 1.30 already", {1334, 750}, 1.2308f, false},
        {"no scale asked for", {1136, 640}, 0.0f, false},
    };
    for (const auto& phone : phones) {
        MagnifierLayout layout;
        layout.barWidth = 112;
        layout.plateScale = phone.plateScale;
        // The same layout without an enlarged plate is the baseline: its panes show where things
        // would be if the plate were left alone.
        MagnifierLayout plain = layout;
        plain.plateScale = 0.0f;
        // The column is open in both views because a point on it is compared below, and with the
        // column folded that point would have no place on the canvas to read.
        const View view = magnifiedView(layout, {}, phone.canvas, MagnifiedScene::Search, {}, true);
        const View strip = magnifiedView(plain, {}, phone.canvas, MagnifiedScene::Search, {}, true);
        // The strip is as wide as the canvas, so its scale is 1136 / 1024 = 1.11 on the small
        // phone, under 1.2308, and a pane is added. At 1334 / 1024 = 1.30 the strip is already
        // large enough and the panes stay as they were.
        ASSERT_EQ(view.panes.size(), strip.panes.size() + (phone.larger ? 1 : 0)) << phone.what;
        const Vec2 middle{(layout.plateLeft + layout.plateRight) / 2, (layout.plateTop + layout.plateBottom) / 2};
        // Off the plate's middle, so enlarging moves it on the canvas. It is therefore checked for
        // its round trip but not against the strip's position.
        const Vec2 letter{layout.plateLeft + 20, layout.plateTop + 12};
        expectRoundTrip(view, middle, phone.what);
        expectRoundTrip(view, letter, phone.what);
        // Where the strip shows the plate's middle, and the column and the thumbnails as before.
        EXPECT_NEAR(view.toCanvas(middle)->x, strip.toCanvas(middle)->x, 0.01) << phone.what;
        EXPECT_NEAR(view.toCanvas(middle)->y, strip.toCanvas(middle)->y, 0.01) << phone.what;
        for (const Vec2 other : {Vec2{982.33f, 487.87f}, Vec2{369.2f, 737.0f}, Vec2{52.85f, 736.47f}}) {
            EXPECT_NEAR(view.toCanvas(other)->x, strip.toCanvas(other)->x, 0.01) << phone.what;
            EXPECT_NEAR(view.toCanvas(other)->y, strip.toCanvas(other)->y, 0.01) << phone.what;
        }
        if (phone.larger) {
            // The enlarged plate overlaps the strip around it, so the lookup at this canvas point
            // has to find the plate's pane and not the strip's.
            const ViewPane* plate = view.paneAt(*view.toCanvas(letter));
            ASSERT_NE(plate, nullptr);
            EXPECT_NEAR(plate->scale, phone.plateScale, 1e-6) << phone.what;
        }
    }
}

}  // namespace
}  // namespace engine
