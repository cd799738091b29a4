#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// One finger (or the mouse) on the drawing surface.
struct Touch {
    int id = 0;
    // In view coordinates: pixels from the top-left corner of the surface, y downwards.
    Vec2 location;
};

}  // namespace engine
