#pragma once

// Recordings in the page: the record mode (?record), which writes the session down as the
// desktop's --record does, and the replay of a recording given as the page's script, which
// starts from the recording's seed, surface and store as the desktop's replay does.

#include <cstdint>
#include <optional>
#include <string>

#include "Recording.h"
#include "ScriptRecorder.h"
#include "engine/store/MemoryStore.h"
#include "engine/base/Geometry.h"

namespace sleuth::page {

// The header of the page's script: nothing for a script written by hand; false with the
// message for a damaged recording, or one of another version unless the page allows it.
bool readReplay(const char* scriptText, std::optional<RecordingHeader>& header, std::string& error);

// In record mode, the recorder of a session on `surface` with `seed`, its header written,
// and the store as the game reads it at the start (`replayStore` when the session is a
// replay on a store of its own, else the browser's); null when the page records nothing.
ScriptRecorder* startRecording(engine::Size surface, std::uint64_t seed, const engine::MemoryStore* replayStore);

// Whether the page asked for the record mode before the start.
bool recordRequested();

}  // namespace sleuth::page
