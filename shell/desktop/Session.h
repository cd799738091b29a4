#pragma once

// Runs the program: the frame loop (simulated at 60 frames a second headless, real time in a
// window) and the session script's commands.

#include <functional>
#include <string>
#include <vector>

#include "Script.h"
#include "Trace.h"
#include "engine/base/Geometry.h"
#include "engine/director/TouchRouter.h"

namespace engine {
class Director;
class SceneRenderer;
class RecordingPlatform;
class WindowDisplay;
}  // namespace engine

namespace sleuth {

class Session {
public:
    static constexpr double kHeadlessFrame = 1.0 / 60.0;  // seconds
    // Exit status of a run that failed on the way: a file not written.
    static constexpr int kFailed = 1;
    // Exit status of a run ended by signal N: 128 + N, as the shell reports a killed program.
    static constexpr int kStoppedBySignal = 128;

    struct Parts {
        engine::Director& director;
        // What the director runs on: it writes the simulated time on every record.
        engine::RecordingPlatform& platform;
        engine::SceneRenderer& renderer;
        engine::Size surface;
        engine::WindowDisplay* window;  // null when headless
        Trace& trace;
        std::function<void(int width, int height)> surfaceReady;
        // Draws the current frame and writes it to a PNG file; false with the reason on failure.
        std::function<bool(const std::string& path, std::string& error)> screenshot;
        // The number of a signal that asks the run to end, 0 while none has; null: never.
        std::function<int()> stopSignal;
    };

    explicit Session(Parts parts);

    // Headless: the whole script on the simulated clock. Returns the exit status.
    int runHeadless(const std::vector<Command>& script);
    // In a window: frames in real time until the window closes or the game ends, the script
    // (if any) played along. Returns the exit status.
    int runWindow(const std::vector<Command>& script);
    // Either run ends between two frames or commands, as soon as a stop signal arrives
    // (128 + its number) or a trace line is not written (kFailed; the trace's failure() says
    // why).

    // Seconds since the start on the session's clock.
    double now() const { return seconds_; }

private:
    // Carries out a command that takes no time; false with a message when it fails.
    bool apply(const Command& command, std::string& error);
    void headlessFrame();
    // The exit status to stop with now, 0 to go on.
    int reasonToStop() const;
    void touches(engine::TouchRouter::Phase phase, engine::Vec2 viewPoint);
    void enteredBackground();
    void willEnterForeground();

    Parts parts_;
    double seconds_ = 0.0;
    long long frames_ = 0;
};

}  // namespace sleuth
