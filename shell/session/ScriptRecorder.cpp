/*
 * Turns what reaches the game into script lines as it happens. Frames of exactly 1/60 s are only
 * counted; every other event goes through command(), which first writes the count, so events and
 * frames keep their order. header() bypasses that path and belongs before the first event.
 */
#include "ScriptRecorder.h"

#include <cstdio>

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

// A count of 0 writes nothing, so events between the same two frames follow each other directly.
void ScriptRecorder::writeFrames() {
    if (simulatedFrames_ == 0) return;
    file_.write("frames " + std::to_string(simulatedFrames_));
    simulatedFrames_ = 0;
}

void ScriptRecorder::command(const std::string& line) {
    writeFrames();
    file_.write(line);
}

void ScriptRecorder::touches(TouchRouter::Phase phase, const std::vector<engine::Touch>& set) {
    // The script gives one touch a line; the platforms hand the game one touch a set.
    for (const engine::Touch& touch : set) {
        command(std::string(touchCommand(phase)) + " " + exactly(touch.location.x) + " " + exactly(touch.location.y) +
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
