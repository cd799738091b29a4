/*
 * Runs a one-layer demo on the engine: surfaceReady sets the frame size and runs the application
 * object, whose launch hook attaches the view and starts round 1. The layer lays out a label, two
 * endlessly animated sprites and a button, and the button replaces the whole scene with a fresh
 * one for the next round. The background and foreground hooks pause and resume both the director
 * and the music.
 */
#include "DemoApp.h"

#include "engine/actions/Action.h"
#include "engine/app/Application.h"
#include "engine/director/Director.h"
#include "engine/log/Log.h"
#include "engine/menu/Menu.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace sleuth::demo {

namespace {

using namespace engine;

class DemoLayer : public Layer {
public:
    static Scene* scene(int round) {
        Scene* scene = Scene::create();
        scene->setName("Demo");
        DemoLayer* layer = createNode<DemoLayer>(round);
        // When no layer could be made, the caller still gets a valid scene, only an empty one.
        if (layer) scene->addChild(layer);
        return scene;
    }

    explicit DemoLayer(int round) : round_(round) {}

    bool init() override {
        if (!Layer::init()) return false;
        setName("demo");
        setTouchEnabled(true);
        setBackKeyEnabled(true);
        const Size window = director().windowSize();
        // Positions below are written for a 1024 x 768 picture and stretched to the window. In a
        // 2048 x 768 window scaleX is 2 and scaleY is 1, so x = 512 lands at 1024, still the
        // middle.
        const float scaleX = window.width / 1024.0f;
        const float scaleY = window.height / 768.0f;

        Label* title = Label::create("Sleuth engine demo " + std::to_string(round_), "Arial", 40);
        title->setName("title");
        title->setPosition(512 * scaleX, 680 * scaleY);
        title->setScaleX(scaleX);
        title->setScaleY(scaleY);
        title->setColor({255, 230, 120});
        addChild(title);

        Sprite* spinner = Sprite::create("demo-card.png");
        spinner->setName("spinner");
        spinner->setPosition(300 * scaleX, 400 * scaleY);
        spinner->setScaleX(2 * scaleX);
        spinner->setScaleY(2 * scaleY);
        // A relative turn of 360 degrees ends where it began, so the repeats join without a jump:
        // 90 degrees a second.
        spinner->runAction(RepeatForever::create(RotateBy::create(4.0, 360)));
        addChild(spinner);

        Sprite* pulse = Sprite::create("demo-badge.png");
        pulse->setName("pulse");
        pulse->setPosition(724 * scaleX, 400 * scaleY);
        pulse->setOpacity(180);
        // The targets are absolute scales, so scaleY has to be part of them; both axes use it,
        // which keeps the badge's proportions in a stretched window. One cycle lasts 1.5 s.
        pulse->runAction(RepeatForever::create(
            Sequence::create({ScaleTo::create(0.5, 1.3f * scaleY), ScaleTo::create(1.0, 1.0f * scaleY)})));
        addChild(pulse);

        // The callback captures this layer and reads round_ when the button is pressed. The menu
        // holding it is a child of the same layer.
        MenuItemImage* next = MenuItemImage::create("demo-button.png", "demo-button.png", [this](MenuItemImage*) {
            director().replaceScene(DemoLayer::scene(round_ + 1), TransitionFade{1.0});
        });
        next->setName("nextButton");
        next->setPosition(512 * scaleX, 150 * scaleY);
        Menu* menu = Menu::create({next});
        menu->setName("menu");
        addChild(menu, 10);
        return true;
    }

    void onTouchesBegan(const std::vector<Touch>& touches) override {
        // front() needs at least one touch in the list; further touches of the same event are
        // ignored, and taps_ counts events, not fingers.
        const Vec2 point = director().convertToGL(touches.front().location);
        ++taps_;
        logFormat("demo: touch at %.1f, %.1f", point.x, point.y);
    }

    void onBackKey() override { director().end(); }

    std::vector<StateEntry> traceState() const override {
        return {{"round", static_cast<long long>(round_)}, {"taps", static_cast<long long>(taps_)}};
    }

private:
    int round_;
    int taps_ = 0;
};

class DemoApp : public Application {
public:
    bool launchFinished() override {
        // The view is attached before the first scene is built, because the layer's init asks the
        // director for the window size.
        Director& director = *Director::current();
        director.attachView();
        director.runWithScene(DemoLayer::scene(1));
        return true;
    }
    void enteredBackground() override {
        Director::current()->pause();
        Director::current()->platform().audio().pauseMusic();
    }
    void willEnterForeground() override {
        Director::current()->resume();
        Director::current()->platform().audio().resumeMusic();
    }
};

}  // namespace

void surfaceReady(int width, int height) {
    Director& director = *Director::current();
    // An attached view marks a later call: the running scene and its round stay as they are, and
    // only the drawing resources are loaded again.
    if (director.isViewAttached()) {
        director.reloadDrawingResources();
        return;
    }
    // The size has to be known before run, since the layout is computed from it once, in init.
    director.setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    static DemoApp app;  // the one application object; lives until the process ends
    app.run();
}

}  // namespace sleuth::demo
