#pragma once

// The scene graph's element.
//
// Position is in the parent's coordinates, y up. It names the point of the node given by
// its anchor: the centre (0.5, 0.5) for sprites, labels and menu items, the bottom-left
// corner (0, 0) for scenes, layers and menus. Rotation is in degrees, positive turning
// clockwise on screen. Opacity (0..255) applies to the node alone; it does not cascade.
//
// Children are drawn in ascending z-order and, for equal z-order, in order of addition. A
// node draws after its children of negative z-order and before the others
// (forEachInDrawOrder, below).
//
// A parent holds a reference to each child. Removing a child hands that reference to the
// frame's pool, so a removed node lives on until the frame ends and is freed only then.
// Destroying a node drops its actions and timers.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"
#include "engine/scheduler/TimerKey.h"

namespace engine {

class Action;
class Director;

enum class NodeKind { Node, Scene, Layer, Sprite, Label, Menu, Item, Particles };

// The trace's name of a kind: "scene", "layer", "sprite", "label", "menu", "item",
// "particles"; "node" for a plain node.
const char* nodeKindName(NodeKind kind);

class Node : public RefCounted {
public:
    // A plain node, already handed to the frame's pool.
    static Node* create();

    Node();
    ~Node() override;

    // Runs once, right after construction, inside the `create` of every kind.
    virtual bool init() { return true; }
    virtual NodeKind kind() const { return NodeKind::Node; }

    // Geometry, in the parent's coordinates.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScaleX(float scale);
    void setScaleY(float scale);
    // Sets both axes.
    void setScale(float scale);
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    // 0 (transparent) to 255 (opaque); values outside are clamped.
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(int opacity);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The tree.
    void addChild(Node* child, int zOrder = 0);
    void addChild(Node* child, int zOrder, int tag);
    void removeChild(Node* child);
    void removeFromParent();
    Node* parent() const { return parent_; }
    // In drawing order of equal z: ascending z-order, then order of addition.
    const std::vector<RefPtr<Node>>& children() const { return children_; }
    Node* childByName(const std::string& name) const;
    int zOrder() const { return zOrder_; }
    // Moves the node among its siblings as if it had just been added with `zOrder`.
    void setZOrder(int zOrder);

    // Transforms. The node's own space has its origin at the bottom-left corner of its
    // content rectangle.
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // Into the node's space; a node (or ancestor) with a scale of 0 gives its origin.
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    // The axis-aligned box of the content rectangle after scale and rotation, in the
    // parent's coordinates.
    Rect boundingBox() const;
    // The same box in world (window) coordinates.
    Rect worldBoundingBox() const;

    // Running: part of the scene the director shows (or is fading in), between enter and exit.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();

    // Actions. An action starts at once and reads its start values now.
    Action* runAction(Action* action);
    void stopAllActions();
    std::size_t runningActionCount() const;

    // Timers (see Scheduler for their timing).
    void scheduleOnce(const TimerKey& key, double delay, std::function<void()> callback);
    void schedule(const TimerKey& key, double interval, std::function<void()> callback);
    void unschedule(const TimerKey& key);
    void unscheduleAll();
    bool isScheduled(const TimerKey& key) const;

    // The same for a member function of the node's own class: the method is the key.
    template <class T>
    void scheduleOnce(void (T::*method)(), double delay) {
        T* self = static_cast<T*>(this);
        scheduleOnce(TimerKey::method(method), delay, [self, method] { (self->*method)(); });
    }
    template <class T>
    void schedule(void (T::*method)(), double interval) {
        T* self = static_cast<T*>(this);
        schedule(TimerKey::method(method), interval, [self, method] { (self->*method)(); });
    }
    template <class T>
    void unschedule(void (T::*method)()) {
        unschedule(TimerKey::method(method));
    }
    template <class T>
    bool isScheduled(void (T::*method)()) const {
        return isScheduled(TimerKey::method(method));
    }

    // Whether anything of this node or under it can appear: it is visible, its scale is not 0
    // on either axis, and it is not fully transparent, unless something under it can appear.
    bool canShow() const { return showable_; }
    // The children that can show, in drawing order. Drawing walks these alone, so nodes that
    // stay in the tree but cannot appear (a faded label) cost nothing a frame.
    const std::vector<Node*>& shownChildren();
    // The children that are or hold a menu or a layer, in drawing order: touch routing walks
    // these alone.
    const std::vector<Node*>& routedChildren();

    // Calls `visit` for this node and every visible descendant, in drawing order, with
    // the node's world transform. An invisible node is skipped with its subtree.
    void visitInDrawOrder(const std::function<void(Node&, const AffineTransform&)>& visit);
    void visitInDrawOrder(const std::function<void(Node&, const AffineTransform&)>& visit,
                          const AffineTransform& parentToWorld);

    Director& director() const { return *director_; }

private:
    void detachChild(Node* child);
    // Re-derives showable_ and passes a change on to the parent's counts and lists.
    void refreshShowable();
    // Menus and layers at and under this node.
    int routedCount() const;
    // Adds `count` menus and layers to the counts of this node and its ancestors.
    void addRouted(int count);

    Director* director_;
    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    Vec2 position_;
    Vec2 anchor_{0.0f, 0.0f};
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool running_ = false;
    int zOrder_ = 0;
    int tag_ = -1;
    std::string name_;

    // Kept up to date by every change of a child's visibility, scale, opacity, z-order and
    // membership; the lists themselves are made again when next asked for after a change.
    bool showable_ = true;
    int showableChildren_ = 0;
    std::vector<Node*> shownChildren_;
    bool shownStale_ = false;
    int routedBelow_ = 0;  // menus and layers under this node, itself not counted
    std::vector<Node*> routedChildren_;
    bool routedStale_ = false;
};

// The drawing order, the one walk that drawing, touch routing and the trace all take: the
// children of negative z-order, then the node itself, then the other children. `children` is
// one of a node's lists (children(), shownChildren(), routedChildren()), all in ascending
// z-order; `self` is called for the node and `child` for each child, in that order.
template <class Children, class Self, class Child>
void forEachInDrawOrder(const Children& children, const Self& self, const Child& child) {
    std::size_t i = 0;
    for (; i < children.size() && children[i]->zOrder() < 0; ++i) child(*children[i]);
    self();
    for (; i < children.size(); ++i) child(*children[i]);
}

// Makes a node of type T, runs its `init` and hands it to the frame's pool; nothing when
// `init` fails.
template <class T, class... Args>
T* createNode(Args&&... args) {
    T* node = new T(std::forward<Args>(args)...);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

}  // namespace engine
