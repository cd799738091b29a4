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

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Touch.h"

namespace engine {

class Director;
class Layer;
class Menu;
class Scene;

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

private:
    std::vector<RefPtr<Menu>> menusFrontFirst(Scene* scene) const;
    std::vector<RefPtr<Layer>> layersFrontFirst(Scene* scene) const;

    Director& director_;
    std::unordered_map<int, RefPtr<Menu>> menuTouches_;
    std::unordered_set<int> layerTouches_;
};

}  // namespace engine
