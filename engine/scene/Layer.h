#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace engine {

// A full-window node that can take touches and the back key, each behind its own switch
// (both off at first). Touches that no menu claims reach every layer of the running scene
// whose touch input is on, as the set of touches of one event.
// One member of a screen's state, by name, as a session trace shows it.
struct StateEntry {
    std::string name;
    std::variant<long long, double, bool, std::string> value;
};

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    NodeKind kind() const override { return NodeKind::Layer; }

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setBackKeyEnabled(bool enabled) { backKeyEnabled_ = enabled; }
    bool isBackKeyEnabled() const { return backKeyEnabled_; }

    // Touch locations are in view coordinates (origin top left, y down).
    virtual void onTouchesBegan(const std::vector<Touch>& touches) { (void)touches; }
    virtual void onTouchesMoved(const std::vector<Touch>& touches) { (void)touches; }
    virtual void onTouchesEnded(const std::vector<Touch>& touches) { (void)touches; }
    virtual void onTouchesCancelled(const std::vector<Touch>& touches) { (void)touches; }
    virtual void onBackKey() {}

    // Where a touch that reaches this layer does something right now, as boxes in world
    // coordinates (origin bottom left, y up), appended to `areas`: the boxes its own touch
    // handling tests. None by default. The hit-area overlay draws them.
    virtual void hitAreas(std::vector<Rect>& areas) const { (void)areas; }

    // The screen's own members for a trace's dump, in a fixed order; none by default.
    virtual std::vector<StateEntry> traceState() const { return {}; }

private:
    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
};

}  // namespace engine
