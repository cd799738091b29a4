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
