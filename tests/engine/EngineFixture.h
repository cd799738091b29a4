#pragma once

// A director on the recording platform with a 1024 x 768 window, and helpers to drive it
// frame by frame as a backend would.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/TestPlatform.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

// A layer that writes down what reaches it.
class RecordingLayer : public Layer {
public:
    static RecordingLayer* create() { return createNode<RecordingLayer>(); }

    void onTouchesBegan(const std::vector<Touch>& touches) override { note("began", touches); }
    void onTouchesMoved(const std::vector<Touch>& touches) override { note("moved", touches); }
    void onTouchesEnded(const std::vector<Touch>& touches) override { note("ended", touches); }
    void onTouchesCancelled(const std::vector<Touch>& touches) override { note("cancelled", touches); }
    void onBackKey() override {
        events.push_back("back");
        if (onBack) onBack();
    }

    std::vector<std::string> events;
    std::function<void()> onBegan;
    std::function<void()> onBack;

private:
    void note(const char* phase, const std::vector<Touch>& touches) {
        for (const Touch& touch : touches) events.push_back(std::string(phase) + " " + std::to_string(touch.id));
        if (std::string(phase) == "began" && onBegan) onBegan();
    }
};

// Owns the platform and the director; a test may make several worlds one after another.
struct EngineWorld {
    static constexpr double kFrame = 1.0 / 60.0;

    EngineWorld() { director.setFrameSize({1024, 768}); }
    EngineWorld(const EngineWorld&) = delete;
    EngineWorld& operator=(const EngineWorld&) = delete;

    // A scene holding one recording layer with touch and back-key input on, named `name`.
    Scene* makeScene(const std::string& name, RecordingLayer** layerOut = nullptr) {
        Scene* scene = Scene::create();
        scene->setName(name);
        RecordingLayer* layer = RecordingLayer::create();
        layer->setTouchEnabled(true);
        layer->setBackKeyEnabled(true);
        scene->addChild(layer);
        if (layerOut) *layerOut = layer;
        return scene;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) director.update(kFrame);
    }

    // A touch that begins and ends at a drawing-space point (origin bottom left).
    void tapAt(Vec2 point, int id = 1) {
        const Touch touch{id, {point.x, director.windowSize().height - point.y}};
        director.touchesBegan({touch});
        director.touchesEnded({touch});
    }
    Touch touchAt(Vec2 point, int id = 1) const { return {id, {point.x, director.windowSize().height - point.y}}; }

    std::vector<std::string> sceneNamesEntered() const {
        std::vector<std::string> names;
        for (const auto& record : platform.recordsOf("scene")) names.push_back(record.text("name"));
        return names;
    }

    testing::TestPlatform platform;
    Director director{platform};
};

class EngineTest : public ::testing::Test, public EngineWorld {};

}  // namespace engine::testing
