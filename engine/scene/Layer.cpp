/*
 * A layer takes the director's window size as its content size, once, in init.
 */
#include "engine/scene/Layer.h"

#include "engine/director/Director.h"

namespace engine {

Layer* Layer::create() { return createNode<Layer>(); }

bool Layer::init() {
    setContentSize(director().windowSize());
    return true;
}

}  // namespace engine
