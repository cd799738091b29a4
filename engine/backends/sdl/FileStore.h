#pragma once

// The desktop's persistent key-value store: a text file of `key=value` lines.
//
// The file holds one line per key, `key=value\n`, in byte order of the keys; the value is a
// decimal 32-bit signed integer. A key is 1 to 255 bytes with no '=', no whitespace and no
// control character; `setInteger` refuses (and logs) any other key, so that every line we
// write is read back as written. Blank lines are skipped; a repeated key keeps its last value.
//
// Values are read once when the store opens and kept in memory; `setInteger` changes memory
// only and `flush` writes the whole store. A write goes to a temporary file in the same
// folder, which is synced and then renamed over the old file, so the old file stays whole
// until the new one is complete. A line that does not parse is ignored and logged; a store
// that cannot be written is logged once and the game goes on with what it has in memory.

#include <functional>
#include <map>
#include <string>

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

    const std::string& path() const { return path_; }

private:
    // What a write achieved: `replaced` once the new file is in place, `failure` names the
    // step that failed and why (empty when every step succeeded).
    struct WriteOutcome {
        bool replaced = false;
        std::string failure;
    };

    void read();
    void readLine(const std::string& line, bool overlong, unsigned long long lineNumber);
    WriteOutcome write() const;
    void logLine(const std::string& line) const;

    std::string path_;
    LogLine log_;
    std::map<std::string, int> values_;
    // Memory holds something the file does not: set by a change, cleared by a write.
    bool unwritten_ = false;
    // A failed write is logged once for the life of the store.
    bool writeFailureLogged_ = false;
};

}  // namespace engine
