/*
 * Gives the game's screens their shared geometry, touch handling and feedback. The window size and
 * the two scales are read first; the placing helpers then use them to turn design coordinates into
 * window positions and to stretch what they create. A touch is stored as one point, which the box
 * test compares with a node, so the point has to be taken before testing.
 */
#include "game/common/Screen.h"

#include "engine/actions/Action.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "game/common/Globals.h"
#include "game/content/AssetNames.h"

namespace sleuth {

using engine::Director;

void Screen::enableInput() {
    setTouchEnabled(true);
    setBackKeyEnabled(true);
}

// Run this before placing anything: with the scales still 0, a picture or label would sit at the
// origin with no size. A 2048 x 768 window gives scaleX 2 and scaleY 1.
void Screen::readWindowSize() {
    winSize = director().windowSize();
    scaleX = winSize.width * 0.0009765625f;  // 1 / 1024
    scaleY = winSize.height / kDesignHeight;
}

engine::Sprite* Screen::placeSprite(const std::string& file, float designX, float designY, const std::string& name) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    sprite->setName(name);
    sprite->setPosition(design(designX, designY));
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
    return sprite;
}

engine::Sprite* Screen::placeBackground(const std::string& file, const std::string& name) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    sprite->setName(name);
    sprite->setPosition(winSize.width * 0.5f, winSize.height * 0.5f);
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
    return sprite;
}

engine::Label* Screen::placeLabel(const std::string& text, float fontSize, engine::Color3 color, float designX,
                                  float designY, const std::string& name) {
    engine::Label* label = engine::Label::create(text, "Arial", fontSize);
    label->setName(name);
    label->setPosition(design(designX, designY));
    label->setScaleX(scaleX);
    label->setScaleY(scaleY);
    label->setColor(color);
    return label;
}

void Screen::takeTouchPoint(const std::vector<engine::Touch>& touches) {
    // An empty set leaves the previous point in place, so a following hits() tests that older
    // point.
    if (touches.empty()) return;
    touchPoint = touches.front().location;
    touchPoint = director().convertToGL(touchPoint);
}

bool Screen::hits(const engine::Node* node) const { return node && node->boundingBox().contains(touchPoint); }

// Needs a non-null node, unlike hits(). With scales 1 and 2 and a peak of 1.2, the node goes to
// 1.8 and settles at 1.5 on both axes.
void Screen::tapPulse(engine::Node* node, double peak, double seconds) {
    // The peak in double precision from the 32-bit sum; the rest in 32-bit floats.
    const float top = static_cast<float>((scaleX + scaleY) * peak * 0.5);
    const float rest = (scaleX + scaleY) * 0.5f;
    node->runAction(engine::Sequence::create({engine::ScaleTo::create(seconds, top), engine::ScaleTo::create(seconds, rest)}));
}

void Screen::clickedSound() {
    if (MUSIC == 1) director().platform().audio().playEffect(asset::kButtonTapSound);
}

void Screen::changeScreen(engine::Scene* next) { director().replaceScene(next, engine::TransitionFade{kFadeSeconds}); }

void Screen::onTouchesMoved(const std::vector<engine::Touch>& touches) { takeTouchPoint(touches); }

void Screen::onTouchesEnded(const std::vector<engine::Touch>& touches) {
    takeTouchPoint(touches);
    engine::logFormat("x==>%f,y==>%f", static_cast<double>(touchPoint.x), static_cast<double>(touchPoint.y));
}

std::vector<engine::StateEntry> Screen::commonState() const {
    return {{"MUSIC", static_cast<long long>(MUSIC)}, {"HINTS", static_cast<long long>(HINTS)}};
}

}  // namespace sleuth
