#include "ScriptPlayer.h"

#include "Trace.h"
#include "engine/app/Application.h"
#include "engine/backends/recording/RecordingPlatform.h"
#include "engine/director/Director.h"
#include "game/app/Entries.h"
#include "game/common/Screen.h"

namespace sleuth {

using engine::Vec2;

namespace {

// The one finger a script touches with.
constexpr int kScriptTouch = 1;

}  // namespace

ScriptPlayer::ScriptPlayer(Parts parts, std::vector<Command> script)
    : parts_(parts), script_(std::move(script)) {}

bool ScriptPlayer::isWait(const Command& command) {
    return command.kind == Command::Kind::Wait || command.kind == Command::Kind::Frames;
}

void ScriptPlayer::setTime(double seconds) {
    seconds_ = seconds;
    if (parts_.recorder) parts_.recorder->setTime(seconds_);
}

bool ScriptPlayer::apply(const Command& command, std::string& error) {
    using Kind = Command::Kind;
    engine::Director& director = parts_.director;
    const engine::Size surface = parts_.surface;
    const auto at = [](Vec2 point) { return std::vector<engine::Touch>{{kScriptTouch, point}}; };
    const Vec2 point{static_cast<float>(command.x), static_cast<float>(command.y)};
    engine::Application* app = engine::Application::instance();
    switch (command.kind) {
        case Kind::Tap:
            director.touchesBegan(at(point));
            director.touchesEnded(at(point));
            break;
        case Kind::TapDesign: {
            // A point of the design space (origin bottom left), stretched over the surface
            // and turned into a touch (origin top left).
            const Vec2 view{static_cast<float>(command.x * surface.width / Screen::kDesignWidth),
                            static_cast<float>(surface.height - command.y * surface.height / Screen::kDesignHeight)};
            director.touchesBegan(at(view));
            director.touchesEnded(at(view));
            break;
        }
        case Kind::Down: director.touchesBegan(at(point)); break;
        case Kind::Move: director.touchesMoved(at(point)); break;
        case Kind::Up: director.touchesEnded(at(point)); break;
        case Kind::Back: director.backKey(); break;
        case Kind::Background:
            if (app) app->enteredBackground();
            break;
        case Kind::Foreground:
            if (app) app->willEnterForeground();
            break;
        case Kind::Surface:
            surfaceReady(static_cast<int>(surface.width), static_cast<int>(surface.height));
            break;
        case Kind::Dump: parts_.host.traceLine(treeLine(seconds_, director)); break;
        case Kind::Screenshot:
            if (!parts_.host.screenshot(command.file, error)) {
                error = "script line " + std::to_string(command.line) + ": screenshot \"" + command.file +
                        "\" was not written: " + error;
                return false;
            }
            break;
        case Kind::Wait:
        case Kind::Frames: break;
    }
    return true;
}

void ScriptPlayer::start() {
    frames_ = 0;
    setTime(0.0);
    surfaceReady(static_cast<int>(parts_.surface.width), static_cast<int>(parts_.surface.height));
}

void ScriptPlayer::simulatedFrame() {
    ++frames_;
    // Whole frames from the start, not a running sum: the clock never drifts.
    setTime(static_cast<double>(frames_) * kSimulatedFrame);
    parts_.director.update(kSimulatedFrame);
    parts_.host.simulatedFrameDone();
}

ScriptPlayer::Step ScriptPlayer::step() {
    if (parts_.director.hasEnded()) return Step::Ended;
    if (waitFrames_ > 0) {
        --waitFrames_;
        simulatedFrame();
        return Step::Frame;
    }
    if (next_ >= script_.size()) return Step::Ended;
    const Command& command = script_[next_++];
    if (isWait(command)) {
        waitFrames_ = command.frames;
        return Step::Command;
    }
    return apply(command, error_) ? Step::Command : Step::Failed;
}

bool ScriptPlayer::applyDue() {
    while (waitFrames_ == 0 && next_ < script_.size()) {
        const Command& command = script_[next_++];
        if (isWait(command)) {
            waitFrames_ = command.frames;
            continue;
        }
        if (!apply(command, error_)) return false;
    }
    return true;
}

void ScriptPlayer::frameShown() {
    if (waitFrames_ > 0) --waitFrames_;
}

}  // namespace sleuth
