#pragma once

// Turns what the director shows into the frame's draw list.
//
// Every visible node with content gives one quad over its content rectangle: a sprite its
// picture, a menu item its current picture (the selected one while a finger is on it), a label
// its text. A picture without transparent pixels at full opacity is drawn without blending
// (BlendMode::Opaque). A particle effect gives one quad per live particle, sized and turned as the
// particle is, in the particle's colour (its alpha scaled by the node's opacity), additive when
// the description says so. A node of opacity 0 gives nothing; an invisible node gives nothing,
// nor does anything under it; opacity does not pass to children. A screen change through black
// ends the list with an untextured black quad over the whole surface at the fade's alpha.
// With the director's hit-area overlay on, the list ends with outlines (untextured quads
// kHitAreaLine pixels wide, inside each box's edges): menu items in kMenuItemOutline, the
// layers' own areas in kLayerAreaOutline.

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"

namespace engine {

class Director;

constexpr float kHitAreaLine = 2.0f;  // surface pixels
constexpr QuadColor kMenuItemOutline{0, 230, 255, 255};
constexpr QuadColor kLayerAreaOutline{255, 60, 200, 255};

// Clears `list` and fills it with the frame the director shows on a `surface` pixels large.
void buildDrawList(Director& director, Size surface, DrawList& list);

}  // namespace engine
