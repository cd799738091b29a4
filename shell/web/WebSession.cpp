#include "WebSession.h"

#include <emscripten.h>

#include "engine/app/Application.h"
#include "engine/backends/recording/RecordingPlatform.h"
#include "engine/director/Director.h"
#include "engine/render/FramePacing.h"

namespace sleuth {

using engine::WebEvent;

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

void WebSession::traceLine(const std::string& line) {
    // The tree goes the way every other trace line goes.
    EM_ASM({ Module.sleuthTraceLine(UTF8ToString($0)); }, line.c_str());
}

bool WebSession::screenshot(const std::string& file, std::string&) {
    parts_.draw();
    parts_.keepScreenshot(file);
    return true;
}

void WebSession::startScript(std::vector<Command> script) {
    assetsComplete_ = true;  // a script starts once every file is in
    player_ = std::make_unique<ScriptPlayer>(
        ScriptPlayer::Parts{parts_.director, parts_.recorder, parts_.surface, *this}, std::move(script));
    player_->start();
}

bool WebSession::scriptSlice() {
    const double start = emscripten_get_now();
    // Events of the page itself (a real touch, the page hidden) act between script frames.
    for (const WebEvent& event : parts_.input.take()) handle(event);
    while (emscripten_get_now() - start < kScriptSlice) {
        const double stepStart = emscripten_get_now();
        switch (player_->step()) {
            case ScriptPlayer::Step::Ended: return false;
            case ScriptPlayer::Step::Failed:
                status_ = 1;
                error_ = player_->error();
                return false;
            case ScriptPlayer::Step::Frame: updateMilliseconds_ += emscripten_get_now() - stepStart; break;
            case ScriptPlayer::Step::Command: break;
        }
    }
    parts_.draw();
    return true;
}

}  // namespace sleuth
