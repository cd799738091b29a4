/*
 * Builds sprites whose size and opaque flag come from the platform's answers for their file.
 */
#include "engine/scene/Sprite.h"

#include "engine/director/Director.h"
#include "engine/platform/Platform.h"

namespace engine {

Sprite* Sprite::create(const std::string& file) { return createNode<Sprite>(file); }

Sprite::Sprite(std::string file) : file_(std::move(file)) { setAnchorPoint({0.5f, 0.5f}); }

// Init cannot fail, so create never returns null.
bool Sprite::init() {
    setContentSize(director().platform().pictureSize(file_));
    opaque_ = director().platform().pictureIsOpaque(file_);
    return true;
}

}  // namespace engine
