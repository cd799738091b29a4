#include "Session.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "FramePacing.h"
#include "ScriptRecorder.h"
#include "engine/backends/sdl/SceneRenderer.h"
#include "engine/backends/sdl/SdlInput.h"
#include "engine/backends/recording/RecordingPlatform.h"
#include "engine/backends/sdl/WindowDisplay.h"
#include "engine/director/Director.h"
#include "engine/director/TouchRouter.h"

namespace sleuth {

using engine::TouchRouter;

Session::Session(Parts parts) : parts_(std::move(parts)) {}

void Session::traceLine(const std::string& line) { parts_.trace.write(line); }

bool Session::screenshot(const std::string& file, std::string& error) { return parts_.screenshot(file, error); }

// Frames are drawn only for screenshots; pictures go with their screens all the same.
void Session::simulatedFrameDone() { parts_.renderer.releaseUnusedPictures(parts_.director); }

ScriptPlayer Session::player(const std::vector<Command>& script) {
    return ScriptPlayer({parts_.director, &parts_.platform, parts_.surface, *this, parts_.recorder}, script);
}

int Session::failed(const ScriptPlayer& player) {
    std::fprintf(stderr, "sleuth: %s\n", player.error().c_str());
    return kFailed;
}

int Session::reasonToStop() const {
    if (parts_.stopSignal) {
        if (const int signal = parts_.stopSignal(); signal != 0) return kStoppedBySignal + signal;
    }
    return parts_.trace.failed() || (parts_.recorder && parts_.recorder->failed()) ? kFailed : 0;
}

int Session::runHeadless(const std::vector<Command>& script) {
    ScriptPlayer played = player(script);
    played.start();
    for (;;) {
        if (const int status = reasonToStop(); status != 0) return status;
        switch (played.step()) {
            case ScriptPlayer::Step::Ended: return reasonToStop();
            case ScriptPlayer::Step::Failed: return failed(played);
            case ScriptPlayer::Step::Command:
            case ScriptPlayer::Step::Frame: break;
        }
    }
}

int Session::runWindow(const std::vector<Command>& script) {
    engine::WindowDisplay& window = *parts_.window;
    engine::Director& director = parts_.director;
    bool quit = false;
    // The window's input reaches the game through the player, as the script's does, so that
    // a recording has both.
    ScriptPlayer played = player(script);
    engine::SdlInput::Handlers handlers;
    handlers.touches = [&played](TouchRouter::Phase phase, const std::vector<engine::Touch>& set) {
        played.touches(phase, set);
    };
    handlers.backKey = [&played] { played.backKey(); };
    handlers.enteredBackground = [&played] { played.enteredBackground(); };
    handlers.willEnterForeground = [&played] { played.willEnterForeground(); };
    handlers.surfaceLost = [&played] { played.surfaceReady(); };
    handlers.toggleHitAreas = [&director] { director.setShowHitAreas(!director.showsHitAreas()); };
    handlers.quit = [&quit] { quit = true; };
    engine::SdlInput input(window, std::move(handlers));

    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const auto secondsSince = [frequency](Uint64 then) {
        return static_cast<double>(SDL_GetPerformanceCounter() - then) / static_cast<double>(frequency);
    };
    Uint64 last = SDL_GetPerformanceCounter();
    played.setTime(0.0);
    parts_.surfaceReady(static_cast<int>(parts_.surface.width), static_cast<int>(parts_.surface.height));

    double wait = 0.0;  // seconds the loop means to wait for input before this frame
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

        double recordedFrame = 0.0;  // seconds: the length of a recording's frame played now
        if (parts_.playsRecording && played.playing()) {
            // A recording plays on its own frames, at their pace, and so to the trace it was
            // recorded with; the commands between them go as they come.
            ScriptPlayer::Step step = ScriptPlayer::Step::Command;
            while (step == ScriptPlayer::Step::Command) step = played.step();
            if (step == ScriptPlayer::Step::Failed) return failed(played);
            if (step == ScriptPlayer::Step::Frame) recordedFrame = played.frameLength();
            last = SDL_GetPerformanceCounter();
        } else {
            // A script's wait counts out frames as they are shown.
            if (!played.applyDue()) return failed(played);
            const double elapsed = secondsSince(last);
            last = SDL_GetPerformanceCounter();
            // After a wait the clock catches up in steps the director takes whole, so that a
            // timer falls due at its time and not at the end of the wait.
            const double advance = pacing::secondsToAdvance(
                elapsed, wait == pacing::kForever ? pacing::kForever : plannedWait, engine::Director::kMaxFrameDelta);
            // The trace's times are the game's own clock, the frames it was given added up, as
            // a replay of the recording adds them up.
            pacing::advance(director, advance, [&played](double step) { played.realFrame(step); });
            played.frameShown();
        }
        // A new placement (the window resized, or fullscreen) puts every pixel elsewhere.
        const engine::Letterbox placement = window.placement();
        repaint = repaint || !(placement.scale == drawnPlacement.scale && placement.offset == drawnPlacement.offset);
        drawnPlacement = placement;
        parts_.renderer.setPlacement(placement);
        if (parts_.renderer.drawFrameIfChanged(director, parts_.surface, repaint)) window.present();
        repaint = false;
        // In real time the trace is followed as it grows; a frame's lines go out together.
        parts_.trace.flush();

        wait = recordedFrame > 0.0 ? std::max(0.0, recordedFrame - secondsSince(frameStart))
                                   : pacing::waitBeforeNextFrame(director.secondsUntilNextChange(),
                                                                 secondsSince(frameStart), played.playing());
    }
    return reasonToStop();
}

}  // namespace sleuth
