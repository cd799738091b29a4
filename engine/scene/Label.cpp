/*
 * Sets the label's content size to what the platform measures for its text, first in init and then
 * whenever the text changes.
 */
#include "engine/scene/Label.h"

#include "engine/director/Director.h"
#include "engine/platform/Platform.h"

namespace engine {

Label* Label::create(const std::string& text, const std::string& font, float fontSize) {
    return createNode<Label>(text, font, fontSize);
}

Label::Label(std::string text, std::string font, float fontSize)
    : text_(std::move(text)), font_(std::move(font)), fontSize_(fontSize) {
    setAnchorPoint({0.5f, 0.5f});
}

bool Label::init() {
    measure();
    return true;
}

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    measure();
}

// Font and font size have no setters, so a new text is the only later reason to measure.
void Label::measure() { setContentSize(director().platform().textSize(text_, font_, fontSize_)); }

}  // namespace engine
