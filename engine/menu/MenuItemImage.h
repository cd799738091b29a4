#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

// A button of a menu: a normal and a selected picture (shown while a finger is on it), a
// callback run when a tap on it ends, and an enabled switch. Centred on its position; its
// content size is the normal picture's size.
class MenuItemImage : public Node {
public:
    using Callback = std::function<void(MenuItemImage* item)>;

    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile, Callback callback);
    NodeKind kind() const override { return NodeKind::Item; }

    // Replaces the normal picture; the selected one stays.
    void setNormalImage(Sprite* image);
    Sprite* normalImage() const { return normal_.get(); }
    Sprite* selectedImage() const { return selected_.get(); }
    // The picture to draw now.
    Sprite* currentImage() const { return selected_ && isSelected_ ? selected_.get() : normal_.get(); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return isSelected_; }
    void setSelected(bool selected) { isSelected_ = selected; }
    // Runs the callback (the menu does this when a tap on the item ends).
    void activate();

    MenuItemImage(Sprite* normal, Sprite* selected, Callback callback);

private:
    RefPtr<Sprite> normal_;
    RefPtr<Sprite> selected_;
    Callback callback_;
    bool enabled_ = true;
    bool isSelected_ = false;
};

}  // namespace engine
