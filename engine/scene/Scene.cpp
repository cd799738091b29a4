/*
 * Sizes each new scene to the director's window while createNode runs init.
 */
#include "engine/scene/Scene.h"

#include "engine/director/Director.h"

namespace engine {

Scene* Scene::create() { return createNode<Scene>(); }

bool Scene::init() {
    setContentSize(director().windowSize());
    return true;
}

}  // namespace engine
