#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/scene/Node.h"

namespace engine {

// A group of buttons that takes touches before any layer does. Anchored bottom left, at
// (0, 0) unless moved, covering the window: its items keep their own positions.
//
// A menu follows one touch at a time:
//   began on an enabled item (scale not 0) -> the menu claims the touch; the item shows
//                                             its selected picture
//   moved                                  -> the item under the finger is selected
//   ended                                  -> the enabled item under the finger, if any,
//                                             runs; elsewhere nothing runs
//   cancelled                              -> nothing runs
class Menu : public Node {
public:
    static Menu* create(std::initializer_list<MenuItemImage*> items);
    static Menu* create(const std::vector<MenuItemImage*>& items);
    bool init() override;
    NodeKind kind() const override { return NodeKind::Menu; }

    // The front-most enabled item with a scale other than 0 whose box holds `worldPoint`.
    MenuItemImage* itemAt(Vec2 worldPoint) const;
    bool isTracking() const { return tracking_; }

    // Touch handling, called by the director's router with points in world coordinates.
    bool claim(Vec2 worldPoint);
    void move(Vec2 worldPoint);
    void end(Vec2 worldPoint);
    void cancel();

    explicit Menu(std::vector<MenuItemImage*> items);

private:
    void select(MenuItemImage* item);

    std::vector<MenuItemImage*> initialItems_;
    bool tracking_ = false;
    RefPtr<MenuItemImage> selected_;
};

}  // namespace engine
