#pragma once

// Recordings in the page: the record mode (?record), which writes the session down as the
// desktop's --record does, and the replay of a recording given as the page's script, which
// starts from the recording's seed, surface and store as the desktop's replay does (both
// through RecordingStart.h).

#include <map>
#include <string>

#include "RecordingStart.h"
#include "ScriptRecorder.h"

namespace sleuth::page {

// The header of the page's script: nothing for a script written by hand; false with the
// message for a damaged recording, or one of another version unless the page allows it.
bool readReplay(const std::string& scriptText, Replay& replay, std::string& error);

// In record mode, the recorder of a session that starts from `start`, its header written
// with `store` (the store as the game reads it at the start: the replay's own, or what the
// page's store read); null when the page records nothing.
ScriptRecorder* startRecording(const SessionStart& start, const std::map<std::string, int>& store);

// Whether the page asked for the record mode before the start.
bool recordRequested();

}  // namespace sleuth::page
