#pragma once

// The page's frames. Playing, a frame runs on an animation frame the page asks for when
// something is due (shell/web/main.cpp), on the browser's clock;
// with a session script, the script runs on the simulated clock of 60 frames a second as fast
// as the page allows, in slices that leave the browser time to paint, and writes the same
// trace as the desktop runner.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Script.h"
#include "ScriptPlayer.h"
#include "engine/backends/web/WebInput.h"
#include "engine/base/Geometry.h"

namespace engine {
class Director;
class GlRenderer;
class RecordingPlatform;
}  // namespace engine

namespace sleuth {

class WebSession : private SessionHost {
public:
    // Longest stretch of script frames between two paints of the page, in milliseconds.
    static constexpr double kScriptSlice = 40.0;

    struct Parts {
        engine::Director& director;
        engine::GlRenderer& renderer;
        engine::WebInput& input;
        engine::Size surface;
        engine::RecordingPlatform* recorder;  // null: no script, no trace
        // Draws the current frame onto the canvas.
        std::function<void()> draw;
        // The canvas's picture as a PNG data address, kept under `file` for the page's reader.
        std::function<void(const std::string& file)> keepScreenshot;
        // The drawing context was lost (true) or is back (false).
        std::function<void(bool lost)> surfaceLost;
        // Writes the session down as a script (the page's record mode); null: not recorded.
        ScriptRecorder* recording = nullptr;
    };

    explicit WebSession(Parts parts);

    // Playing: one frame at `now` (seconds on the browser's clock), after the page chose to
    // wait `plannedWait` seconds for it (engine/render/FramePacing.h; kForever when it waited
    // for input alone). The clock advances as the desktop's window loop does.
    void playFrame(double now, double plannedWait);
    // The files behind the title have all arrived: touches held for them go on.
    void assetsComplete();
    // A touch from now on needs files not yet in: it waits, as before the first
    // assetsComplete, until the next.
    void filesPending() { assetsComplete_ = false; }
    bool holdingTouches() const { return holding_; }

    // A script: commands carried out between frames by the session library's player, as on
    // the desktop.
    void startScript(std::vector<Command> script);
    // Runs the script for at most kScriptSlice; false once it has ended (see status()).
    bool scriptSlice();
    int status() const { return status_; }
    const std::string& error() const { return error_; }

    // Seconds since the start on the session's clock.
    double now() const { return player_->now(); }
    // Milliseconds spent in the director's updates since the start.
    double updateMilliseconds() const { return updateMilliseconds_; }

private:
    void traceLine(const std::string& line) override;
    bool screenshot(const std::string& file, std::string& error) override;
    void handle(const engine::WebEvent& event);
    ScriptPlayer::Parts playerParts();

    Parts parts_;
    double lastNow_ = -1.0;
    double updateMilliseconds_ = 0.0;
    bool assetsComplete_ = false;
    bool holding_ = false;
    bool hidden_ = false;  // the page in the background: from a Background to its Foreground
    std::vector<engine::WebEvent> held_;
    // What reaches the game goes through the player, playing as with a script, so that a
    // recording has all of it and the trace is stamped with the game's own clock.
    std::unique_ptr<ScriptPlayer> player_;
    int status_ = 0;
    std::string error_;
};

}  // namespace sleuth
