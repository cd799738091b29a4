#pragma once

// Whole files on POSIX, for every file the program writes for the player (the store, the
// screenshots): links followed, every byte written, and a file replaced whole or not at all.
// Opening never blocks: a FIFO without a reader is refused in plain words, one with a reader
// is written to.

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine::wholefile {

// The text of an errno.
std::string errorText(int error);

// `path` with every symbolic link on its last part followed, also a link whose target does
// not exist yet (writing then creates the target). Links in the folders above are left to
// the kernel; a loop is left for the open to report (ELOOP).
std::string followLinks(std::string path);

// The folder that holds `path` ("." for a bare name) and the name in it.
std::string folderOf(const std::string& path);
std::string nameOf(const std::string& path);
std::string joined(std::string folder, const std::string& rest);

// "a folder", "a FIFO", "a character device", ...: what a file that is no regular file is.
const char* kindOf(mode_t mode);

// Writes all of `bytes` to `file`, going on after interruptions and short writes. False with
// errno set.
bool writeAll(int file, const char* bytes, std::size_t size);

// Opens `path` for reading without blocking (a FIFO without a writer cannot hang us) and
// without making it our terminal. -1 with errno set.
int openForReading(const std::string& path);

// The temporary a write of `target` makes beside it: `.<name>.sleuth-writing-XXXXXX` in the
// same folder (hidden, and named as no player names a file). `isTemporaryOf` tells one from
// the store's other neighbours.
std::string temporaryPattern(const std::string& target);
bool isTemporaryOf(const std::string& entry, const std::string& name);
constexpr std::size_t kTemporaryRandomPart = 6;  // the XXXXXX of mkstemp

// The steps of a replacement, in order, for tests that stop a write at each of them.
enum class Step {
    TemporaryCreated,   // the temporary exists, empty
    HalfWritten,        // the temporary holds the first half of the bytes
    TemporaryComplete,  // the temporary holds all of them, synced and closed
    Renamed,            // the temporary is the file; the folder is not synced yet
};

struct Replaced {
    bool replaced = false;  // the new file is in place
    std::string failure;    // the step that failed and why; empty when all succeeded
};

// Writes `bytes` to a temporary beside `target` (a regular file or none; links followed
// already), syncs it, gives it `permissions` and renames it over `target`, then syncs the
// folder (`folderDescriptor`, or the folder opened here when -1). `step` is called at each
// step (may be null).
Replaced replaceWhole(const std::string& target, std::string_view bytes, mode_t permissions,
                      int folderDescriptor = -1, const std::function<void(Step)>& step = nullptr);

// A file the player named as an output: replaced whole when it is a regular file or none (a
// new file gets the permissions the umask gives, one that is there keeps its own), written
// in place when it is a device or a FIFO with a reader. False with the reason in `error`.
bool writeOutputFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace engine::wholefile
