#include "engine/backends/web/WebStore.h"

#include <emscripten.h>

#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/store/StoreText.h"

// Sets up the page's side of the store: Module.sleuthStoreRead(text) turns an item's text
// (null when absent) into the bytes the desktop would read, in the program's memory, and a
// `storage` listener hands another tab's writes to sleuth_store_changed. The page's side of
// each call below is in js/store.js.
extern "C" void sleuth_store_setup(const char* itemName, int largest);

// The item `name` as Module.sleuthStoreRead gives it, or -1 when storage is refused.
// *address (new bytes the caller frees) and *size as there.
extern "C" int sleuth_store_read(const char* name, char** address, int* size);

// 1 when the item `name` now holds `size` bytes of UTF-8 text at `bytes`.
extern "C" int sleuth_store_write(const char* name, const char* bytes, int size);

// Copies the item `from` to the new item `to`: 0, -1 when `to` is taken, 1 when the storage
// refused (a full quota).
extern "C" int sleuth_store_copy(const char* from, const char* to);

// The names of the items that start with `prefix`, one a line (new text the caller frees).
extern "C" char* sleuth_store_names(const char* prefix);

// Asks for a write under the Web Lock `name` where the browser has Web Locks (a secure
// context), else writes at once: sleuth_store_write_now runs with the lock held.
extern "C" void sleuth_store_ask_write(const char* lockName);

// Reads the item back a moment after a write: another tab's write that crossed ours lands
// within milliseconds.
extern "C" void sleuth_store_read_back_later(int milliseconds, int generation);

// The notices: storage refused, storage that saves again, a damaged part kept aside as `name`.
extern "C" void sleuth_store_refused();
extern "C" void sleuth_store_saved();
extern "C" void sleuth_store_kept_aside(const char* name);

namespace engine {
namespace {

WebStore* current = nullptr;  // the one store the page's calls feed

// When a tab reads the item back after its write: a write of another tab that crossed it
// lands within milliseconds, later on a busy machine.
constexpr int kReadBackMilliseconds[] = {250, 1000, 4000};
// A write the browser refused is tried again this long after (storage freed, allowed again).
constexpr int kRetryMilliseconds = 2000;

StoredText::State stateOf(int state) {
    switch (state) {
        case -1: return StoredText::State::Refused;
        case 0: return StoredText::State::Missing;
        case 1: return StoredText::State::Read;
        default: return StoredText::State::TooLarge;
    }
}

StoredText readItem(const std::string& name) {
    StoredText text;
    char* bytes = nullptr;
    int size = 0;
    text.state = stateOf(sleuth_store_read(name.c_str(), &bytes, &size));
    if (text.state == StoredText::State::Refused) text.why = "the browser refuses localStorage";
    text.size = static_cast<unsigned long long>(size);
    if (bytes) {
        text.bytes.assign(bytes, static_cast<std::size_t>(size));
        std::free(bytes);
    }
    return text;
}

StoreRules pageRules() {
    StoreRules rules;
    rules.shownName = std::string("localStorage ") + WebStore::kItem;
    rules.baseName = WebStore::kItem;
    rules.shownCopy = "localStorage ";
    rules.holder = "text";
    rules.failureTail = "; progress stays in memory until a write succeeds, and later failures are not logged";
    rules.mostCopies = WebStore::kMostCopies;
    return rules;
}

}  // namespace

// The item in localStorage: what the policy reads, copies and replaces.
class WebStore::PageStorage : public StoreStorage {
public:
    PageStorage() = default;

    StoredText read() override { return readItem(kItem); }

    int keepAs(const std::string& name, std::string& why) override {
        const int result = sleuth_store_copy(kItem, name.c_str());
        if (result == -1) return kNameTaken;
        if (result != 0) {
            why = "the browser's storage has no room for a copy";
            return result;
        }
        kept_ = name;
        return 0;
    }

    Replaced replace(const std::string& text) override {
        if (sleuth_store_write(kItem, text.data(), static_cast<int>(text.size()))) return {true, ""};
        return {false, "localStorage refused the write"};
    }

