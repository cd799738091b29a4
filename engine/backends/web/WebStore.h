#pragma once

// The browser's persistent store: the desktop's `key=value` text (StoreText.h), kept in the
// page's localStorage under one item, with the store's rules (StorePolicy.h) for what it
// reads, what it keeps aside and never losing what a player has earned. Only the storage and
// lock calls are the page's own.
//
// - The item's characters become the bytes the desktop would read: UTF-8, NUL and CR kept as
//   they are, a lone UTF-16 surrogate as UTF-8 would write it (which no key may hold). So a
//   NUL, a surrogate or a CR inside a line makes that line bad, as on the desktop, and the
//   lines after it are read. Bad lines are logged, the first few described, the rest counted.
// - An item with bad lines, or larger than kLargestStoreFile (not read at all), is copied
//   aside before the store is next written (`sleuth.store.bad`, then dated names), and only
//   then replaced; when the quota has no room for the copy the item stays as it is, and the
//   progress of this run stays in memory. A text is copied once: one already kept (the same
//   bytes) is not kept again, and at most kMostCopies copies are kept, after which a damaged
//   item is replaced without a copy (said in the log). The page says so once.
// - Tabs of one origin lose no key. A write is made under the Web Lock `sleuth.store` where
//   the browser has Web Locks (not on plain HTTP, away from the player's own machine), and
//   so it may end after the frame that asked for it. Either way a tab reads the item again
//   after its write (when another tab's `storage` event comes, and 0.25, 1 and 4 s later) and
//   lays its keys over it again while they do not hold: another tab that read the item before this
//   tab's write landed may have written over it. Another tab's write is taken in at once,
//   and the next screen shows it.
// - Where the browser refuses storage (private modes, storage turned off, a full quota), the
//   page says that progress will not be kept, the failure is logged once, and the game goes
//   on with its values in memory; the write is tried again every 2 s, and one that succeeds
//   takes the words away.

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "engine/platform/KeyValueStore.h"
#include "engine/store/StorePolicy.h"

namespace engine {

class WebStore : public KeyValueStore {
public:
    using LogLine = std::function<void(const std::string& line)>;

    // The localStorage item that holds the store.
    static constexpr const char* kItem = "sleuth.store";
    // Copies of damaged items kept aside at most, beside the item (the quota is small).
    static constexpr std::size_t kMostCopies = 3;
    // Times a tab lays its keys again over another tab's write before it lets that write be.
    static constexpr int kMostRelays = 8;

    explicit WebStore(LogLine log);
    ~WebStore() override;
    WebStore(const WebStore&) = delete;
    WebStore& operator=(const WebStore&) = delete;

    void setInteger(const std::string& key, int value) override;
    int getInteger(const std::string& key) override;
    void flush() override;
    // The values as the store holds them: at the start, what it read of the item.
    const std::map<std::string, int>& values() const { return core_.values(); }

    // For the page's calls only: the lock is held (or there is none), write now; another tab
    // wrote the item; read the item back after a write.
    void writeNow();
    void itemChanged(const StoredText& text);
    void readBack(int generation);

private:
    class PageStorage;
    // Lays the keys this tab wrote over the item again where it does not hold them.
    void checkHeld(const StoredText& text);

    StoreCore core_;
    bool storageRefused_ = false;  // at start: the store lives in memory only
    bool writeAsked_ = false;      // a write waits for the lock
    bool failureShown_ = false;
    bool keptAsideShown_ = false;
    // What this tab wrote, watched until the last read-back after its last write: laid again
    // when gone, or when another value comes before this tab saw its own there (`confirmed_`).
    std::map<std::string, int> held_;
    std::set<std::string> confirmed_;
    int relays_ = 0;
    int generation_ = 0;  // of the writes, so that only the last one's read-backs count
    int readBacksLeft_ = 0;
};

}  // namespace engine
