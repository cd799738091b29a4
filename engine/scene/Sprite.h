#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

// A picture from an asset file, centred on its position. Its content size is the picture's
// size in pixels (the placeholder's size when the file is missing or broken).
class Sprite : public Node {
public:
    static Sprite* create(const std::string& file);
    NodeKind kind() const override { return NodeKind::Sprite; }

    const std::string& file() const { return file_; }
    // Every pixel of the picture is opaque (as the platform reported when the sprite was made).
    bool isOpaque() const { return opaque_; }

    explicit Sprite(std::string file);
    bool init() override;

private:
    std::string file_;
    bool opaque_ = false;
};

}  // namespace engine
