#pragma once

// What the page tells the game: every finger, the mouse as a touch, the back key (Escape,
// Backspace and the browser's back gesture), the page hidden or shown, and the drawing context
// lost or restored. Browser callbacks only queue events; the frame takes them all at its
// start, before timers, so that a frame sees the world as it was when it began.
//
// Points come with their fractions of a CSS pixel and are mapped from the canvas into the
// surface through the view on the canvas (the letterbox of the 4:3 picture, or the
// magnifier's panes); a touch keeps the placement of the pane it began in. A touch that
// begins on a bar beside the picture never reaches the game: it moves the magnified view, or
// is ignored, and its moves and end with it.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Letterbox.h"
#include "engine/scene/Touch.h"

extern "C" void sleuth_touch_point(int id, double x, double y);
extern "C" void sleuth_touch_event(int kind);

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
    // The view on the canvas (device pixels) that touches map through; none: the letterbox.
    void setView(std::function<const View*()> view) { view_ = std::move(view); }
    // Called with the move (device pixels) of a touch that began on a bar; without it, such
    // touches are ignored.
    void setOnBarMoved(std::function<void(Vec2)> moved) { barMoved_ = std::move(moved); }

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
    std::map<int, ViewPane> panes_;  // the pane each of them began in
    std::map<int, Vec2> bars_;       // touches that began on a bar, where they were last
    std::function<const View*()> view_;
    std::function<void(Vec2)> barMoved_;
    std::vector<Touch> pending_;  // the changed touches of the event coming in
    bool hidden_ = false;

    friend void pageShown(WebInput& input, bool shown);
    friend void ::sleuth_touch_point(int id, double x, double y);
    friend void ::sleuth_touch_event(int kind);
};

}  // namespace engine
