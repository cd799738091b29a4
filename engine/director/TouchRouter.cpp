/*
 * Decides who receives each touch and the back key in a scene. A touch that begins is offered to
 * the menus, front first, and the first to claim it owns that touch id until it ends or is
 * cancelled. An unclaimed touch goes to the layers for the rest of its life. Both kinds of owner
 * are remembered by touch id between calls, so later phases follow the id and not the position.
 * The hit-area overlay uses the same scene walks.
 */
#include "engine/director/TouchRouter.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/menu/Menu.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

bool takesPart(const Node& node) { return node.isVisible() && node.scaleX() != 0.0f && node.scaleY() != 0.0f; }

// Depth first in drawing order over the nodes that are or hold a menu or a layer, skipping
// every subtree that `enter` refuses. `visit` sees every menu and layer so reached.
template <class Enter, class Visit>
void walkInDrawOrder(Node& node, const Enter& enter, const Visit& visit) {
    // A refusal cuts off the whole subtree, so a menu under a hidden parent is not reached even if
    // it is visible itself.
    if (!enter(node)) return;
    forEachInDrawOrder(
        node.routedChildren(), [&] { visit(node); }, [&](Node& child) { walkInDrawOrder(child, enter, visit); });
}

}  // namespace

TouchRouter::TouchRouter(Director& director) : director_(director) {}

TouchRouter::~TouchRouter() = default;

// Last drawn comes first. The strong handles keep the menus alive while their handlers run.
std::vector<RefPtr<Menu>> TouchRouter::menusFrontFirst(Scene* scene) const {
    std::vector<RefPtr<Menu>> menus;
    walkInDrawOrder(
        *scene, takesPart,
        [&](Node& node) {
            if (node.kind() == NodeKind::Menu) menus.emplace_back(static_cast<Menu*>(&node));
        });
    std::reverse(menus.begin(), menus.end());
    return menus;
}

std::vector<RefPtr<Layer>> TouchRouter::layersFrontFirst(Scene* scene) const {
    std::vector<RefPtr<Layer>> layers;
    // Unlike menus, layers are reached even when hidden or scaled to 0; only their enabled flags
    // are tested, by the callers.
    walkInDrawOrder(
        *scene, [](Node&) { return true; },
        [&](Node& node) {
            if (node.kind() == NodeKind::Layer) layers.emplace_back(static_cast<Layer*>(&node));
        });
    std::reverse(layers.begin(), layers.end());
    return layers;
}

void TouchRouter::route(Scene* scene, Phase phase, const std::vector<Touch>& touches) {
    if (!scene || touches.empty()) return;
    std::vector<Touch> forLayers;
    std::vector<RefPtr<Menu>> menus;
    if (phase == Phase::Began) menus = menusFrontFirst(scene);
    for (const Touch& touch : touches) {
        const Vec2 point = director_.convertToGL(touch.location);
        if (phase == Phase::Began) {
            // Keeps an id in at most one of the two records.
            if (menuTouches_.count(touch.id) || layerTouches_.count(touch.id)) continue;  // already down
            bool claimed = false;
            for (const RefPtr<Menu>& menu : menus) {
                if (menu->claim(point)) {
                    menuTouches_[touch.id] = menu;
                    claimed = true;
                    break;
                }
            }
            if (!claimed) {
                // Recorded even if no layer is touch-enabled now: one enabled later still gets the
                // moves and the end.
                layerTouches_.insert(touch.id);
                forLayers.push_back(touch);
            }
            continue;
        }
        auto menu = menuTouches_.find(touch.id);
        if (menu != menuTouches_.end()) {
            // A copy, because the erase below invalidates the iterator and drops the map's
            // reference. The entry goes before the menu is called, so a reset from inside that
            // call no longer finds it.
            const RefPtr<Menu> owner = menu->second;
            if (phase != Phase::Moved) menuTouches_.erase(menu);
            if (phase == Phase::Moved) owner->move(point);
            if (phase == Phase::Ended) owner->end(point);
            if (phase == Phase::Cancelled) owner->cancel();
            continue;
        }
        if (layerTouches_.count(touch.id)) {
            if (phase != Phase::Moved) layerTouches_.erase(touch.id);
            forLayers.push_back(touch);
        }
    }
    // Layers get one call per batch, after the menus. If touches 1 and 2 begin together and a menu
    // claims 1, every touch-enabled layer receives just 2; none can keep it from the others.
    if (forLayers.empty()) return;
    for (const RefPtr<Layer>& layer : layersFrontFirst(scene)) {
        if (!layer->isTouchEnabled()) continue;
        switch (phase) {
            case Phase::Began: layer->onTouchesBegan(forLayers); break;
            case Phase::Moved: layer->onTouchesMoved(forLayers); break;
            case Phase::Ended: layer->onTouchesEnded(forLayers); break;
            case Phase::Cancelled: layer->onTouchesCancelled(forLayers); break;
        }
    }
}

void TouchRouter::backKey(Scene* scene) {
    if (!scene) return;
    for (const RefPtr<Layer>& layer : layersFrontFirst(scene)) {
        // No layer consumes the key: each enabled one gets it, front first.
        if (layer->isBackKeyEnabled()) layer->onBackKey();
    }
}

void TouchRouter::hitAreas(Scene* scene, std::vector<HitArea>& areas) const {
    if (!scene) return;
    for (const RefPtr<Menu>& menu : menusFrontFirst(scene)) {
        // The menu tests a touch against its items' boxes in its own space.
        const AffineTransform toWorld = menu->nodeToWorldTransform();
        for (const RefPtr<Node>& child : menu->children()) {
            if (child->kind() != NodeKind::Item) continue;
            const auto& item = static_cast<const MenuItemImage&>(*child);
            if (!item.isEnabled() || !takesPart(item)) continue;
            areas.push_back({toWorld.applyToRect(item.boundingBox()), HitArea::Source::MenuItem});
        }
    }
    std::vector<Rect> boxes;
    for (const RefPtr<Layer>& layer : layersFrontFirst(scene)) {
        if (!layer->isTouchEnabled()) continue;
        boxes.clear();
        layer->hitAreas(boxes);
        // Layer boxes are passed on as given, without the transform applied to menu items.
        for (const Rect& box : boxes) areas.push_back({box, HitArea::Source::Layer});
    }
}

// Menus are told to cancel, layers are not. A finger still down afterwards is ignored until it
// begins again.
void TouchRouter::reset() {
    for (auto& [id, menu] : menuTouches_) menu->cancel();
    menuTouches_.clear();
    layerTouches_.clear();
}

}  // namespace engine
