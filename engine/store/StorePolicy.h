#pragma once

// The store's rules, the same for every place a store keeps its text (a file on the desktop,
// an item of the page's localStorage): what is read and said at open, how a write lays this
// store's keys over the text as it is now, what happens to a damaged text (the messages, the
// names of the copies kept aside, each text kept once), and when a failed write is tried
// again. A backend gives only its storage calls (StoreStorage) and the lock around a write.
//
// - A text with lines that could not be read, or one larger than kLargestStoreFile (not read
//   at all), is kept aside before the store is next written: as `<name>.bad`, or
//   `<name>.bad-<date>-<time>` when that exists, then numbered; an older copy is never
//   replaced. The copy is made before the text is replaced; when no copy can be made the
//   text stays as it is and the write waits (the progress it holds is never moved away).
// - A text is kept once: a write that fails after its copy was made does not copy it again
//   (the storage says what makes a text the same one: the file's inode on the desktop, the
//   bytes' hash in the page). Where the storage bounds the copies (StoreRules::mostCopies),
//   a text already kept in an earlier run is not kept again, and once that many are kept a
//   further damaged text is replaced without a copy, which is said.
// - A write reads the text again and writes `known` with the text's values over it and this
//   store's own changes over those (overlaidStoreValues): two writers lose no key.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/StoreClock.h"
#include "engine/store/StoreText.h"

namespace engine {

// What a store finds where it keeps its text.
struct StoredText {
    enum class State {
        Missing,   // nothing there: an empty store
        Read,      // `bytes` holds the whole text
        TooLarge,  // over kLargestStoreFile: not read (`bytes` may hold it, for its identity)
        Refused,   // there but not readable, or no file we may replace; `bytes` holds the whole lines read
    };
    State state = State::Missing;
    std::string bytes;
    unsigned long long size = 0;  // bytes
    std::string why;              // Refused: "cannot be read: ...", "is a FIFO, not a regular file"
    // What makes this text the same one as a text kept before (empty: compare the bytes).
    std::string identity;
};

// The calls a store makes where it keeps its text; everything else is the policy's.
class StoreStorage {
public:
    virtual ~StoreStorage() = default;
    // The store's text as it is now.
    virtual StoredText read() = 0;
    // Keeps the text as it is now under `name`, which must not exist. 0, or kNameTaken when
    // the name is taken, or another number for any other failure (`why` says why, as
    // "No space left on device").
    static constexpr int kNameTaken = -1;
    virtual int keepAs(const std::string& name, std::string& why) = 0;
    // Puts `text` in place of the store's text. `replaced` once it is there (a step after
    // that, such as syncing the folder, may still fail); `failure` names the step that failed
    // and why, empty when every step succeeded.
    struct Replaced {
        bool replaced = false;
        std::string failure;
    };
    virtual Replaced replace(const std::string& text) = 0;
    // The copies kept by earlier runs, for a storage that bounds them: name and text.
    virtual std::vector<std::pair<std::string, std::string>> keptCopies() { return {}; }
};

// What differs from one storage to another.
struct StoreRules {
    std::string shownName;  // in messages: the path, or "localStorage sleuth.store"
    std::string baseName;   // the copies' names start with it: the path, or the item's name
    std::string shownCopy;  // before a copy's name in messages: "" or "localStorage "
    const char* holder = "file";  // "the file as it was", or "the text as it was"
    // After a failed write's message: what happens next.
    std::string failureTail = "; the values stay in memory, and the next flush and the exit try again";
    std::size_t mostCopies = 0;  // copies kept aside at most; 0: no bound
};

// A 64-bit FNV-1a hash of `bytes`, as 16 hex digits: what tells one damaged text from another.
std::string storeTextHash(const std::string& bytes);

// The name of the copy kept aside at `attempt` (0: `.bad`, 1: dated, then dated and numbered).
std::string keptAsideName(const std::string& base, int attempt, const std::string& stamp);
constexpr int kKeptAsideNames = 100;

// When a write that failed is tried again.
struct StoreRetry {
    // Between two attempts at the exit.
    static constexpr double kExitPause = 0.1;  // seconds
    // How long the exit keeps trying: a normal exit, and one that a stop signal asked for.
    static constexpr double kExitPatience = 2.0;
    static constexpr double kStopPatience = 0.5;
    // Between two attempts of the writer that waits for another copy's lock.
    static constexpr double kLockPause = 0.01;
    // The writer says the store is locked after this long, and then tries less often.
    static constexpr double kLockPatience = 2.0;
    static constexpr double kLongLockPause = 0.1;
};

// A store's values and the rules above, for one storage.
class StoreCore {
public:
    using LogLine = std::function<void(const std::string& line)>;

    StoreCore(StoreRules rules, LogLine log, StoreClock& clock);

    // The text as found at open: its values taken, its problems said.
    void opened(const StoredText& text);

    // setInteger and getInteger of the store.
    void set(const std::string& key, int value);
    int get(const std::string& key) const { return storeValue(values_, key); }

    const std::map<std::string, int>& values() const { return values_; }
    const std::map<std::string, int>& unwritten() const { return unwritten_; }
    bool hasUnwritten() const { return !unwritten_.empty(); }

    // One write, with the storage's lock held: read the text again, keep it aside when it is
    // damaged, put the new text in place.
    enum class Result { Written, Failed, Refused };
    struct Attempt {
        Result result = Result::Written;
        std::string failure;  // Failed: the step and why; Refused: what the text is now
    };
    Attempt write(StoreStorage& storage);

    // Another writer's text came (the page hears other tabs): its values laid under ours,
    // its problems said when `say`.
    void heard(const StoredText& text, bool say = true);
    // The values `text` holds, nothing said.
    std::map<std::string, int> valuesIn(const StoredText& text) const {
        bool damaged = false;
        return valuesOf(text, damaged, false);
    }
    // `key` is to be written again as `value`, though memory holds it already (another
    // writer wrote over it).
    void insist(const std::string& key, int value) {
        values_[key] = value;
        unwritten_[key] = value;
    }

    // Says what a flush's attempt came to, once per run of failures; the first success after
    // a failure is said too.
    void report(const Attempt& attempt);
    // The message when values are still unwritten at the exit.
    std::string lostAtExit(const std::string& failure) const;

    void log(const std::string& line) const;
    StoreClock& clock() { return clock_; }
    const StoreRules& rules() const { return rules_; }

private:
    std::map<std::string, int> valuesOf(const StoredText& text, bool& damaged, bool say) const;
    // Keeps `text` aside unless it was kept already; false (with `why`) when no copy was made
    // and the text must stay.
    bool keepAside(StoreStorage& storage, const StoredText& text, std::string& why);

    StoreRules rules_;
    LogLine log_;
    StoreClock& clock_;
    std::map<std::string, int> values_;
    // What this store set since its last write: laid over the text as it is when writing.
    std::map<std::string, int> unwritten_;
    // The damaged text last kept aside, so that retries of a failing write do not keep it
    // again under more names.
    std::optional<std::string> keptAside_;
    bool failureSaid_ = false;
};

}  // namespace engine
