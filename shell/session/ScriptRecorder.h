#pragma once

// Writes what reached the game as a session script that plays it again: every touch (with
// its finger), back key, lifecycle event and surface re-creation, each between the frames it
// came between, and the length of every frame. Frames of exactly 1/60 s, as the simulated
// clock runs, are written as `frames N`; any other frame as `frame SECONDS`, to the last
// bit of the double. The header, comment lines, says what the session started from.

#include <string>
#include <vector>

#include "Trace.h"
#include "engine/director/TouchRouter.h"
#include "engine/scene/Touch.h"

namespace sleuth {

class ScriptRecorder {
public:
    // Each line reaches the file as it is written (a run of frames when it ends, or when the
    // next line comes), so that a run that is killed or stuck leaves all it played up to there.
    ScriptRecorder() : file_("recording", true) {}

    // "-" writes to standard output; false with the reason when the file does not open.
    bool open(const std::string& path, std::string& error) { return file_.open(path, error); }
    // Keeps the recording in memory instead (the page's program has no files): text() after
    // a flush() reads it.
    bool openInMemory(std::string& error) { return file_.openInMemory(error); }
    std::string text() const { return file_.memoryText(); }
    bool isOpen() const { return file_.isOpen(); }
    // Each line of `lines` as a comment, before anything else.
    void header(const std::vector<std::string>& lines);

    void touches(engine::TouchRouter::Phase phase, const std::vector<engine::Touch>& set);
    void backKey() { command("back"); }
    void background() { command("background"); }
    void foreground() { command("foreground"); }
    void surface() { command("surface"); }
    // One frame of `seconds` given to the director.
    void frame(double seconds);
    // `count` frames of the simulated clock (ScriptPlayer::kSimulatedFrame) at once.
    void frames(long long count) { simulatedFrames_ += count > 0 ? count : 0; }

    // Writes out what is held back (a run of frames) and hands it to the file, for a reader
    // that takes the recording while the session goes on.
    void flush();

    // True once a line was not written; failure() then says which file and why.
    bool failed() const { return file_.failed(); }
    const std::string& failure() const { return file_.failure(); }
    // Writes out the rest and closes the file; false with the reason when anything did not
    // reach it.
    bool finish(std::string& error);

private:
    void command(const std::string& line);
    void writeFrames();

    Trace file_;
    long long simulatedFrames_ = 0;  // of 1/60 s, not yet written
};

}  // namespace sleuth
