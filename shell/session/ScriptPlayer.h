#pragma once

// Plays a session script on a director: the commands of docs/session.md, and the waits
// counted out in frames. The same player runs under every shell (the desktop headless and
// in a window, the browser page), so that they all write the same trace; a shell supplies
// only what differs through SessionHost.

#include <string>
#include <vector>

#include "Script.h"
#include "engine/base/Geometry.h"
#include "engine/director/TouchRouter.h"
#include "engine/render/FramePacing.h"
#include "engine/scene/Touch.h"

namespace engine {
class Director;
class RecordingPlatform;
}  // namespace engine

namespace sleuth {

class ScriptRecorder;

// What a shell does for the player.
class SessionHost {
public:
    virtual ~SessionHost() = default;
    // A line for the trace (the tree of a `dump`), beside the platform's own records.
    virtual void traceLine(const std::string& line) = 0;
    // Draws the current frame and writes it under `file` as a PNG (the desktop writes a file,
    // the page keeps the picture for its reader); false with the reason when it could not.
    virtual bool screenshot(const std::string& file, std::string& error) = 0;
    // After each frame on the simulated clock: what the shell does between frames.
    virtual void simulatedFrameDone() {}
};

class ScriptPlayer {
public:
    // One frame of the simulated clock, in seconds.
    static constexpr double kSimulatedFrame = engine::pacing::kFramePeriod;

    struct Parts {
        engine::Director& director;
        // What the director runs on when it is traced, which stamps the session's time on
        // every record; null when nothing is traced.
        engine::RecordingPlatform* tracing;
        // The window, or the page's canvas, in pixels.
        engine::Size surface;
        SessionHost& host;
        // Writes down what the player hands the game, frames included, as a script; null:
        // nothing is recorded.
        ScriptRecorder* recorder = nullptr;
    };

    ScriptPlayer(Parts parts, std::vector<Command> script);

    // Carries out a command that takes no time; false with a message naming its line when it
    // fails. A wait or a frame here does nothing: the callers below count them out.
    bool apply(const Command& command, std::string& error);

    // What reaches the game, whether from the script or from the shell's own input, goes
    // through these, so that a recording has all of it.
    void touches(engine::TouchRouter::Phase phase, const std::vector<engine::Touch>& set);
    void backKey();
    void enteredBackground();
    void willEnterForeground();
    void surfaceReady();
    // One frame of `seconds` for the director.
    void update(double seconds);
    // In real time (a window, the page): one frame of the `seconds` measured since the last,
    // cut to what the director takes whole. The session's clock adds it up exactly as a
    // replay adds up the recorded frames, so that both stamp the trace with the same times.
    void realFrame(double seconds);

    // On the simulated clock (headless, and the page's scripts): the time set to 0 and the
    // surface made ready, then one step at a time.
    void start();
    enum class Step {
        Command,  // a command carried out, or a wait begun
        Frame,    // one frame: of kSimulatedFrame, or of a `frame` command's length
        Ended,    // the script, or the game, is over
        Failed,   // a command failed: error() says why
    };
    Step step();
    const std::string& error() const { return error_; }
    // Seconds: the length of the last frame step() ran.
    double frameLength() const { return frameLength_; }

    // In real time (a window): the commands due before the next frame shown, up to the
    // next wait; false when one fails (error() says why). frameShown() counts a wait down.
    bool applyDue();
    void frameShown();
    // Whether the script still has frames to wait or commands to carry out.
    bool playing() const { return waitFrames_ > 0 || next_ < script_.size(); }

    // Seconds since the start on the session's clock: the frames run so far added up (or
    // what the shell last set).
    double now() const { return seconds_; }
    void setTime(double seconds);

private:
    // A command that takes time (wait, frames, frame): starts counting it out.
    bool startsWait(const Command& command);
    void simulatedFrame();
    // The session's clock moved on by one frame of `seconds`.
    void advanceClock(double seconds);

    Parts parts_;
    std::vector<Command> script_;
    std::size_t next_ = 0;
    long long waitFrames_ = 0;  // of the wait under way
    double frameLength_ = 0.0;  // seconds: kSimulatedFrame, or a `frame` command's length
    long long frames_ = 0;      // of kSimulatedFrame on the simulated clock since the start
    double frameSeconds_ = 0.0;  // the lengths of the `frame` commands so far, added up
    double seconds_ = 0.0;
    std::string error_;
};

}  // namespace sleuth
