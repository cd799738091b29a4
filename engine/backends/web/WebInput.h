#pragma once

// What the page tells the game: every finger, the mouse as a touch, the back key (Escape,
// Backspace and the browser's back gesture), the page hidden or shown, and the drawing context
// lost or restored. Browser callbacks only queue events; the frame takes them all at its
// start, before timers, so that a frame sees the world as it was when it began.
//
// Points are mapped from the canvas (CSS pixels) into the surface through the letterbox of the
// 4:3 picture; a touch that begins on the bars beside the picture is ignored, and its moves
// and end with it.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Touch.h"

namespace engine {

struct WebEvent {
    enum class Kind {
        TouchesBegan, TouchesMoved, TouchesEnded, TouchesCancelled,
        BackKey,
        Background, Foreground,
        SurfaceLost, SurfaceRestored,
    };
    Kind kind;
    std::vector<Touch> touches;  // the touches whose phase this is
};

class WebInput {
public:
    // The touch id of the mouse; fingers have the browser's touch identifiers (0 and up).
    static constexpr int kMouseTouch = -1;

    // Listens on `canvas` (a CSS selector) and the page; `surface` is the game's surface size.
    WebInput(std::string canvas, Size surface);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // The events since the last call, in the order they came.
    std::vector<WebEvent> take();
    // Called after each event is queued, so that the page asks for a frame to take it.
    void setOnQueued(std::function<void()> queued) { queued_ = std::move(queued); }

    // The browser callbacks' ways in (public for the C callbacks only).
    void touches(WebEvent::Kind kind, const std::vector<Touch>& canvasPoints);
    void push(WebEvent::Kind kind) {
        queue_.push_back({kind, {}});
        if (queued_) queued_();
    }

private:
    std::string canvas_;
    Size surface_;
    std::vector<WebEvent> queue_;
    std::function<void()> queued_;
    std::set<int> down_;  // touches that began on the picture and have not ended
    bool hidden_ = false;

    friend void pageShown(WebInput& input, bool shown);
};

}  // namespace engine
