#include "WebSession.h"

#include <emscripten.h>

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/backends/recording/RecordingPlatform.h"
#include "engine/director/Director.h"
#include "engine/render/FramePacing.h"

namespace sleuth {

using engine::WebEvent;

WebSession::WebSession(Parts parts)
    : parts_(std::move(parts)), player_(std::make_unique<ScriptPlayer>(playerParts(), std::vector<Command>())) {}

ScriptPlayer::Parts WebSession::playerParts() {
    return {parts_.director, parts_.recorder, parts_.surface, *this, parts_.recording};
}

void WebSession::handle(const WebEvent& event) {
    using Phase = engine::TouchRouter::Phase;
    switch (event.kind) {
        case WebEvent::Kind::TouchesBegan: player_->touches(Phase::Began, event.touches); break;
        case WebEvent::Kind::TouchesMoved: player_->touches(Phase::Moved, event.touches); break;
        case WebEvent::Kind::TouchesEnded: player_->touches(Phase::Ended, event.touches); break;
        case WebEvent::Kind::TouchesCancelled: player_->touches(Phase::Cancelled, event.touches); break;
        case WebEvent::Kind::BackKey: player_->backKey(); break;
        case WebEvent::Kind::Background:
            hidden_ = true;
            player_->enteredBackground();
            break;
        case WebEvent::Kind::Foreground:
            hidden_ = false;
            player_->willEnterForeground();
            break;
        case WebEvent::Kind::SurfaceLost: parts_.surfaceLost(true); break;
        case WebEvent::Kind::SurfaceRestored:
            parts_.surfaceLost(false);
            player_->surfaceReady();
            break;
    }
}

void WebSession::playFrame(double now, double plannedWait) {
    const bool wasHidden = hidden_;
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
    double advance = engine::pacing::secondsToAdvance(elapsed, plannedWait, engine::Director::kMaxFrameDelta);
    // Since the last frame the page was hidden (or asked to turn the phone): none of that time
    // counts. The frame that shows the game again, or one the page runs while hidden, is one
    // frame long at most.
    if (wasHidden) advance = std::min(advance, engine::pacing::kFramePeriod);
    const double start = emscripten_get_now();
    // Each step through the player, so that a recording notes every frame the game was given.
    engine::pacing::advance(parts_.director, advance, [this](double step) { player_->realFrame(step); });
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
    player_ = std::make_unique<ScriptPlayer>(playerParts(), std::move(script));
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
