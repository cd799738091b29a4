#pragma once

// What every screen of the game shares: a full-window layer whose pictures are authored for
// a 1024 x 768 design space (origin bottom left) and stretched onto the real window, the
// touch-to-point rule, the bounding-box tap test, the tap pulse, the click sound and the
// screen change through a fade.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace sleuth {

class Screen : public engine::Layer {
public:
    // The design space every position is authored in.
    static constexpr float kDesignWidth = 1024.0f;
    static constexpr float kDesignHeight = 768.0f;
    // Every screen change of the game fades through black for this long, in seconds.
    static constexpr double kFadeSeconds = 1.0;

    // The latest touch, in window pixels with the origin bottom left, y up.
    engine::Vec2 touchPoint;
    // The window in pixels, read once when the screen is built.
    engine::Size winSize;
    // Window width / 1024 and height / 768.
    float scaleX = 0.0f;
    float scaleY = 0.0f;

    // Touch move: only `touchPoint`. Touch end: `touchPoint` and the "x==>%f,y==>%f" log line.
    void onTouchesMoved(const std::vector<engine::Touch>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch>& touches) override;

    // "Button Tap.wav" when the sound is on (MUSIC is 1); nothing otherwise.
    void clickedSound();

protected:
    // Switches touches and the back key on.
    void enableInput();
    // Reads the window size into `winSize` and computes `scaleX` and `scaleY`.
    void readWindowSize();

    // A design point on the window.
    engine::Vec2 design(float x, float y) const { return {scaleX * x, scaleY * y}; }
    // A sprite at a design position, stretched by (scaleX, scaleY); not yet added.
    engine::Sprite* placeSprite(const std::string& file, float designX, float designY, const std::string& name);
    // A full-window picture at the window's centre, stretched likewise; not yet added.
    engine::Sprite* placeBackground(const std::string& file, const std::string& name);
    // A text label at a design position, scaled like a picture; not yet added.
    engine::Label* placeLabel(const std::string& text, float fontSize, engine::Color3 color, float designX,
                              float designY, const std::string& name);

    // Takes one touch of the set as `touchPoint`: its view location, converted to drawing
    // coordinates.
    void takeTouchPoint(const std::vector<engine::Touch>& touches);
    // Whether `node`'s current bounding box holds `touchPoint`, edges included. Visibility
    // and opacity play no part.
    bool hits(const engine::Node* node) const;
    // The two-step feedback of a hit button: to (scaleX + scaleY) x peak / 2 over `seconds`,
    // then back to (scaleX + scaleY) / 2 over `seconds`. Both axes take the same value.
    void tapPulse(engine::Node* node, double peak, double seconds);
    // Replaces the running scene with `next` through the game's fade.
    void changeScreen(engine::Scene* next);

    // The members the trace shows for every screen: MUSIC and HINTS.
    std::vector<engine::StateEntry> commonState() const;
};

// The factories every screen class offers: `create` (construct, initialise; nothing when
// initialisation fails) and `scene` (a new scene holding a new layer at z-order 0, named
// after the screen class for the trace).
template <class T>
struct ScreenFactories {
    static T* create() {
        T* layer = engine::createNode<T>();
        if (layer) layer->setName(T::kClassName);
        return layer;
    }
    static engine::Scene* scene() {
        engine::Scene* scene = engine::Scene::create();
        scene->setName(T::kClassName);
        if (T* layer = create()) scene->addChild(layer, 0);
        return scene;
    }
};

}  // namespace sleuth
