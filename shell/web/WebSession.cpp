#include "WebSession.h"

#include <emscripten.h>

#include "Trace.h"
#include "engine/app/Application.h"
#include "engine/backends/recording/RecordingPlatform.h"
#include "engine/director/Director.h"
#include "engine/render/FramePacing.h"

namespace sleuth {

using engine::WebEvent;

namespace {

constexpr int kScriptTouch = 1;

}  // namespace

WebSession::WebSession(Parts parts) : parts_(std::move(parts)) {}

void WebSession::touches(WebEvent::Kind kind, const std::vector<engine::Touch>& set) {
    engine::Director& director = parts_.director;
    switch (kind) {
        case WebEvent::Kind::TouchesBegan: director.touchesBegan(set); break;
        case WebEvent::Kind::TouchesMoved: director.touchesMoved(set); break;
        case WebEvent::Kind::TouchesEnded: director.touchesEnded(set); break;
        case WebEvent::Kind::TouchesCancelled: director.touchesCancelled(set); break;
        default: break;
    }
}

void WebSession::handle(const WebEvent& event) {
    engine::Application* app = engine::Application::instance();
    switch (event.kind) {
        case WebEvent::Kind::TouchesBegan:
        case WebEvent::Kind::TouchesMoved:
        case WebEvent::Kind::TouchesEnded:
        case WebEvent::Kind::TouchesCancelled: touches(event.kind, event.touches); break;
        case WebEvent::Kind::BackKey: parts_.director.backKey(); break;
        case WebEvent::Kind::Background:
            if (app) app->enteredBackground();
            break;
        case WebEvent::Kind::Foreground:
            if (app) app->willEnterForeground();
            break;
        case WebEvent::Kind::SurfaceLost: parts_.surfaceLost(true); break;
        case WebEvent::Kind::SurfaceRestored:
            parts_.surfaceLost(false);
            parts_.surfaceReady(static_cast<int>(parts_.surface.width), static_cast<int>(parts_.surface.height));
            break;
    }
}

void WebSession::playFrame(double now, double plannedWait) {
    for (WebEvent& event : parts_.input.take()) {
        // Until every file has arrived only the title can run: a touch there (which may
        // leave it) waits, with whatever follows it, while the page shows the progress.
        const bool input = event.kind == WebEvent::Kind::TouchesBegan || event.kind == WebEvent::Kind::BackKey;
        if (!assetsComplete_ && input) holding_ = true;
        if (holding_) held_.push_back(std::move(event));
        else handle(event);
    }
    // After a wait the clock catches up in steps the director takes whole, so that a timer
    // falls due at its time; a stall (a page in the background) is not counted.
    const double elapsed = lastNow_ < 0.0 ? 0.0 : now - lastNow_;
    lastNow_ = now;
    const double advance = engine::pacing::secondsToAdvance(elapsed, plannedWait, engine::Director::kMaxFrameDelta);
    seconds_ += advance;
    if (parts_.recorder) parts_.recorder->setTime(seconds_);
    const double start = emscripten_get_now();
    engine::pacing::advance(parts_.director, advance);
    updateMilliseconds_ += emscripten_get_now() - start;
    parts_.draw();
}

void WebSession::assetsComplete() {
    assetsComplete_ = true;
    holding_ = false;
    std::vector<WebEvent> held;
    held.swap(held_);
    for (const WebEvent& event : held) handle(event);
}

void WebSession::startScript(std::vector<Command> script) {
    script_ = std::move(script);
    assetsComplete_ = true;  // a script starts once every file is in
    if (parts_.recorder) parts_.recorder->setTime(0.0);
    parts_.surfaceReady(static_cast<int>(parts_.surface.width), static_cast<int>(parts_.surface.height));
}

void WebSession::scriptFrame() {
    ++frames_;
    // Whole frames from the start, not a running sum: the clock never drifts.
    seconds_ = static_cast<double>(frames_) * kScriptFrame;
    if (parts_.recorder) parts_.recorder->setTime(seconds_);
    const double start = emscripten_get_now();
    parts_.director.update(kScriptFrame);
    updateMilliseconds_ += emscripten_get_now() - start;
}

bool WebSession::apply(const Command& command) {
    using Kind = Command::Kind;
    const engine::Vec2 point{static_cast<float>(command.x), static_cast<float>(command.y)};
    const std::vector<engine::Touch> at{{kScriptTouch, point}};
    engine::Application* app = engine::Application::instance();
    switch (command.kind) {
        case Kind::Tap:
            touches(WebEvent::Kind::TouchesBegan, at);
            touches(WebEvent::Kind::TouchesEnded, at);
            break;
        case Kind::TapDesign: {
            // Design space: 1024 x 768, origin bottom left, stretched over the surface.
            const std::vector<engine::Touch> view{
                {kScriptTouch,
                 {static_cast<float>(command.x * parts_.surface.width / 1024.0),
                  static_cast<float>(parts_.surface.height - command.y * parts_.surface.height / 768.0)}}};
            touches(WebEvent::Kind::TouchesBegan, view);
            touches(WebEvent::Kind::TouchesEnded, view);
            break;
        }
        case Kind::Down: touches(WebEvent::Kind::TouchesBegan, at); break;
        case Kind::Move: touches(WebEvent::Kind::TouchesMoved, at); break;
        case Kind::Up: touches(WebEvent::Kind::TouchesEnded, at); break;
        case Kind::Back: parts_.director.backKey(); break;
        case Kind::Background:
            if (app) app->enteredBackground();
            break;
        case Kind::Foreground:
            if (app) app->willEnterForeground();
            break;
        case Kind::Surface:
            parts_.surfaceReady(static_cast<int>(parts_.surface.width), static_cast<int>(parts_.surface.height));
            break;
        case Kind::Dump:
            if (parts_.recorder) {
                // The tree goes the way every other trace line goes.
                EM_ASM({ Module.sleuthTraceLine(UTF8ToString($0)); }, treeLine(seconds_, parts_.director).c_str());
            }
            break;
        case Kind::Screenshot:
            parts_.draw();
            parts_.keepScreenshot(command.file);
            break;
        case Kind::Wait:
        case Kind::Frames: break;
    }
    return true;
}

bool WebSession::scriptSlice() {
    const double start = emscripten_get_now();
    // Events of the page itself (a real touch, the page hidden) act between script frames.
    for (const WebEvent& event : parts_.input.take()) handle(event);
    while (emscripten_get_now() - start < kScriptSlice) {
        if (parts_.director.hasEnded()) return false;
        if (waitFrames_ > 0) {
            --waitFrames_;
            scriptFrame();
            continue;
        }
        if (next_ >= script_.size()) return false;
        const Command& command = script_[next_++];
        if (command.kind == Command::Kind::Wait || command.kind == Command::Kind::Frames) {
            waitFrames_ = command.frames;
            continue;
        }
        if (!apply(command)) {
            status_ = 1;
            return false;
        }
    }
    parts_.draw();
    return true;
}

}  // namespace sleuth
