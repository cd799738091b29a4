#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/FramePacing.h"

namespace sleuth {

// The longest wait a script may ask for: a day of play, in seconds; a `frames` line counts at
// most as many frames of 1/60 s. A recording splits a longer run of frames over several lines.
constexpr double kLongestWait = 24 * 60 * 60;
constexpr long long kMostFramesALine = 24LL * 60 * 60 * engine::pacing::kFramesPerSecond;
// The farthest a point may lie from the origin, in pixels, on either axis: far outside any
// window, and well inside the range of the float the touch is handed on as.
constexpr double kFarthestPoint = 1e6;

// One line of a session script.
struct Command {
    enum class Kind {
        Wait, Frames, Frame, Tap, Down, Move, Up, Cancel, TapDesign, Back, Background, Foreground, Surface, Dump,
        Screenshot
    };
    Kind kind = Kind::Dump;
    int line = 0;     // in the script, from 1
    double x = 0.0;   // a point, or the seconds of a wait or of one frame
    double y = 0.0;
    int finger = 1;   // of a touch
    long long frames = 0;  // of `frames`, and of `wait` in whole frames of 1/60 s
    std::string file;      // of `screenshot`
};

// Reads a whole script; on the first bad line, nothing and a message naming its number.
std::optional<std::vector<Command>> parseScript(const std::string& text, std::string& error);

}  // namespace sleuth