    std::vector<std::pair<std::string, std::string>> keptCopies() override {
        std::vector<std::pair<std::string, std::string>> copies;
        char* names = sleuth_store_names((std::string(kItem) + ".bad").c_str());
        const std::string all = names ? names : "";
        std::free(names);
        std::size_t start = 0;
        while (start < all.size()) {
            const std::size_t end = all.find('\n', start);
            const std::string name = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
            const StoredText copy = readItem(name);
            if (copy.state == StoredText::State::Read || copy.state == StoredText::State::TooLarge) {
                copies.emplace_back(name, copy.bytes);
            }
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return copies;
    }

    const std::string& kept() const { return kept_; }

private:
    std::string kept_;
};

}  // namespace engine

extern "C" {

// Another tab wrote the item: `state` and the bytes as sleuth_store_setup's reader gives them.
EMSCRIPTEN_KEEPALIVE void sleuth_store_changed(int state, const char* bytes, int size) {
    if (!engine::current) return;
    engine::StoredText text;
    text.state = engine::stateOf(state);
    text.size = static_cast<unsigned long long>(size);
    if (bytes) text.bytes.assign(bytes, static_cast<std::size_t>(size));
    engine::current->itemChanged(text);
}

// The lock asked for by a flush is held (or the page has no locks).
EMSCRIPTEN_KEEPALIVE void sleuth_store_write_now() {
    if (engine::current) engine::current->writeNow();
}

EMSCRIPTEN_KEEPALIVE void sleuth_store_read_back(int generation) {
    if (engine::current) engine::current->readBack(generation);
}

}  // extern "C"

namespace engine {

WebStore::WebStore(LogLine log) : core_(pageRules(), std::move(log), systemStoreClock()) {
    sleuth_store_setup(kItem, static_cast<int>(kLargestStoreFile));
    const StoredText item = readItem(kItem);
    if (item.state == StoredText::State::Refused) {
        storageRefused_ = true;
        core_.log("store: the browser refuses localStorage; progress stays in memory only");
        sleuth_store_refused();
        return;
    }
    core_.opened(item);
    current = this;
}

WebStore::~WebStore() {
    if (current == this) current = nullptr;
}

void WebStore::setInteger(const std::string& key, int value) { core_.set(key, value); }

int WebStore::getInteger(const std::string& key) { return core_.get(key); }

void WebStore::flush() {
    if (!core_.hasUnwritten() || storageRefused_ || writeAsked_) return;
    // The write may wait for the lock: what other tabs wrote is taken in now all the same,
    // so that the next screen shows it (its bad lines were said when they came).
    const StoredText item = readItem(kItem);
    if (item.state != StoredText::State::Refused) core_.heard(item, false);
    writeAsked_ = true;
    sleuth_store_ask_write(kItem);
}

void WebStore::writeNow() {
    writeAsked_ = false;
    if (!core_.hasUnwritten()) return;
    const std::map<std::string, int> writing = core_.unwritten();
    PageStorage storage;
    StoreCore::Attempt attempt = core_.write(storage);
    if (attempt.result == StoreCore::Result::Refused) {
        attempt.result = StoreCore::Result::Failed;
        attempt.failure = attempt.failure + " now";
    }
    core_.report(attempt);
    if (!storage.kept().empty() && !keptAsideShown_) {
        keptAsideShown_ = true;
        sleuth_store_kept_aside(storage.kept().c_str());
    }
    if (attempt.result != StoreCore::Result::Written) {
        if (!failureShown_) sleuth_store_refused();
        failureShown_ = true;
        sleuth_store_read_back_later(kRetryMilliseconds, -1);
        return;
    }
    if (failureShown_) sleuth_store_saved();
    failureShown_ = false;
    for (const auto& [key, value] : writing) {
        held_[key] = value;
        confirmed_.erase(key);
    }
    ++generation_;
    readBacksLeft_ = static_cast<int>(std::size(kReadBackMilliseconds));
    for (const int milliseconds : kReadBackMilliseconds) sleuth_store_read_back_later(milliseconds, generation_);
}

void WebStore::checkHeld(const StoredText& text) {
    if (held_.empty() || text.state == StoredText::State::Refused) return;
    const std::map<std::string, int> stored = core_.valuesIn(text);
    std::map<std::string, int> missing;
    for (const auto& [key, value] : held_) {
        const auto there = stored.find(key);
        if (there != stored.end() && there->second == value) {
            confirmed_.insert(key);
        } else if (there == stored.end() || !confirmed_.count(key)) {
            // Gone (no tab removes a key), or another value before this tab saw its own hold:
            // a write that crossed this one.
            missing.emplace(key, value);
        }
    }
    if (missing.empty()) return;
    // Lay them again, a few times at most (two tabs that set one key to two values at once
    // would otherwise pass it back and forth).
    if (relays_ >= kMostRelays) {
        held_.clear();
        confirmed_.clear();
        return;
    }
    ++relays_;
    for (const auto& [key, value] : missing) core_.insist(key, value);
    flush();
}

void WebStore::itemChanged(const StoredText& text) {
    core_.heard(text);
    checkHeld(text);
}

void WebStore::readBack(int generation) {
    // A failed write is tried again.
    if (failureShown_ && core_.hasUnwritten()) flush();
    if (generation != generation_ || held_.empty()) return;
    const StoredText text = readItem(kItem);
    if (text.state != StoredText::State::Refused) {
        core_.heard(text);
        checkHeld(text);
    }
    // The last read-back after the last write: what holds now stays another tab's to change.
    if (--readBacksLeft_ <= 0 && generation == generation_) {
        held_.clear();
        confirmed_.clear();
        relays_ = 0;
    }
}

}  // namespace engine
