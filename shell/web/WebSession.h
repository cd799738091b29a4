#pragma once

// The page's frames. Playing, a frame runs on an animation frame the page asks for when
// something is due (shell/web/main.cpp), on the browser's clock;
// with a session script, the script runs on the simulated clock of 60 frames a second as fast
// as the page allows, in slices that leave the browser time to paint, and writes the same
// trace as the desktop runner.

#include <functional>
#include <string>
#include <vector>

#include "Script.h"
#include "engine/backends/web/WebInput.h"
#include "engine/base/Geometry.h"

namespace engine {
class Director;
class GlRenderer;
class RecordingPlatform;
}  // namespace engine

namespace sleuth {

class WebSession {
public:
    static constexpr double kScriptFrame = 1.0 / 60.0;  // seconds
    // Longest stretch of script frames between two paints of the page, in milliseconds.
    static constexpr double kScriptSlice = 40.0;

    struct Parts {
        engine::Director& director;
        engine::GlRenderer& renderer;
        engine::WebInput& input;
        engine::Size surface;
        engine::RecordingPlatform* recorder;  // null: no script, no trace
        std::function<void(int width, int height)> surfaceReady;
        // Draws the current frame onto the canvas.
        std::function<void()> draw;
        // The canvas's picture as a PNG data address, kept under `file` for the page's reader.
        std::function<void(const std::string& file)> keepScreenshot;
        // The drawing context was lost (true) or is back (false).
        std::function<void(bool lost)> surfaceLost;
    };

    explicit WebSession(Parts parts);

    // Playing: one frame at `now` (seconds on the browser's clock), after the page chose to
    // wait `plannedWait` seconds for it (engine/render/FramePacing.h; kForever when it waited
    // for input alone). The clock advances as the desktop's window loop does.
    void playFrame(double now, double plannedWait);
    // The files behind the title have all arrived: touches held for them go on.
    void assetsComplete();
    bool holdingTouches() const { return holding_; }

    // A script: commands carried out between frames, as on the desktop.
    void startScript(std::vector<Command> script);
    // Runs the script for at most kScriptSlice; false once it has ended (see status()).
    bool scriptSlice();
    int status() const { return status_; }
    const std::string& error() const { return error_; }

    double now() const { return seconds_; }
    // Milliseconds spent in the director's updates since the start.
    double updateMilliseconds() const { return updateMilliseconds_; }

private:
    void handle(const engine::WebEvent& event);
    bool apply(const Command& command);
    void scriptFrame();
    void touches(engine::WebEvent::Kind kind, const std::vector<engine::Touch>& set);

    Parts parts_;
    double seconds_ = 0.0;
    long long frames_ = 0;
    double lastNow_ = -1.0;
    double updateMilliseconds_ = 0.0;
    bool assetsComplete_ = false;
    bool holding_ = false;
    std::vector<engine::WebEvent> held_;
    std::vector<Command> script_;
    std::size_t next_ = 0;
    long long waitFrames_ = 0;
    int status_ = 0;
    std::string error_;
};

}  // namespace sleuth
