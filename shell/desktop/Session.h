#pragma once

// Runs the program: the frame loop (simulated at 60 frames a second headless, real time in a
// window), with the session script played along by the session library's player.

#include <functional>
#include <string>
#include <vector>

#include "Script.h"
#include "ScriptPlayer.h"
#include "Trace.h"
#include "engine/base/Geometry.h"

namespace engine {
class Director;
class SceneRenderer;
class RecordingPlatform;
class WindowDisplay;
}  // namespace engine

namespace sleuth {

class Session : private SessionHost {
public:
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
        // Writes the session down as a script (--record); null: not recorded.
        ScriptRecorder* recorder = nullptr;
        // The script is a recording: in a window it plays on its recorded frames, at their
        // pace, not on the window's clock.
        bool playsRecording = false;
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

private:
    void traceLine(const std::string& line) override;
    bool screenshot(const std::string& file, std::string& error) override;
    void simulatedFrameDone() override;
    ScriptPlayer player(const std::vector<Command>& script);
    // The exit status to stop with now, 0 to go on.
    int reasonToStop() const;
    // Reports the player's failure; the exit status.
    static int failed(const ScriptPlayer& player);

    Parts parts_;
};

}  // namespace sleuth
