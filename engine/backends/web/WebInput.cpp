#include "engine/backends/web/WebInput.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "engine/render/Letterbox.h"

namespace engine {

namespace {
WebInput* current = nullptr;  // the one input the page's listeners feed
}

void pageShown(WebInput& input, bool shown) {
    // visibilitychange and pagehide/pageshow both report the same change: pass it on once.
    if (shown == !input.hidden_) return;
    input.hidden_ = !shown;
    input.push(shown ? WebEvent::Kind::Foreground : WebEvent::Kind::Background);
}

}  // namespace engine

extern "C" {

// Called by the page's own listeners (below): 0 hidden, 1 shown, 2 the back gesture.
EMSCRIPTEN_KEEPALIVE void sleuth_page_event(int what) {
    if (!engine::current) return;
    if (what == 2) engine::current->push(engine::WebEvent::Kind::BackKey);
    else engine::pageShown(*engine::current, what == 1);
}

// One changed touch of an event (`id` -1: the mouse), in CSS pixels of the canvas; then the
// event: 0 began, 1 moved, 2 ended, 3 cancelled.
EMSCRIPTEN_KEEPALIVE void sleuth_touch_point(int id, double x, double y) {
    if (engine::current) engine::current->pending_.push_back({id, {static_cast<float>(x), static_cast<float>(y)}});
}

EMSCRIPTEN_KEEPALIVE void sleuth_touch_event(int kind) {
    if (!engine::current) return;
    static constexpr engine::WebEvent::Kind kinds[] = {
        engine::WebEvent::Kind::TouchesBegan, engine::WebEvent::Kind::TouchesMoved,
        engine::WebEvent::Kind::TouchesEnded, engine::WebEvent::Kind::TouchesCancelled};
    std::vector<engine::Touch> points;
    points.swap(engine::current->pending_);
    if (kind < 0 || kind > 3) return;
    engine::current->touches(kinds[kind], points);
}

}  // extern "C"

// clang-format off
EM_JS(void, sleuth_listen_to_page, (), {
    var tell = function(what) { Module._sleuth_page_event(what); };
    // The game is in the background while the page is hidden, and while the page asks to turn
    // the phone (loader.js); shown again when neither holds.
    var asksToTurn = function() { return !!(Module.sleuthAsksToTurn && Module.sleuthAsksToTurn()); };
    var report = function() { tell(document.hidden || asksToTurn() ? 0 : 1); };
    document.addEventListener("visibilitychange", report);
    window.addEventListener("sleuth-turn", report);
    window.addEventListener("pagehide", function() { tell(0); });
    window.addEventListener("pageshow", function() { if (!document.hidden) report(); });
    if (asksToTurn()) tell(0);
    // The phone's back gesture: the page keeps one history entry of its own above the page
    // itself, and stepping back from it is the back key; the entry is put back at once, so
    // the gesture never leaves the game. A script's steps back (history.back(), or go() by
    // any negative count) are one step at a time: a browser counts a burst of them from where
    // the first started, so a second step before the entry is back would leave the page.
    if (window.history && history.pushState) {
        var go = History.prototype.go, stepping = false;
        var stepBack = function() {
            if (stepping) return;
            stepping = true;
            go.call(history, -1);
        };
        history.back = stepBack;
        Module.sleuthLeavePage = function() { go.call(history, -2); };
        history.go = function(delta) { if (delta < 0) stepBack(); else go.apply(history, arguments); };
        if (!history.state || !history.state.sleuth) history.pushState({ sleuth: true }, "");
        window.addEventListener("popstate", function() {
            stepping = false;
            history.pushState({ sleuth: true }, "");
            tell(2);
        });
    }
    // The end of the game (back on the title): the sound stops, and the page goes back to
    // where the player came from: past its own entry and itself. With nothing before it (a
    // tab opened on the game) it says so plainly, and a tap starts the game again.
    var ended = function() {
        if (document.getElementById("game-ended")) return;
        var note = document.createElement("div");
        note.id = "game-ended";
        note.setAttribute("role", "alert");
        note.textContent = "The game has ended. Tap to play again.";
        note.style.cssText = "position:fixed;inset:0;z-index:20;display:flex;align-items:center;justify-content:center;" +
            "padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left);" +
            "background:#000;color:#fff;font:20px sans-serif;text-align:center;cursor:pointer";
        note.addEventListener("click", function() { location.reload(); });
        document.body.appendChild(note);
    };
    Module.sleuthGameEnded = function() {
        var audio = Module.sleuthAudio;
        if (audio) {
            audio.available = false;
            audio.music.state = "stopped";
            if (audio.context) { try { audio.context.close(); } catch (e) {} }
        }
        if (window.sleuth) window.sleuth.gameEnded = true;
        if (window.history && history.length > 2 && Module.sleuthLeavePage) {
            Module.sleuthLeavePage();
            setTimeout(ended, 2000);  // still here: the browser kept the page
        } else {
            ended();
        }
    };
    window.addEventListener("pageshow", function(event) {
        if (event.persisted && window.sleuth && window.sleuth.gameEnded) location.reload();
    });
    // Touches and the mouse in CSS pixels of the canvas, with their fractions (the browser's
    // client positions are fractional; whole pixels would move every tap up and left).
    var canvas = Module.canvas;
    var touchKinds = { touchstart: 0, touchmove: 1, touchend: 2, touchcancel: 3 };
    var onTouch = function(event) {
        var box = canvas.getBoundingClientRect();
        for (var i = 0; i < event.changedTouches.length; ++i) {
            var touch = event.changedTouches[i];
            Module._sleuth_touch_point(touch.identifier, touch.clientX - box.left, touch.clientY - box.top);
        }
        Module._sleuth_touch_event(touchKinds[event.type]);
        event.preventDefault();  // no mouse events made up from the touch, no scrolling, no zoom
    };
    Object.keys(touchKinds).forEach(function(kind) { canvas.addEventListener(kind, onTouch, { passive: false }); });
    var mouseDown = false;
    var onMouse = function(kind, event) {
        var box = canvas.getBoundingClientRect();
        Module._sleuth_touch_point(-1, event.clientX - box.left, event.clientY - box.top);
        Module._sleuth_touch_event(kind);
        event.preventDefault();
    };
    canvas.addEventListener("mousedown", function(event) {
        if (event.button !== 0) return;
        mouseDown = true;
        onMouse(0, event);
    });
    // Moves and the release count wherever the mouse goes once it is down.
    window.addEventListener("mousemove", function(event) { if (mouseDown && (event.buttons & 1)) onMouse(1, event); });
    window.addEventListener("mouseup", function(event) {
        if (event.button !== 0 || !mouseDown) return;
        mouseDown = false;
        onMouse(2, event);
    });
});
// clang-format on

