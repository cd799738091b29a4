#pragma once

// The desktop's persistent key-value store: a text file of `key=value` lines (StoreText.h
// has the format).
//
// Values are read once when the store opens and kept in memory; `setInteger` changes memory
// only and `flush` writes the file. The store never loses what a player has earned:
// - A write goes to a temporary file next to the store file (`<name>.tmp-XXXXXX`), which is
//   synced and then renamed over the old file, so the file is always the old or the new
//   content. Temporaries left by a run that was killed while writing are removed at the
//   next start.
// - A write takes an exclusive lock on the store's folder (flock), reads the file again and
//   writes what it holds with this store's changes on top, so two copies of the game on
//   one store lose no key. Removing temporaries takes the same lock, so a temporary that
//   another copy is writing is never removed.
// - A file with lines that could not be read, or one larger than kLargestStoreFile (which
//   is not read at all), is first kept aside as `<name>.bad`, or `<name>.bad-<date>-<time>`
//   when that exists; an older copy is never overwritten.
// - A write that fails (another copy holding the lock for long, a full disk) keeps the
//   values in memory; every later flush tries again, and so does writeBeforeExit.
// - A write keeps the file's own permissions; a new file is private to the user (0600).
// - A path that exists but cannot be read, or that is not a regular file (a folder, FIFO,
//   device), is never written: the game plays from memory and this is logged once. A
//   symbolic link is followed, and its target written.
// Every problem is logged; bad lines are described for the first few and then counted.

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/platform/KeyValueStore.h"

namespace engine {

class FileStore : public KeyValueStore {
public:
    using LogLine = std::function<void(const std::string& line)>;

    // Opens the store at `path` (a missing file is an empty store); problems go to `log`.
    FileStore(std::string path, LogLine log);

    // The store file under the user's data folder: $XDG_DATA_HOME/sleuth/store.txt, or
    // ~/.local/share/sleuth/store.txt when XDG_DATA_HOME is unset or not absolute, or
    // sleuth-store.txt in the working folder when HOME is unset too.
    static std::string defaultPath();

    void setInteger(const std::string& key, int value) override;
    int getInteger(const std::string& key) override;
    void flush() override;

    // For the program's way out: writes what is not written yet, trying again for a short
    // while (kExitAttempts, kExitRetryPause apart) when the write fails. False, logged, when
    // values this run set are still not in the file (also when the store was refused at open).
    bool writeBeforeExit();
    static constexpr int kExitAttempts = 3;
    static constexpr int kExitRetryPauseMilliseconds = 500;

    // The steps of a write, in order, for tests that stop a write at each of them.
    enum class WriteStep {
        TemporaryCreated,   // the temporary exists, empty
        HalfWritten,        // the temporary holds the first half of the new text
        TemporaryComplete,  // the temporary holds the whole text, synced and closed
        Renamed,            // the temporary is the store file; the folder is not synced yet
    };
    // Called at each step of every write; null (the default) calls nothing.
    void setWriteStepHook(std::function<void(WriteStep)> hook) { writeStepHook_ = std::move(hook); }

    // The values as the store holds them: at the start, what it read at open (nothing from a
    // file it refused or found too large).
    const std::map<std::string, int>& values() const { return values_; }
    const std::string& path() const { return path_; }
    // The file that is read and written: `path` with its symbolic links followed.
    const std::string& target() const { return target_; }
    // False when the store was refused at open and lives in memory only.
    bool writesFile() const { return !memoryOnly_; }

private:
    // What a write achieved: `replaced` once the new file is in place, `failure` names the
    // step that failed and why (empty when every step succeeded).
    struct WriteOutcome {
        bool replaced = false;
        std::string failure;
    };

    void open();
    void removeLeftTemporaries();
    WriteOutcome write();
    void logLine(const std::string& line) const;
    void reachedStep(WriteStep step) const;

    std::string path_;
    std::string target_;
    LogLine log_;
    std::map<std::string, int> values_;
    // What this store set since its last write: laid over the file as it is when writing.
    std::map<std::string, int> unwritten_;
    bool memoryOnly_ = false;
    // The file last kept aside (device and inode), so that retries of a failing write do
    // not keep the same file again under more names.
    bool keptAside_ = false;
    unsigned long long asideDevice_ = 0;
    unsigned long long asideInode_ = 0;
    // A failed write is logged once until a write succeeds again, which is logged too.
    bool writeFailureLogged_ = false;
    std::function<void(WriteStep)> writeStepHook_;
};

}  // namespace engine
