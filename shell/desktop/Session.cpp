#include "Session.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "FramePacing.h"
#include "engine/app/Application.h"
#include "engine/backends/sdl/SceneRenderer.h"
#include "engine/backends/sdl/SdlInput.h"
#include "engine/backends/recording/RecordingPlatform.h"
#include "engine/backends/sdl/WindowDisplay.h"
#include "engine/director/Director.h"

namespace sleuth {

using engine::TouchRouter;
using engine::Vec2;

namespace {
constexpr int kScriptTouch = 1;
}

Session::Session(Parts parts) : parts_(std::move(parts)) {}

void Session::touches(TouchRouter::Phase phase, Vec2 viewPoint) {
    const std::vector<engine::Touch> set{{kScriptTouch, viewPoint}};
    engine::Director& director = parts_.director;
    switch (phase) {
        case TouchRouter::Phase::Began: director.touchesBegan(set); break;
        case TouchRouter::Phase::Moved: director.touchesMoved(set); break;
        case TouchRouter::Phase::Ended: director.touchesEnded(set); break;
        case TouchRouter::Phase::Cancelled: director.touchesCancelled(set); break;
    }
}

void Session::enteredBackground() {
    if (engine::Application* app = engine::Application::instance()) app->enteredBackground();
}

void Session::willEnterForeground() {
    if (engine::Application* app = engine::Application::instance()) app->willEnterForeground();
}

bool Session::apply(const Command& command, std::string& error) {
    using Kind = Command::Kind;
    const Vec2 point{static_cast<float>(command.x), static_cast<float>(command.y)};
    switch (command.kind) {
        case Kind::Tap:
            touches(TouchRouter::Phase::Began, point);
            touches(TouchRouter::Phase::Ended, point);
            break;
        case Kind::TapDesign: {
            // Design space: 1024 x 768, origin bottom left, stretched over the surface.
            const Vec2 view{static_cast<float>(command.x * parts_.surface.width / 1024.0),
                            static_cast<float>(parts_.surface.height - command.y * parts_.surface.height / 768.0)};
            touches(TouchRouter::Phase::Began, view);
            touches(TouchRouter::Phase::Ended, view);
            break;
        }
        case Kind::Down: touches(TouchRouter::Phase::Began, point); break;
        case Kind::Move: touches(TouchRouter::Phase::Moved, point); break;
        case Kind::Up: touches(TouchRouter::Phase::Ended, point); break;
        case Kind::Back: parts_.director.backKey(); break;
        case Kind::Background: enteredBackground(); break;
        case Kind::Foreground: willEnterForeground(); break;
        case Kind::Surface:
            parts_.surfaceReady(static_cast<int>(parts_.surface.width), static_cast<int>(parts_.surface.height));
            break;
        case Kind::Dump: parts_.trace.write(treeLine(seconds_, parts_.director)); break;
        case Kind::Screenshot:
            if (!parts_.screenshot(command.file, error)) {
                error = "script line " + std::to_string(command.line) + ": screenshot \"" + command.file +
                        "\" was not written: " + error;
                return false;
            }
            break;
        case Kind::Wait:
        case Kind::Frames: break;  // the runners count these out in frames
    }
    return true;
}

void Session::headlessFrame() {
    ++frames_;
    // Whole frames from the start, not a running sum: the clock never drifts.
    seconds_ = static_cast<double>(frames_) * kHeadlessFrame;
    parts_.platform.setTime(seconds_);
    parts_.director.update(kHeadlessFrame);
    // Frames are drawn only for screenshots; pictures go with their screens all the same.
    parts_.renderer.releaseUnusedPictures(parts_.director);
}

int Session::reasonToStop() const {
    if (parts_.stopSignal) {
        if (const int signal = parts_.stopSignal(); signal != 0) return kStoppedBySignal + signal;
    }
    return parts_.trace.failed() ? kFailed : 0;
}

int Session::runHeadless(const std::vector<Command>& script) {
    parts_.platform.setTime(0.0);
    parts_.surfaceReady(static_cast<int>(parts_.surface.width), static_cast<int>(parts_.surface.height));
    for (const Command& command : script) {
        if (parts_.director.hasEnded()) break;
        if (const int status = reasonToStop(); status != 0) return status;
        if (command.kind == Command::Kind::Wait || command.kind == Command::Kind::Frames) {
            for (long long i = 0; i < command.frames && !parts_.director.hasEnded(); ++i) {
                if (const int status = reasonToStop(); status != 0) return status;
                headlessFrame();
            }
            continue;
        }
        std::string error;
        if (!apply(command, error)) {
            std::fprintf(stderr, "sleuth: %s\n", error.c_str());
            return kFailed;
        }
    }
    return reasonToStop();
}

int Session::runWindow(const std::vector<Command>& script) {
    engine::WindowDisplay& window = *parts_.window;
    engine::Director& director = parts_.director;
    bool quit = false;
    engine::SdlInput::Handlers handlers;
    handlers.touches = [&director](TouchRouter::Phase phase, const std::vector<engine::Touch>& set) {
        switch (phase) {
            case TouchRouter::Phase::Began: director.touchesBegan(set); break;
            case TouchRouter::Phase::Moved: director.touchesMoved(set); break;
            case TouchRouter::Phase::Ended: director.touchesEnded(set); break;
            case TouchRouter::Phase::Cancelled: director.touchesCancelled(set); break;
        }
    };
    handlers.backKey = [&director] { director.backKey(); };
    handlers.enteredBackground = [this] { enteredBackground(); };
    handlers.willEnterForeground = [this] { willEnterForeground(); };
    handlers.surfaceLost = [this] {
        parts_.surfaceReady(static_cast<int>(parts_.surface.width), static_cast<int>(parts_.surface.height));
    };
    handlers.toggleHitAreas = [&director] { director.setShowHitAreas(!director.showsHitAreas()); };
    handlers.quit = [&quit] { quit = true; };
    engine::SdlInput input(window, std::move(handlers));

    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto secondsSince = [frequency](Uint64 then) {
        return static_cast<double>(SDL_GetPerformanceCounter() - then) / static_cast<double>(frequency);
    };
    Uint64 last = start;
    parts_.platform.setTime(0.0);
    parts_.surfaceReady(static_cast<int>(parts_.surface.width), static_cast<int>(parts_.surface.height));

    std::size_t next = 0;
    long long waitFrames = 0;  // a script's wait counts out frames as they are shown
    double wait = 0.0;         // seconds the loop means to wait for input before this frame
    bool repaint = true;
    engine::Letterbox drawnPlacement;
    while (!quit && !director.hasEnded()) {
        if (const int status = reasonToStop(); status != 0) return status;
        // A stop signal is only seen between frames: never wait longer than this at a time.
        constexpr double kLongestWait = 0.25;
        const double plannedWait = std::min(wait, kLongestWait);
        SDL_Event event;
        const auto handle = [&](const SDL_Event& happened) {
            repaint = repaint || pacing::asksForRepaint(happened);
            input.handle(happened);
        };
        if (plannedWait > 0.0 && SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(plannedWait * 1000.0)))) {
            handle(event);
        }
        while (SDL_PollEvent(&event)) handle(event);
        const Uint64 frameStart = SDL_GetPerformanceCounter();

