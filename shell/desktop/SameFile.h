#pragma once

// Whether two paths name one file, for the checks made before a run starts: a trace or a
// screenshot written over the store or the script would destroy what the player keeps.

#include <string>

namespace sleuth {

// True when `first` and `second` name the same file: the same device and inode when both
// exist; else, for a file not made yet, the same absolute path once every symbolic link on
// the way (also a last link whose target does not exist yet) is followed.
bool sameFile(const std::string& first, const std::string& second);

}  // namespace sleuth
