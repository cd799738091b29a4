#pragma once

// The browser's persistent store: the desktop's `key=value` text (StoreText.h), kept in the
// page's localStorage under one item, with the desktop store's rules for what it reads and
// for never losing what a player has earned.
//
// - The item's characters become the bytes the desktop would read: UTF-8, NUL and CR kept as
//   they are, a lone UTF-16 surrogate as UTF-8 would write it (which no key may hold). So a
//   NUL, a surrogate or a CR inside a line makes that line bad, as on the desktop, and the
//   lines after it are read. Bad lines are logged, the first few described, the rest counted.
// - An item with bad lines, or larger than kLargestStoreFile (not read at all), is kept aside
//   before the store is next written: under `sleuth.store.bad`, or `sleuth.store.bad-<date>-
//   <time>` when that exists; an older copy is never replaced. The page says so once.
// - Every write reads the item again and lays this page's changes over what it holds, so two
//   tabs lose no key (the last one set wins); another tab's write (a `storage` event) is taken
//   in at once, and the next screen shows it.
// - Where the browser refuses storage (private modes, storage turned off, a full quota), the
//   page says once that progress will not be kept, the failure is logged once, and the game
//   goes on with its values in memory.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/KeyValueStore.h"

namespace engine {

class WebStore : public KeyValueStore {
public:
    using LogLine = std::function<void(const std::string& line)>;

    // The localStorage item that holds the store.
    static constexpr const char* kItem = "sleuth.store";

    explicit WebStore(LogLine log);
    ~WebStore() override;
    WebStore(const WebStore&) = delete;
    WebStore& operator=(const WebStore&) = delete;

    void setInteger(const std::string& key, int value) override;
    int getInteger(const std::string& key) override;
    void flush() override;
    // The values as the store holds them: at the start, what it read of the item.
    const std::map<std::string, int>& values() const { return values_; }

    // The item as found: absent, read (`bytes`: its text as the desktop would read it), too
    // large to read, or storage refused.
    struct Item {
        enum class State { Missing, Read, TooLarge, Refused };
        State state = State::Missing;
        std::string bytes;
        std::size_t size = 0;  // in bytes, also when too large
    };

    // Another tab wrote the item (public for the page's listener only).
    void itemChanged(const Item& item);

private:
    static Item readItem();
    // The values `item` holds, with its bad lines logged when `logProblems`; `damaged` when it
    // must be kept aside.
    std::map<std::string, int> valuesOf(const Item& item, bool& damaged, bool logProblems);
    // Keeps the damaged `item` aside before it is replaced (once for each damaged text, also
    // over failed writes); false when that failed.
    bool keepAside(const Item& item);
    void logLine(const std::string& line) const;

    LogLine log_;
    std::map<std::string, int> values_;
    // What this page set since its last write: laid over the item as it is when writing.
    std::map<std::string, int> unwritten_;
    bool storageRefused_ = false;  // at start: the store lives in memory only
    bool writeFailureReported_ = false;
    bool keptAsideReported_ = false;
    // The damaged text last kept aside, so that a failing write does not keep it again.
    std::string keptAside_;
    bool haveKeptAside_ = false;
};

}  // namespace engine