        while (waitFrames == 0 && next < script.size()) {
            const Command& command = script[next++];
            if (command.kind == Command::Kind::Wait || command.kind == Command::Kind::Frames) {
                waitFrames = command.frames;
                continue;
            }
            std::string error;
            if (!apply(command, error)) {
                std::fprintf(stderr, "sleuth: %s\n", error.c_str());
                return kFailed;
            }
        }

        const double elapsed = secondsSince(last);
        last = SDL_GetPerformanceCounter();
        // After a wait the clock catches up in steps the director takes whole, so that a
        // timer falls due at its time and not at the end of the wait.
        const double advance = pacing::secondsToAdvance(
            elapsed, wait == pacing::kForever ? pacing::kForever : plannedWait, engine::Director::kMaxFrameDelta);
        seconds_ = static_cast<double>(last - start) / static_cast<double>(frequency);
        parts_.platform.setTime(seconds_);
        pacing::advance(director, advance);
        // A new placement (the window resized, or fullscreen) puts every pixel elsewhere.
        const engine::Letterbox placement = window.placement();
        repaint = repaint || !(placement.scale == drawnPlacement.scale && placement.offset == drawnPlacement.offset);
        drawnPlacement = placement;
        parts_.renderer.setPlacement(placement);
        if (parts_.renderer.drawFrameIfChanged(director, parts_.surface, repaint)) window.present();
        repaint = false;
        // In real time the trace is followed as it grows; a frame's lines go out together.
        parts_.trace.flush();
        if (waitFrames > 0) --waitFrames;

        const bool scriptPlaying = waitFrames > 0 || next < script.size();
        wait = pacing::waitBeforeNextFrame(director.secondsUntilNextChange(), secondsSince(frameStart), scriptPlaying);
    }
    return reasonToStop();
}

}  // namespace sleuth
