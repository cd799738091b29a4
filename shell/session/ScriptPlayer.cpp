/*
 * Plays a parsed script into the director and passes the shell's own input along the same path,
 * telling the recorder, if there is one, before the game. Two ways of driving it share the
 * position in the script and the count of frames left to wait. On the simulated clock, start()
 * comes first and each step() then runs one command or one frame. In real time the shell calls
 * applyDue() for the commands due, realFrame() for the measured time and frameShown() to count the
 * wait down.
 */
#include "ScriptPlayer.h"

#include <algorithm>

#include "ScriptRecorder.h"
#include "Trace.h"
#include "engine/app/Application.h"
#include "engine/backends/recording/RecordingPlatform.h"
#include "engine/director/Director.h"
#include "game/app/Entries.h"
#include "game/common/Screen.h"

namespace sleuth {

using engine::TouchRouter;
using engine::Vec2;

ScriptPlayer::ScriptPlayer(Parts parts, std::vector<Command> script)
    : parts_(parts), script_(std::move(script)) {}

// The clock's own counters stay as they are, so a time set here lasts only until advanceClock()
// works out the next one.
void ScriptPlayer::setTime(double seconds) {
    seconds_ = seconds;
    if (parts_.tracing) parts_.tracing->setTime(seconds_);
}

void ScriptPlayer::touches(TouchRouter::Phase phase, const std::vector<engine::Touch>& set) {
    if (parts_.recorder) parts_.recorder->touches(phase, set);
    engine::Director& director = parts_.director;
    switch (phase) {
        case TouchRouter::Phase::Began: director.touchesBegan(set); break;
        case TouchRouter::Phase::Moved: director.touchesMoved(set); break;
        case TouchRouter::Phase::Ended: director.touchesEnded(set); break;
        case TouchRouter::Phase::Cancelled: director.touchesCancelled(set); break;
    }
}

void ScriptPlayer::backKey() {
    if (parts_.recorder) parts_.recorder->backKey();
    parts_.director.backKey();
}

void ScriptPlayer::enteredBackground() {
    if (parts_.recorder) parts_.recorder->background();
    if (engine::Application* app = engine::Application::instance()) app->enteredBackground();
}

void ScriptPlayer::willEnterForeground() {
    if (parts_.recorder) parts_.recorder->foreground();
    if (engine::Application* app = engine::Application::instance()) app->willEnterForeground();
}

void ScriptPlayer::surfaceReady() {
    if (parts_.recorder) parts_.recorder->surface();
    // The qualifier is needed: inside the class the bare name finds this member, which takes no
    // arguments.
    sleuth::surfaceReady(static_cast<int>(parts_.surface.width), static_cast<int>(parts_.surface.height));
}

void ScriptPlayer::update(double seconds) {
    if (parts_.recorder) parts_.recorder->frame(seconds);
    parts_.director.update(seconds);
}

bool ScriptPlayer::apply(const Command& command, std::string& error) {
    using Kind = Command::Kind;
    const engine::Size surface = parts_.surface;
    const auto at = [&command](Vec2 point) { return std::vector<engine::Touch>{{command.finger, point}}; };
    const Vec2 point{static_cast<float>(command.x), static_cast<float>(command.y)};
    switch (command.kind) {
        case Kind::Tap:
            // Both phases go out with no frame between them, and a recording holds them as `down`
            // and `up`.
            touches(TouchRouter::Phase::Began, at(point));
            touches(TouchRouter::Phase::Ended, at(point));
            break;
        // A design y of 0 lands on the surface's bottom edge, view y = surface.height, and
        // kDesignHeight lands on 0, the top. The recorder gets the resulting pixels, so its lines
        // fit only a surface of the same size.
        case Kind::TapDesign: {
            // A point of the design space (origin bottom left), stretched over the surface
            // and turned into a touch (origin top left).
            const Vec2 view{static_cast<float>(command.x * surface.width / Screen::kDesignWidth),
                            static_cast<float>(surface.height - command.y * surface.height / Screen::kDesignHeight)};
            touches(TouchRouter::Phase::Began, at(view));
            touches(TouchRouter::Phase::Ended, at(view));
            break;
        }
        case Kind::Down: touches(TouchRouter::Phase::Began, at(point)); break;
        case Kind::Move: touches(TouchRouter::Phase::Moved, at(point)); break;
        case Kind::Up: touches(TouchRouter::Phase::Ended, at(point)); break;
        case Kind::Cancel: touches(TouchRouter::Phase::Cancelled, at(point)); break;
        case Kind::Back: backKey(); break;
        case Kind::Background: enteredBackground(); break;
        case Kind::Foreground: willEnterForeground(); break;
        case Kind::Surface: surfaceReady(); break;
        case Kind::Dump: parts_.host.traceLine(treeLine(seconds_, parts_.director)); break;
        case Kind::Screenshot:
            if (!parts_.host.screenshot(command.file, error)) {
                error = "script line " + std::to_string(command.line) + ": screenshot \"" + command.file +
                        "\" was not written: " + error;
                return false;
            }
            break;
        case Kind::Wait:
        case Kind::Frames:
        case Kind::Frame: break;
    }
    return true;
}

// Overwrites the count, so it may be called only when no wait is left. `wait 0.5` arrives as 30
// frames of 1/60 s, `frame 0.02` as one frame of 0.02 s; `wait 0` still returns true but leaves
// nothing to count.
bool ScriptPlayer::startsWait(const Command& command) {
    switch (command.kind) {
        case Command::Kind::Wait:
        case Command::Kind::Frames:
            waitFrames_ = command.frames;
            frameLength_ = kSimulatedFrame;
            return true;
        case Command::Kind::Frame:
            waitFrames_ = 1;
            frameLength_ = command.x;
            return true;
        default: return false;
    }
}

void ScriptPlayer::start() {
    frames_ = 0;
    frameSeconds_ = 0.0;
    setTime(0.0);
    // Calls the free function, not the member, so that no `surface` line is recorded: a replay
    // that begins with start() would otherwise make the surface ready twice.
    sleuth::surfaceReady(static_cast<int>(parts_.surface.width), static_cast<int>(parts_.surface.height));
}

// After 120 simulated frames and one of 0.05 s the clock reads 0.05 + 120/60 = 2.05. The exact
// comparison matches the one in ScriptRecorder::frame(), so a replay sorts each frame into the
// same sum.
void ScriptPlayer::advanceClock(double seconds) {
    // Whole frames from the start, not a running sum: the clock never drifts. Frames of
    // other lengths (real time, or a recording's) add theirs.
    if (seconds == kSimulatedFrame) ++frames_;
    else frameSeconds_ += seconds;
    setTime(frameSeconds_ + static_cast<double>(frames_) * kSimulatedFrame);
}

// The clock moves first, so what the director does in this frame is stamped with the time at the
// frame's end.
void ScriptPlayer::simulatedFrame() {
    advanceClock(frameLength_);
    update(frameLength_);
    parts_.host.simulatedFrameDone();
}

// NaN fails `seconds >= 0.0` and so becomes 0; std::min alone would let it through. The cap also
// keeps a recorded length within what the `frame` command accepts.
void ScriptPlayer::realFrame(double seconds) {
    // What the director would make of the frame, so that the clock and a recording count
    // the same: no time for a negative step or one that is not a number, the cap for a long one.
    const double taken = seconds >= 0.0 ? std::min(seconds, engine::Director::kMaxFrameDelta) : 0.0;
    advanceClock(taken);
    update(taken);
}

// `frames 3` takes four steps: one Command that begins the wait, then three Frames. The game's end
// is checked first and cuts short even a wait under way.
ScriptPlayer::Step ScriptPlayer::step() {
    if (parts_.director.hasEnded()) return Step::Ended;
    if (waitFrames_ > 0) {
        --waitFrames_;
        simulatedFrame();
        return Step::Frame;
    }
    if (next_ >= script_.size()) return Step::Ended;
    const Command& command = script_[next_++];
    if (startsWait(command)) return Step::Command;
    return apply(command, error_) ? Step::Command : Step::Failed;
}

// A wait of 0 frames leaves the count at 0, so the loop goes straight on to the next command.
bool ScriptPlayer::applyDue() {
    while (waitFrames_ == 0 && next_ < script_.size()) {
        const Command& command = script_[next_++];
        if (startsWait(command)) continue;
        if (!apply(command, error_)) return false;
    }
    return true;
}

// Frames are also shown when no wait is under way. Without the guard the count would turn
// negative, and applyDue(), which looks for exactly 0, would never carry out another command.
void ScriptPlayer::frameShown() {
    if (waitFrames_ > 0) --waitFrames_;
}

}  // namespace sleuth
