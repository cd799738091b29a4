#pragma once

// Where a touch goes. Decided when it begins, per touch:
//
//   | the touch begins ...                                   | it goes to          |
//   |--------------------------------------------------------|---------------------|
//   | on an enabled item (scale not 0) of a menu that takes  | that menu alone,    |
//   | part, the front-most such menu first (reverse drawing  | until it ends       |
//   | order); a menu takes part when it and every ancestor   |                     |
//   | are visible and none has a scale of 0 on either axis   |                     |
//   | anywhere else                                          | every layer of the  |
//   |                                                        | running scene with  |
//   |                                                        | touch input on      |
//
// Moves, ends and cancels follow the touch to where it began; a layer gets them only while
// its touch input is on. The back key goes to the layers with back-key input on. Layers are
// called front-most first.
//
// Where a touch would count right now follows from the same rules: the enabled items (scale
// not 0, visible) of the menus that take part, and the areas each touch-enabled layer
// reports for itself (Layer::hitAreas).

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Touch.h"

namespace engine {

class Director;
class Layer;
class Menu;
class Scene;

// A box where a touch that begins counts, in world coordinates (origin bottom left, y up).
struct HitArea {
    enum class Source { MenuItem, Layer };

    Rect box;
    Source source = Source::Layer;
};

class TouchRouter {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    explicit TouchRouter(Director& director);
    ~TouchRouter();

    void route(Scene* scene, Phase phase, const std::vector<Touch>& touches);
    void backKey(Scene* scene);
    // Forgets every touch in progress (the scene changed); menus drop their selection and
    // nothing runs.
    void reset();

    // Appends to `areas` every box where a touch that begins now would reach a menu item or
    // do something on a layer: menu items front-most menu first, then the layers' areas.
    void hitAreas(Scene* scene, std::vector<HitArea>& areas) const;

private:
    std::vector<RefPtr<Menu>> menusFrontFirst(Scene* scene) const;
    std::vector<RefPtr<Layer>> layersFrontFirst(Scene* scene) const;

    Director& director_;
    std::unordered_map<int, RefPtr<Menu>> menuTouches_;
    std::unordered_set<int> layerTouches_;
};

}  // namespace engine
