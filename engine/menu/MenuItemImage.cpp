/*
 * Holds a button's pictures and state; the normal picture alone sets the content size, and so the
 * box that touches are tested against.
 */
#include "engine/menu/MenuItemImage.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     Callback callback) {
    return createNode<MenuItemImage>(Sprite::create(normalFile), Sprite::create(selectedFile), std::move(callback));
}

MenuItemImage::MenuItemImage(Sprite* normal, Sprite* selected, Callback callback)
    : selected_(selected), callback_(std::move(callback)) {
    setAnchorPoint({0.5f, 0.5f});
    setNormalImage(normal);
}

void MenuItemImage::setNormalImage(Sprite* image) {
    normal_ = image;
    // Without a picture the size falls back to a default Size.
    setContentSize(image ? image->contentSize() : Size{});
}

void MenuItemImage::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Enabling the item again does not bring the selection back.
    if (!enabled) isSelected_ = false;
}

void MenuItemImage::activate() {
    // Calling an empty std::function would throw, so an item without a callback does nothing.
    if (!enabled_ || !callback_) return;
    // Keep the item alive and the callback intact while it runs, whatever it does.
    RefPtr<MenuItemImage> keep(this);
    const Callback callback = callback_;
    callback(this);
}

}  // namespace engine
