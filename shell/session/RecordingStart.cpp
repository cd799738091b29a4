/*
 * Settles what a session starts from, given a script that may be a recording, and writes the same
 * facts at the top of a new one. `readReplay` comes first; the functions after it take its
 * `Replay`, where an absent header means the shell's own values stand.
 */
#include "RecordingStart.h"

#include "ScriptRecorder.h"

namespace sleuth {

bool readReplay(const std::string& script, bool anyVersion, const std::string& howToAllow, Replay& replay,
                std::string& error) {
    replay = Replay();
    if (!readRecordingHeader(script, replay.header, error)) return false;
    if (!replay.header) return true;
    // A recording made by another version may play differently: said before it runs, and
    // played only when asked for.
    const std::string warning = otherVersionWarning(*replay.header);
    if (warning.empty()) return true;
    if (!anyVersion) {
        error = warning + "; to play it all the same, " + howToAllow;
        // A refused recording leaves no header behind that a session could start from.
        replay.header.reset();
        return false;
    }
    replay.warning = warning;
    return true;
}

SessionStart startOf(const Replay& replay, const SessionStart& shell, bool seedNamed, bool windowNamed) {
    SessionStart start = shell;
    if (!replay.header) return start;
    if (!seedNamed) start.seed = replay.header->seed;
    // Width and height are replaced together, never one alone.
    if (!windowNamed) {
        start.width = replay.header->width;
        start.height = replay.header->height;
    }
    return start;
}

// Returns a reference to one of the arguments' maps, so the replay and `opened` must outlive its
// use.
const std::map<std::string, int>& storeAtStart(const Replay& replay, bool ownStore,
                                               const std::map<std::string, int>& opened) {
    return replay.header && ownStore ? replay.header->store : opened;
}

void writeRecordingHeader(ScriptRecorder& recorder, const SessionStart& start, const std::map<std::string, int>& store,
                          const std::string& madeBy) {
    RecordingHeader header;
    header.version = programVersion();
    header.seed = start.seed;
    header.width = start.width;
    header.height = start.height;
    header.store = store;
    recorder.header(recordingHeaderLines(header, madeBy));
}

}  // namespace sleuth
