#pragma once

// The title screen: a background, a title that grows in, and a Play button that swings in
// from the left and then pulses for ever. Play leads to the case selection; the back key
// ends the application. It starts or stops the music by the sound setting.

#include "game/common/Screen.h"

namespace sleuth {

class HelloWorld : public Screen, public ScreenFactories<HelloWorld> {
public:
    static constexpr const char* kClassName = "HelloWorld";
    using ScreenFactories<HelloWorld>::create;

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch>& touches) override;
    void onBackKey() override;
    void hitAreas(std::vector<engine::Rect>& areas) const override { areas.push_back(playButton->boundingBox()); }
    std::vector<engine::StateEntry> traceState() const override { return commonState(); }

    // 2 s after initialisation, when the swing-in ends: the endless pulse.
    void PlayBtnAnimation();
    // 0.3 s after a tap on Play: the case selection, through the fade.
    void newGame();

    engine::Sprite* background = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* playButton = nullptr;
};

}  // namespace sleuth
