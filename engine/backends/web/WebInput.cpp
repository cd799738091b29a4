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
        history.go = function(delta) { if (delta < 0) stepBack(); else go.apply(history, arguments); };
        if (!history.state || !history.state.sleuth) history.pushState({ sleuth: true }, "");
        window.addEventListener("popstate", function() {
            stepping = false;
            history.pushState({ sleuth: true }, "");
            tell(2);
        });
    }
});
// clang-format on

namespace engine {

namespace {

using Kind = WebEvent::Kind;

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    auto& input = *static_cast<WebInput*>(data);
    std::vector<Touch> changed;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& point = event->touches[i];
        if (!point.isChanged) continue;
        changed.push_back({static_cast<int>(point.identifier),
                           {static_cast<float>(point.targetX), static_cast<float>(point.targetY)}});
    }
    const Kind kind = type == EMSCRIPTEN_EVENT_TOUCHSTART ? Kind::TouchesBegan
                      : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? Kind::TouchesMoved
                      : type == EMSCRIPTEN_EVENT_TOUCHEND  ? Kind::TouchesEnded
                                                           : Kind::TouchesCancelled;
    input.touches(kind, changed);
    return EM_TRUE;  // no mouse events made up from the touch, no scrolling, no zoom
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    auto& input = *static_cast<WebInput*>(data);
    if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    const Touch touch{WebInput::kMouseTouch, {static_cast<float>(event->targetX), static_cast<float>(event->targetY)}};
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) input.touches(Kind::TouchesBegan, {touch});
    else if (type == EMSCRIPTEN_EVENT_MOUSEUP) input.touches(Kind::TouchesEnded, {touch});
    else if (event->buttons & 1) input.touches(Kind::TouchesMoved, {touch});
    return EM_TRUE;
}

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
    emscripten_set_touchstart_callback(target, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(target, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(target, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(target, this, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(target, this, EM_TRUE, onMouse);
    // Moves and the release count wherever the mouse goes once it is down.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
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
    // in device pixels, by the rule the renderer draws with.
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(canvas_.c_str(), &cssWidth, &cssHeight);
    int bufferWidth = 0, bufferHeight = 0;
    emscripten_get_canvas_element_size(canvas_.c_str(), &bufferWidth, &bufferHeight);
    const Size window{static_cast<float>(cssWidth), static_cast<float>(cssHeight)};
    const Size output{static_cast<float>(bufferWidth), static_cast<float>(bufferHeight)};
    std::vector<Touch> mapped;
    for (const Touch& touch : canvasPoints) {
        const Vec2 point = windowToSurface(touch.location, window, output, surface_);
        if (kind == Kind::TouchesBegan) {
            const bool onPicture =
                point.x >= 0 && point.y >= 0 && point.x <= surface_.width && point.y <= surface_.height;
            if (!onPicture || down_.count(touch.id)) continue;
            down_.insert(touch.id);
        } else if (!down_.count(touch.id)) {
            continue;  // began on the bars, or a mouse move with no button down on the picture
        } else if (kind == Kind::TouchesEnded || kind == Kind::TouchesCancelled) {
            down_.erase(touch.id);
        }
        mapped.push_back({touch.id, point});
    }
    if (mapped.empty()) return;
    queue_.push_back({kind, std::move(mapped)});
    if (queued_) queued_();
}

}  // namespace engine
