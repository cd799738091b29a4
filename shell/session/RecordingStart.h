#pragma once

// How a session starts, the same under every shell (the desktop's sleuth, the page): a script
// that is a recording starts from its header (its seed, window and store, once its version is
// accepted), and a session recorded starts its recording with a header that says what it
// started from (Recording.h has the header's lines).

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "Recording.h"

namespace sleuth {

class ScriptRecorder;

// What a session starts from: the random generator's seed and the surface's size in pixels.
struct SessionStart {
    std::uint64_t seed = 1;
    int width = 1024;
    int height = 768;
};

// A session's script, read for how the session starts.
struct Replay {
    std::optional<RecordingHeader> header;  // set when the script is a recording
    // A recording made by another version, played all the same: what the player is told.
    std::string warning;
};

// Reads the header of `script` into `replay`. False with the message when the script is a
// damaged recording, or one made by another version unless `anyVersion`; that refusal ends
// with `howToAllow`, how the shell is asked to play it all the same ("add --any-version").
bool readReplay(const std::string& script, bool anyVersion, const std::string& howToAllow, Replay& replay,
                std::string& error);

// The start of a session whose script is `replay`: the recording's seed and window, each
// unless the shell names its own (`shell`, with `seedNamed` and `windowNamed`).
SessionStart startOf(const Replay& replay, const SessionStart& shell, bool seedNamed, bool windowNamed);

// The store the game reads at the start: a replay's keys when it plays on a store of its own
// (`ownStore`), else `opened`, the values of the store the run opened, as its own loader read
// them (a FIFO, device or folder is refused there, and answers as an empty store).
const std::map<std::string, int>& storeAtStart(const Replay& replay, bool ownStore,
                                               const std::map<std::string, int>& opened);

// Writes the header of a session recorded from `start` with `store` into `recorder`;
// `madeBy` names the program ("sleuth 1.0.0 (v1.0-12-gabcdef)").
void writeRecordingHeader(ScriptRecorder& recorder, const SessionStart& start, const std::map<std::string, int>& store,
                          const std::string& madeBy);

}  // namespace sleuth
