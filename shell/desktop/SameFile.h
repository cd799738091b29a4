#pragma once

// Which file a path or a standard stream names, for the checks made before a run starts: an
// output written over the store or the script would destroy what the player keeps, and two
// outputs on one file would write over each other.

#include <sys/types.h>

#include <string>

namespace sleuth {

// A file as the checks see it.
struct NamedFile {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    dev_t rawDevice = 0;  // of a device
    // For a file not made yet: the absolute path a write would create, every symbolic link
    // on the way (also a last link whose target does not exist yet) followed.
    std::string resolved;
};

// The file `path` names.
NamedFile fileAt(const std::string& path);
// The file open as standard input (0) or output (1), as `-` names it: what /dev/stdin or
// /dev/stdout would name.
NamedFile standardStream(int descriptor);

// True when both name the same file: the same device and inode when both exist, else the
// same path a write would create.
bool sameFile(const NamedFile& first, const NamedFile& second);
bool sameFile(const std::string& first, const std::string& second);

// Whether writing the file would destroy what it holds: a regular file, or one not made yet.
// A device, a FIFO or a socket passes the bytes on and keeps none.
bool keepsWhatIsWritten(const NamedFile& file);
// The null device, which drops what is written and reads empty: any number of outputs and
// inputs may name it.
bool isNullDevice(const NamedFile& file);

}  // namespace sleuth
