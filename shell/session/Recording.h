#pragma once

// What a recording says about the session it was made from, in the comment lines at its
// top, so that a replay starts where the recorded session started:
//
//   # version: 1.0.0          the program's version (a replay on another asks first)
//   # seed: 7                 the random generator's seed
//   # window: 1024x768        the surface's size in pixels
//   # store: Level_Completed2=1   each key of the store at the start, or `store: empty`
//
// A script is a recording when its opening comments (before the first command) have a
// `version:` line; every field above must then be there and read as written, or the
// recording is damaged. Other comment lines there are free text for the reader.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sleuth {

struct RecordingHeader {
    std::string version;
    std::uint64_t seed = 1;
    int width = 1024;  // pixels
    int height = 768;
    std::map<std::string, int> store;
};

// The version a recording made now carries: the program's own ("1.0.0").
const char* programVersion();

// The header's comment lines, without the `#`: a line that says what made the recording
// (`madeBy`, for example "sleuth 1.0.0 (v1.0-12-gabcdef)") and how to replay it, then the fields.
std::vector<std::string> recordingHeaderLines(const RecordingHeader& header, const std::string& madeBy);

// The header of `script`'s text: nothing when the script is no recording; false with a message
// when it is one and its header is damaged.
bool readRecordingHeader(const std::string& script, std::optional<RecordingHeader>& header, std::string& error);

// What a player is told of a recording made by another version than this program's; empty
// when the versions are the same.
std::string otherVersionWarning(const RecordingHeader& header);

}  // namespace sleuth
