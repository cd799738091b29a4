#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what the director shows. Its name is the screen's class name, which the
// director reports when the scene is entered. Covers the window; anchored bottom left.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    NodeKind kind() const override { return NodeKind::Scene; }
};

}  // namespace engine
