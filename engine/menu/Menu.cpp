/*
 * Tracks one touch from claim to end or cancel, keeping the item under the finger selected on the
 * way. Each step looks the item up again by position, so the item that runs may differ from the
 * one first pressed.
 */
#include "engine/menu/Menu.h"

#include "engine/director/Director.h"

namespace engine {

Menu* Menu::create(std::initializer_list<MenuItemImage*> items) {
    return createNode<Menu>(std::vector<MenuItemImage*>(items));
}

Menu* Menu::create(const std::vector<MenuItemImage*>& items) { return createNode<Menu>(items); }

Menu::Menu(std::vector<MenuItemImage*> items) : initialItems_(std::move(items)) {}

bool Menu::init() {
    setContentSize(director().windowSize());
    for (MenuItemImage* item : initialItems_) {
        if (item) addChild(item);
    }
    initialItems_.clear();
    return true;
}

MenuItemImage* Menu::itemAt(Vec2 worldPoint) const {
    const AffineTransform toWorld = nodeToWorldTransform();
    // A menu flattened to zero scale has no inverse transform, so no point can be mapped into its
    // space.
    if (!toWorld.invertible()) return nullptr;
    const Vec2 local = toWorld.inverse().apply(worldPoint);
    const auto& items = children();
    // Backwards through the children, so that of two overlapping items the later one wins.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Node* node = it->get();
        if (node->kind() != NodeKind::Item) continue;
        auto* item = static_cast<MenuItemImage*>(node);
        if (!item->isEnabled() || !item->isVisible() || item->scaleX() == 0.0f || item->scaleY() == 0.0f) continue;
        if (item->boundingBox().contains(local)) return item;
    }
    return nullptr;
}

bool Menu::claim(Vec2 worldPoint) {
    if (tracking_) return false;
    MenuItemImage* item = itemAt(worldPoint);
    if (!item) return false;
    tracking_ = true;
    select(item);
    return true;
}

void Menu::move(Vec2 worldPoint) {
    if (isTracking()) select(itemAt(worldPoint));
}

void Menu::end(Vec2 worldPoint) {
    if (!isTracking()) return;
    // The reference holds the item while the selection is dropped. Tracking ends before activate,
    // so the callback finds the menu idle.
    RefPtr<MenuItemImage> item(itemAt(worldPoint));
    select(nullptr);
    tracking_ = false;
    if (item) item->activate();
}

void Menu::cancel() {
    select(nullptr);
    tracking_ = false;
}

void Menu::select(MenuItemImage* item) {
    if (selected_ == item) return;
    if (selected_) selected_->setSelected(false);
    selected_ = item;
    if (selected_) selected_->setSelected(true);
}

}  // namespace engine