namespace engine {

namespace {

using Kind = WebEvent::Kind;

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* data) {
    (void)type;
    auto& input = *static_cast<WebInput*>(data);
    const std::string key = event->key;
    if (key != "Escape" && key != "Backspace") return EM_FALSE;
    if (!event->repeat) input.push(Kind::BackKey);
    return EM_TRUE;  // Backspace must not step the browser back
}

EM_BOOL onContextLost(int type, const void* reserved, void* data) {
    (void)type;
    (void)reserved;
    static_cast<WebInput*>(data)->push(Kind::SurfaceLost);
    return EM_TRUE;  // asks the browser to restore it
}

EM_BOOL onContextRestored(int type, const void* reserved, void* data) {
    (void)type;
    (void)reserved;
    static_cast<WebInput*>(data)->push(Kind::SurfaceRestored);
    return EM_TRUE;
}

}  // namespace

WebInput::WebInput(std::string canvas, Size surface) : canvas_(std::move(canvas)), surface_(surface) {
    current = this;
    const char* target = canvas_.c_str();
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_webglcontextlost_callback(target, this, EM_TRUE, onContextLost);
    emscripten_set_webglcontextrestored_callback(target, this, EM_TRUE, onContextRestored);
    sleuth_listen_to_page();
}

WebInput::~WebInput() {
    emscripten_html5_remove_all_event_listeners();
    if (current == this) current = nullptr;
}

std::vector<WebEvent> WebInput::take() {
    std::vector<WebEvent> taken;
    taken.swap(queue_);
    return taken;
}

void WebInput::touches(WebEvent::Kind kind, const std::vector<Touch>& canvasPoints) {
    // Touches come in CSS pixels of the canvas; the picture is placed on its drawing buffer,
    // in device pixels, by the view the renderer drew the last frame with (the letterbox
    // unless the magnifier shows another), and a point maps through the pane under it.
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(canvas_.c_str(), &cssWidth, &cssHeight);
    int bufferWidth = 0, bufferHeight = 0;
    emscripten_get_canvas_element_size(canvas_.c_str(), &bufferWidth, &bufferHeight);
    const Size output{static_cast<float>(bufferWidth), static_cast<float>(bufferHeight)};
    const double across = cssWidth > 0 ? bufferWidth / cssWidth : 1.0, down = cssHeight > 0 ? bufferHeight / cssHeight : 1.0;
    const View* shown = view_ ? view_() : nullptr;
    const View letterbox = View::letterbox(surface_, output);
    const View& view = shown && !shown->panes.empty() ? *shown : letterbox;
    std::vector<Touch> mapped;
    for (const Touch& touch : canvasPoints) {
        const Vec2 onCanvas{static_cast<float>(touch.location.x * across), static_cast<float>(touch.location.y * down)};
        if (auto bar = bars_.find(touch.id); bar != bars_.end()) {
            // A touch that began on a bar: it moves the magnified view, and never reaches the game.
            if (barMoved_ && kind == Kind::TouchesMoved) barMoved_({onCanvas.x - bar->second.x, onCanvas.y - bar->second.y});
            bar->second = onCanvas;
            if (kind == Kind::TouchesEnded || kind == Kind::TouchesCancelled) bars_.erase(bar);
            continue;
        }
        const ViewPane* pane = view.paneAt(onCanvas);
        const Vec2 point = pane ? pane->toSurface(onCanvas) : Vec2{-1.0f, -1.0f};
        if (kind == Kind::TouchesBegan) {
            if (!pane) {
                if (barMoved_) bars_[touch.id] = onCanvas;
                continue;
            }
            if (down_.count(touch.id)) continue;
            down_.insert(touch.id);
        } else if (!down_.count(touch.id)) {
            continue;  // a mouse move with no button down on the picture
        } else if (kind == Kind::TouchesEnded || kind == Kind::TouchesCancelled) {
            down_.erase(touch.id);
        }
        // A touch that began on the picture goes on in the pane it began in, also off it.
        const ViewPane* began = pane;
        if (auto at = panes_.find(touch.id); at != panes_.end()) began = &at->second;
        const Vec2 inGame = began ? began->toSurface(onCanvas) : point;
        if (kind == Kind::TouchesBegan) panes_[touch.id] = *pane;
        if (kind == Kind::TouchesEnded || kind == Kind::TouchesCancelled) panes_.erase(touch.id);
        mapped.push_back({touch.id, inGame});
    }
    if (mapped.empty()) return;
    queue_.push_back({kind, std::move(mapped)});
    if (queued_) queued_();
}

}  // namespace engine
