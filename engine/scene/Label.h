#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace engine {

// One line of text in a system font, centred on its position. The font size is in points,
// which are pixels at scale 1; the content size is what the platform measures for the text.
class Label : public Node {
public:
    static Label* create(const std::string& text, const std::string& font, float fontSize);
    NodeKind kind() const override { return NodeKind::Label; }

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const std::string& font() const { return font_; }
    float fontSize() const { return fontSize_; }
    Color3 color() const { return color_; }
    void setColor(Color3 color) { color_ = color; }

    Label(std::string text, std::string font, float fontSize);
    bool init() override;

private:
    void measure();

    std::string text_;
    std::string font_;
    float fontSize_;
    Color3 color_;
};

}  // namespace engine
