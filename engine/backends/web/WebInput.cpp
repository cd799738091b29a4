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

// The page's listeners, which feed the calls above (js/input.js).
extern "C" void sleuth_listen_to_page();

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
