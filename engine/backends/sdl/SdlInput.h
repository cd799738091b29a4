#pragma once

// Turns SDL's events into what the engine understands:
//
//   | SDL event                                        | engine input                 |
//   |--------------------------------------------------|------------------------------|
//   | left mouse button down / drag / up               | touch 0 began / moved / ended|
//   | touch-screen finger down / motion / up           | a touch of its own id        |
//   | Escape, Backspace, the Android back key          | the back key                 |
//   | window minimised, app sent to the background     | entered background           |
//   | window restored, app back in the foreground      | entering foreground          |
//   | the rendering device was reset                   | the surface was re-created   |
//   | F11                                              | fullscreen on or off         |
//   | H                                                | hit areas shown or not       |
//   | window closed                                    | quit                         |
//
// Points are mapped from the window onto the drawing surface (which keeps its size when the
// window is resized), in view coordinates: origin top left, y down. A touch that begins on
// the black bars beside the surface is no touch of the game's.

#include <SDL.h>

#include <functional>
#include <map>
#include <vector>

#include "engine/director/TouchRouter.h"
#include "engine/scene/Touch.h"

namespace engine {

class WindowDisplay;

class SdlInput {
public:
    struct Handlers {
        std::function<void(TouchRouter::Phase, const std::vector<Touch>&)> touches;
        std::function<void()> backKey;
        std::function<void()> enteredBackground;
        std::function<void()> willEnterForeground;
        std::function<void()> surfaceLost;
        std::function<void()> toggleHitAreas;
        std::function<void()> quit;
    };

    SdlInput(WindowDisplay& display, Handlers handlers) : display_(display), handlers_(std::move(handlers)) {}

    void handle(const SDL_Event& event);

private:
    void touch(TouchRouter::Phase phase, int id, Vec2 viewPoint);
    // A mouse position (window units) on the surface.
    Vec2 onWindow(int windowX, int windowY) const;
    bool onSurface(Vec2 viewPoint) const;
    int fingerId(SDL_FingerID finger, bool release);
    void toBackground();
    void toForeground();

    WindowDisplay& display_;
    Handlers handlers_;
    bool mouseDown_ = false;
    bool inBackground_ = false;
    std::map<SDL_FingerID, int> fingers_;  // fingers down on the surface, by their touch id
    int nextFinger_ = 1;  // touch 0 is the mouse
};

}  // namespace engine
