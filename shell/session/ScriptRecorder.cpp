#include "ScriptRecorder.h"

#include <algorithm>
#include <cstdio>

#include "Script.h"
#include "ScriptPlayer.h"

namespace sleuth {

using engine::TouchRouter;

namespace {

// Enough digits that the number reads back as the same float (a touch) or double (a frame).
std::string exactly(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string exactly(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// A point as the reader takes it: one farther out than it reads is far outside any window
// all the same (a window a pixel high and wide open puts its sides there), and is written at
// the farthest point the reader takes.
float readable(float coordinate) {
    const auto farthest = static_cast<float>(kFarthestPoint);
    return std::clamp(coordinate, -farthest, farthest);
}

const char* touchCommand(TouchRouter::Phase phase) {
    switch (phase) {
        case TouchRouter::Phase::Began: return "down";
        case TouchRouter::Phase::Moved: return "move";
        case TouchRouter::Phase::Ended: return "up";
        case TouchRouter::Phase::Cancelled: return "cancel";
    }
    return "cancel";
}

}  // namespace

void ScriptRecorder::header(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) file_.write("# " + line);
}

void ScriptRecorder::writeFrames() {
    // A run longer than a line may hold goes on the lines after it.
    while (simulatedFrames_ > 0) {
        const long long line = std::min(simulatedFrames_, kMostFramesALine);
        file_.write("frames " + std::to_string(line));
        simulatedFrames_ -= line;
    }
}

void ScriptRecorder::command(const std::string& line) {
    writeFrames();
    file_.write(line);
}

void ScriptRecorder::touches(TouchRouter::Phase phase, const std::vector<engine::Touch>& set) {
    // The script gives one touch a line; the platforms hand the game one touch a set.
    for (const engine::Touch& touch : set) {
        command(std::string(touchCommand(phase)) + " " + exactly(readable(touch.location.x)) + " " +
                exactly(readable(touch.location.y)) +
                " " + std::to_string(touch.id));
    }
}

void ScriptRecorder::frame(double seconds) {
    // Three such frames and then a back key give `frames 3` and `back`.
    if (seconds == ScriptPlayer::kSimulatedFrame) {
        ++simulatedFrames_;
        return;
    }
    command("frame " + exactly(seconds));
}

void ScriptRecorder::flush() {
    if (!file_.isOpen()) return;
    // Ends the run early: five frames with a flush after the second become `frames 2` and `frames
    // 3`, which play the same.
    writeFrames();
    file_.flush();
}

bool ScriptRecorder::finish(std::string& error) {
    // Frames after the last event are still only counted, and would be lost if the file closed
    // first.
    if (file_.isOpen()) writeFrames();
    return file_.finish(error);
}

}  // namespace sleuth
