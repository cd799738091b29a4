#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sleuth {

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
