#pragma once

// The desktop's persistent key-value store: a text file of `key=value` lines (StoreText.h
// has the format, StorePolicy.h the rules every store keeps: the merge, damaged files kept
// aside once, retries).
//
// Values are read once when the store opens and kept in memory; `setInteger` changes memory
// only and `flush` writes the file. The store never loses what a player has earned:
// - A write goes to a temporary file next to the store file (`.<name>.sleuth-writing-XXXXXX`,
//   WholeFile.h), which is synced and then renamed over the old file, so the file is always
//   the old or the new content. Temporaries left by a run that was killed while writing are
//   removed at the next start; a leftover of the older name (`<name>.tmp-XXXXXX`) only when
//   it reads as a whole store text, so that a player's own file of that name stays.
// - A write takes an exclusive lock on the store's folder (flock), reads the file again and
//   writes what it holds with this store's changes on top, so two copies of the game on
//   one store lose no key. Removing temporaries takes the same lock, so a temporary that
//   another copy is writing is never removed.
// - A flush never waits for that lock: it tries once, and when another copy holds it a
//   writer thread tries again (every 10 ms, after 2 s every 100 ms) and writes as soon as
//   the lock is free. The game's frames go on; the writer's messages reach the log at the
//   store's next call on the game's thread.
// - A write that fails (a full disk) keeps the values in memory; every later flush tries
//   again, and so does writeBeforeExit.
// - A write keeps the file's own permissions; a new file is private to the user (0600).
// - A path that exists but cannot be read, or that is not a regular file (a folder, FIFO,
//   device), is never written: the game plays from memory and this is logged once; so, from
//   then on, when the path becomes such a file during the run. A symbolic link is followed,
//   and its target written.
// Every problem is logged; bad lines are described for the first few and then counted.

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/backends/file/WholeFile.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/store/StorePolicy.h"

namespace engine {

class FileStore : public KeyValueStore {
public:
    using LogLine = std::function<void(const std::string& line)>;

    // Opens the store at `path` (a missing file is an empty store); problems go to `log`.
    // `clock` paces the retries (tests give their own).
    FileStore(std::string path, LogLine log, StoreClock& clock = systemStoreClock());
    ~FileStore() override;
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

    // The store file under the user's data folder: $XDG_DATA_HOME/sleuth/store.txt, or
    // ~/.local/share/sleuth/store.txt when XDG_DATA_HOME is unset or not absolute (a relative
    // HOME is taken from the working folder), or sleuth-store.txt in the working folder when
    // HOME is unset too.
    static std::string defaultPath();

    void setInteger(const std::string& key, int value) override;
    int getInteger(const std::string& key) override;
    void flush() override;

    // The values as read at open and set since (what a recording's header holds).
    const std::map<std::string, int>& values() const { return core_.values(); }

    // For the program's way out: writes what is not written yet, trying again every
    // StoreRetry::kExitPause for at most `patience` seconds of the store's clock (a shorter
    // one after a stop signal). False, logged with the values that are lost, when values
    // this run set are still not in the file (also when the store was refused).
    bool writeBeforeExit(double patience = StoreRetry::kExitPatience);

    // The steps of a write, in order, for tests that stop a write at each of them.
    using WriteStep = wholefile::Step;
    // Called at each step of every write; null (the default) calls nothing.
    void setWriteStepHook(std::function<void(WriteStep)> hook) { writeStepHook_ = std::move(hook); }

    const std::string& path() const { return path_; }
    // The file that is read and written: `path` with its symbolic links followed.
    const std::string& target() const { return target_; }
    // False when the store was refused (at open, or by a later write) and lives in memory only.
    bool writesFile() const { return !memoryOnly_; }
    // True while the writer waits for another copy's lock (for tests).
    bool writerWaiting() const { return writerRunning_; }

private:
    class FileStorage;
    enum class Lock { Held, Busy };

    void open();
    void removeLeftTemporaries();
    // One attempt on the game's thread or the writer's: Busy when another copy holds the
    // lock (nothing is written then).
    Lock attemptWrite(StoreCore::Attempt& attempt);
    // Says what an attempt came to; on a refusal the store lives in memory from then on.
    void settle(const StoreCore::Attempt& attempt);
    void startWriter();
    void stopWriter();
    // Passes on what the writer logged, on the game's thread.
    void passOnWriterLines();
    void logLine(const std::string& line);

    std::string path_;
    std::string target_;
    LogLine log_;
    StoreCore core_;
    bool memoryOnly_ = false;
    bool refusedAtOpen_ = false;
    std::function<void(WriteStep)> writeStepHook_;

    // The core, the memory-only flag and the writer's lines are shared with the writer.
    std::recursive_mutex mutex_;
    std::thread::id gameThread_;
    std::mutex linesMutex_;
    std::vector<std::string> writerLines_;
    std::thread writer_;
    std::atomic<bool> writerRunning_{false};
    std::atomic<bool> stopWriter_{false};
};

}  // namespace engine
