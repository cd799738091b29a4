/*
 * Runs the scene tree: each node owns its children in z-order and knows its parent by a plain
 * pointer. Adding, removing and restacking children keep two sums up to date, the showable direct
 * children and the menus and layers in the subtree, so that lists derived from them are rebuilt
 * only after a change. Entering and leaving the running scene spreads down the tree and resumes or
 * pauses timers and actions, which the director's scheduler and action manager keep per node.
 * Transforms are worked out from the node up through its parents on each call.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

// There is no default case, so a compiler that checks switches can point out a kind added later; a
// value outside the enum falls through to "node".
const char* nodeKindName(NodeKind kind) {
    switch (kind) {
        case NodeKind::Node: return "node";
        case NodeKind::Scene: return "scene";
        case NodeKind::Layer: return "layer";
        case NodeKind::Sprite: return "sprite";
        case NodeKind::Label: return "label";
        case NodeKind::Menu: return "menu";
        case NodeKind::Item: return "item";
        case NodeKind::Particles: return "particles";
    }
    return "node";
}

Node* Node::create() { return createNode<Node>(); }

Node::Node() : director_(Director::current()) {
    assert(director_ && "nodes are made while a director exists");
}

// Timers and actions are filed under this node's address, so they go before it does, which means
// the director must still exist here. A child that someone else holds lives on, and must not keep
// a pointer to a dead parent.
Node::~Node() {
    director_->scheduler().unscheduleAll(this);
    director_->actionManager().removeAll(this);
    for (RefPtr<Node>& child : children_) child->parent_ = nullptr;
}

void Node::setOpacity(int opacity) {
    // Clamped before narrowing: 256 would otherwise wrap to 0 and hide the node.
    opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
    refreshShowable();
}

void Node::setScaleX(float scale) {
    scaleX_ = scale;
    refreshShowable();
}

void Node::setScaleY(float scale) {
    scaleY_ = scale;
    refreshShowable();
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
    refreshShowable();
}

void Node::setVisible(bool visible) {
    visible_ = visible;
    refreshShowable();
}

// A fully transparent node still counts as showable while it has a showable child. A change climbs
// the tree and stops at the first ancestor whose own answer stays the same. Example: in a parent
// of opacity 0, the only child goes from opacity 0 to 1; the parent's count goes from 0 to 1, so
// the parent turns showable and tells its own parent.
void Node::refreshShowable() {
    const bool showable =
        visible_ && scaleX_ != 0.0f && scaleY_ != 0.0f && (opacity_ > 0 || showableChildren_ > 0);
    if (showable == showable_) return;
    showable_ = showable;
    if (!parent_) return;
    parent_->showableChildren_ += showable ? 1 : -1;
    parent_->shownStale_ = true;
    parent_->refreshShowable();
}

// Menus and layers in this subtree, the node itself included: a layer holding two menus gives 3.
int Node::routedCount() const {
    const NodeKind own = kind();
    return routedBelow_ + (own == NodeKind::Menu || own == NodeKind::Layer ? 1 : 0);
}

// Every ancestor is marked stale as well as recounted, since a count that reaches or leaves zero
// changes which children its parent lists. A detach passes a negative count.
void Node::addRouted(int count) {
    if (count == 0) return;
    for (Node* node = this; node; node = node->parent_) {
        node->routedBelow_ += count;
        node->routedStale_ = true;
    }
}

const std::vector<Node*>& Node::shownChildren() {
    if (shownStale_) {
        shownChildren_.clear();
        for (const RefPtr<Node>& child : children_) {
            if (child->showable_) shownChildren_.push_back(child.get());
        }
        shownStale_ = false;
    }
    return shownChildren_;
}

const std::vector<Node*>& Node::routedChildren() {
    if (routedStale_) {
        routedChildren_.clear();
        for (const RefPtr<Node>& child : children_) {
            if (child->routedCount() > 0) routedChildren_.push_back(child.get());
        }
        routedStale_ = false;
    }
    return routedChildren_;
}

void Node::addChild(Node* child, int zOrder) {
    assert(child && child != this);
    if (!child) return;
    // The old parent may hold the only reference; detachChild leaves one with the pool, so the
    // child survives until it is inserted below.
    if (child->parent_) child->removeFromParent();
    child->zOrder_ = zOrder;
    child->parent_ = this;
    // After every sibling of lower or equal z-order: equal z keeps the order of addition.
    auto at = std::upper_bound(children_.begin(), children_.end(), zOrder,
                               [](int z, const RefPtr<Node>& c) { return z < c->zOrder_; });
    children_.insert(at, RefPtr<Node>(child));
    addRouted(child->routedCount());
    if (child->showable_) {
        ++showableChildren_;
        shownStale_ = true;
        refreshShowable();
    }
    // Last, so that the child's enter code finds it fully linked and counted.
    if (running_) child->onEnter();
}

void Node::addChild(Node* child, int zOrder, int tag) {
    child->setTag(tag);
    addChild(child, zOrder);
}

void Node::detachChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const RefPtr<Node>& c) { return c.get() == child; });
    if (it == children_.end()) return;
    // Exits while still linked, so its exit code can still reach the parent.
    if (child->running_) child->onExit();
    child->parent_ = nullptr;
    addRouted(-child->routedCount());
    if (child->showable_) {
        --showableChildren_;
        shownStale_ = true;
        refreshShowable();
    }
    // The pool keeps the child until the frame ends: nothing is freed under a running callback.
    child->retain();
    child->autorelease();
    children_.erase(it);
}

void Node::removeChild(Node* child) { detachChild(child); }

void Node::removeFromParent() {
    if (parent_) parent_->detachChild(this);
}

Node* Node::childByName(const std::string& name) const {
    for (const RefPtr<Node>& child : children_) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

void Node::setZOrder(int zOrder) {
    if (!parent_) {
        zOrder_ = zOrder;
        return;
    }
    Node* parent = parent_;
    // Erasing drops the parent's reference, which may be the last one.
    RefPtr<Node> keep(this);
    auto& siblings = parent->children_;
    siblings.erase(std::find_if(siblings.begin(), siblings.end(), [&](const RefPtr<Node>& c) { return c.get() == this; }));
    // Changed only while the node is out of the list, which therefore stays sorted for the search.
    // Among equal z-orders the node lands last, even when its z-order is set to the value it
    // already had.
    zOrder_ = zOrder;
    auto at = std::upper_bound(siblings.begin(), siblings.end(), zOrder,
                               [](int z, const RefPtr<Node>& c) { return z < c->zOrder_; });
    siblings.insert(at, keep);
    if (showable_) parent->shownStale_ = true;
    if (routedCount() > 0) parent->routedStale_ = true;
}

AffineTransform Node::nodeToParentTransform() const {
    // parent <- translate(position) * rotate * scale * translate(-anchor in content)
    constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
    // Negated because y points up: at 90 degrees the node's x axis points down.
    const double radians = -static_cast<double>(rotation_) * kRadiansPerDegree;  // clockwise
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    const double sx = scaleX_;
    const double sy = scaleY_;
    const double ax = static_cast<double>(anchor_.x) * contentSize_.width;
    const double ay = static_cast<double>(anchor_.y) * contentSize_.height;
    AffineTransform t;
    t.a = cosine * sx;
    t.b = sine * sx;
    t.c = -sine * sy;
    t.d = cosine * sy;
    // Puts the anchor point exactly on the position. Example: width 100, anchor 0.5, scale 2, no
    // rotation, position 200 gives 200 - 2 * 50 = 100, so the node spans 100 to 300.
    t.tx = position_.x - (t.a * ax + t.c * ay);
    t.ty = position_.y - (t.b * ax + t.d * ay);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    const AffineTransform t = nodeToWorldTransform();
    // A zero scale on the node or an ancestor flattens the transform, and no node point can be
    // found.
    if (!t.invertible()) return {};
    return t.inverse().apply(worldPoint);
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

Rect Node::worldBoundingBox() const {
    return nodeToWorldTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

void Node::onEnter() {
    // Set before the children enter: a child added meanwhile is entered by addChild itself, and
    // the running check below keeps it from entering twice.
    running_ = true;
    director_->scheduler().resumeTarget(this);
    director_->actionManager().resumeTarget(this);
    // A child's enter may add or remove siblings; walk a copy.
    const std::vector<RefPtr<Node>> children = children_;
    for (const RefPtr<Node>& child : children) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

// Children leave before their parent, the reverse of entering. Timers and actions are paused, not
// dropped, so they go on if the node enters again.
void Node::onExit() {
    const std::vector<RefPtr<Node>> children = children_;
    for (const RefPtr<Node>& child : children) {
        if (child->running_) child->onExit();
    }
    director_->scheduler().pauseTarget(this);
    director_->actionManager().pauseTarget(this);
    running_ = false;
}

Action* Node::runAction(Action* action) {
    assert(action);
    if (action) director_->actionManager().add(this, action);
    return action;
}

void Node::stopAllActions() { director_->actionManager().removeAll(this); }

std::size_t Node::runningActionCount() const { return director_->actionManager().count(this); }

void Node::scheduleOnce(const TimerKey& key, double delay, std::function<void()> callback) {
    director_->scheduler().scheduleOnce(this, key, delay, std::move(callback));
}

void Node::schedule(const TimerKey& key, double interval, std::function<void()> callback) {
    director_->scheduler().schedule(this, key, interval, std::move(callback));
}

void Node::unschedule(const TimerKey& key) { director_->scheduler().unschedule(this, key); }

void Node::unscheduleAll() { director_->scheduler().unscheduleAll(this); }

bool Node::isScheduled(const TimerKey& key) const { return director_->scheduler().isScheduled(this, key); }

// Starts from the parent's world transform, so a walk begun in the middle of the tree still hands
// out true world transforms. Hidden ancestors are not looked at.
void Node::visitInDrawOrder(const std::function<void(Node&, const AffineTransform&)>& visit) {
    AffineTransform parentToWorld;
    if (parent_) parentToWorld = parent_->nodeToWorldTransform();
    visitInDrawOrder(visit, parentToWorld);
}

void Node::visitInDrawOrder(const std::function<void(Node&, const AffineTransform&)>& visit,
                            const AffineTransform& parentToWorld) {
    // Hiding a node skips its whole subtree; zero opacity does not.
    if (!visible_) return;
    const AffineTransform world = parentToWorld * nodeToParentTransform();
    forEachInDrawOrder(
        children_, [&] { visit(*this, world); }, [&](Node& child) { child.visitInDrawOrder(visit, world); });
}

}  // namespace engine
