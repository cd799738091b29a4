#pragma once

// Where the drawing surface (a fixed size, in surface pixels) sits on what shows it: a
// window whose renderer draws into an output of some size in real pixels. The surface is
// scaled by one factor on both axes to fit the output whole, and centred; the rest of the
// output is black bars. On a high-DPI screen the output has more pixels than the window has
// units (mouse and touch positions come in window units), so both sizes are needed to map
// input back.
//
// Every backend that shows the surface on a screen of another size uses this one rule, so
// that what is drawn and where taps land agree.

#include "engine/base/Geometry.h"

namespace engine {

struct Letterbox {
    float scale = 1.0f;  // output pixels per surface pixel
    Vec2 offset;         // the surface's top-left corner on the output, in output pixels

    Vec2 toOutput(Vec2 surfacePoint) const { return surfacePoint * scale + offset; }
    Vec2 toSurface(Vec2 outputPoint) const { return (outputPoint - offset) * (1.0f / scale); }
};

// The placement of `surface` on `output` (both in their own pixels). The bars are whole
// pixels wide. A surface or output with no area gives the identity.
Letterbox fitSurface(Size surface, Size output);

// A point of the window (window units, origin top left, y down) as a point of the surface
// (view coordinates, origin top left, y down). It lies outside 0..surface when the point is
// on a bar.
Vec2 windowToSurface(Vec2 windowPoint, Size window, Size output, Size surface);

}  // namespace engine

#include <optional>
#include <vector>

namespace engine {

// A part of the surface shown on the canvas: the surface scaled by `scale` (canvas pixels per
// surface pixel) with its origin at `offset`, seen through `clip` (canvas pixels, y down).
struct ViewPane {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;  // the clip, canvas pixels
    double scale = 1.0;
    double offsetX = 0.0, offsetY = 0.0;

    bool holds(Vec2 canvasPoint) const {
        return canvasPoint.x >= left && canvasPoint.x < right && canvasPoint.y >= top && canvasPoint.y < bottom;
    }
    Vec2 toSurface(Vec2 canvasPoint) const {
        return {static_cast<float>((canvasPoint.x - offsetX) / scale), static_cast<float>((canvasPoint.y - offsetY) / scale)};
    }
    Vec2 toCanvas(Vec2 surfacePoint) const {
        return {static_cast<float>(surfacePoint.x * scale + offsetX), static_cast<float>(surfacePoint.y * scale + offsetY)};
    }
};

// What the canvas shows of the surface: panes drawn one after another from the one draw
// list, a later one over an earlier one. A point of the canvas belongs to the last pane that
// holds it, and maps onto the surface by that pane's placement: what is drawn under the finger
// is what the finger touches. Outside every pane is a bar.
struct View {
    std::vector<ViewPane> panes;

    // The whole surface letterboxed into the canvas (fitSurface): one pane.
    static View letterbox(Size surface, Size canvas);
    // The last pane holding `canvasPoint`, or null on a bar.
    const ViewPane* paneAt(Vec2 canvasPoint) const;
    // `canvasPoint` on the surface, or nothing on a bar.
    std::optional<Vec2> toSurface(Vec2 canvasPoint) const;
    // Where `surfacePoint` shows on the canvas: in the last pane whose clip it shows in, or
    // nothing when no pane shows it.
    std::optional<Vec2> toCanvas(Vec2 surfacePoint) const;
};

// The magnifier for small screens: the play area (the surface above the HUD strip) enlarged
// between two bars of controls, the HUD strip unzoomed along the bottom (as wide as the
// canvas allows), the settings column at the strip's scale over the right bar while it is
// open. Where the strip is too small for the words on its name plate ("EVIDENCE TO FIND",
// part of the strip's picture) to be read, the plate is drawn larger over it, in place.
// While a popup or panel shows, the view fits that part of the picture to the canvas;
// otherwise (title, case selection, line-up, scan, endings) the whole picture.
struct MagnifierLayout {
    Size surface{1024, 768};
    float stripHeight = 123.0f;  // the HUD strip along the bottom, surface pixels
    // The settings column's rectangle on the surface (y down) while it is open.
    float columnLeft = 945.0f, columnTop = 456.0f, columnRight = 1020.0f, columnBottom = 649.0f;
    float barWidth = 0.0f;       // each side bar of the magnified search, canvas pixels
    float stripShare = 0.25f;    // the strip takes at most this share of the canvas's height
    // The strip's name plate on the surface (y down, with a pixel of the wood around it), and
    // the scale (canvas pixels per surface pixel) it is drawn at least at; 0: as the strip.
    float plateLeft = 376.7f, plateTop = 668.0f, plateRight = 538.7f, plateBottom = 695.0f;
    float plateScale = 0.0f;
};

enum class MagnifiedScene { Whole, Search, Focus };

struct MagnifierState {
    double zoom = 2.0;               // the play area's scale over the whole picture's
    Vec2 centre{512.0f, 322.5f};     // the surface point the play area's view is centred on
};

// The view for `scene`: `focus` is the popup's or panel's rectangle on the surface (y down)
// for MagnifiedScene::Focus; `columnOpen` says whether the settings column is out.
struct SurfaceBox {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
};
View magnifiedView(const MagnifierLayout& layout, const MagnifierState& state, Size canvas, MagnifiedScene scene,
                   SurfaceBox focus, bool columnOpen);

// The play area's view centre after the finger moved `canvasDelta` on a bar: the picture
// follows the finger at the play area's scale, and the view stays inside the play area.
MagnifierState movedView(const MagnifierLayout& layout, const MagnifierState& state, Size canvas, Vec2 canvasDelta);

// The play area's view centre kept where it can show it whole for this canvas.
MagnifierState clampedView(const MagnifierLayout& layout, const MagnifierState& state, Size canvas);

}  // namespace engine
