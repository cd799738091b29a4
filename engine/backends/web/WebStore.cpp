#include "engine/backends/web/WebStore.h"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

#include "engine/store/StoreText.h"

// clang-format off
// Sets up the page's side of the store: Module.sleuthStoreRead(text) turns the item's text
// (null when absent) into the bytes the desktop would read, in the program's memory, and a
// `storage` listener hands another tab's writes to sleuth_store_changed.
EM_JS(void, sleuth_store_setup, (const char* itemName, int largest), {
    var item = UTF8ToString(itemName);
    // [state, address, size]: state 0 absent, 1 read (address and size of new bytes the caller
    // frees), 2 too large (size only; not read). UTF-8, except that a lone surrogate is
    // written as UTF-8 would write its code point, which no key may hold.
    Module.sleuthStoreRead = function(text) {
        if (text === null) return [0, 0, 0];
        var size = new TextEncoder().encode(text).length;  // a lone surrogate is 3 bytes there too
        if (size > largest) return [2, 0, size];
        var address = _malloc(Math.max(1, size)), at = address;
        for (var i = 0; i < text.length; ++i) {
            var c = text.charCodeAt(i);
            if (c >= 0xd800 && c <= 0xdbff && i + 1 < text.length) {
                var low = text.charCodeAt(i + 1);
                if (low >= 0xdc00 && low <= 0xdfff) { c = 0x10000 + ((c - 0xd800) << 10) + (low - 0xdc00); ++i; }
            }
            if (c < 0x80) { HEAPU8[at++] = c; }
            else if (c < 0x800) { HEAPU8[at++] = 0xc0 | (c >> 6); HEAPU8[at++] = 0x80 | (c & 63); }
            else if (c < 0x10000) {
                HEAPU8[at++] = 0xe0 | (c >> 12); HEAPU8[at++] = 0x80 | ((c >> 6) & 63); HEAPU8[at++] = 0x80 | (c & 63);
            } else {
                HEAPU8[at++] = 0xf0 | (c >> 18); HEAPU8[at++] = 0x80 | ((c >> 12) & 63);
                HEAPU8[at++] = 0x80 | ((c >> 6) & 63); HEAPU8[at++] = 0x80 | (c & 63);
            }
        }
        return [1, address, size];
    };
    window.addEventListener("storage", function(event) {
        // key null: the other tab cleared the whole storage, the item with it.
        if (event.storageArea !== window.localStorage || (event.key !== null && event.key !== item)) return;
        var read = Module.sleuthStoreRead(event.key === null ? null : event.newValue);
        Module._sleuth_store_changed(read[0], read[1], read[2]);
        if (read[1]) _free(read[1]);
    });
});

// The item as Module.sleuthStoreRead gives it, or -1 when storage is refused. *address (new
// bytes the caller frees) and *size as there.
EM_JS(int, sleuth_store_read, (const char* itemName, char** address, int* size), {
    var text;
    try { text = window.localStorage.getItem(UTF8ToString(itemName)); } catch (e) { return -1; }
    var read = Module.sleuthStoreRead(text);
    HEAP32[address >> 2] = read[1];
    HEAP32[size >> 2] = read[2];
    return read[0];
});

// 1 when the item now holds `size` bytes of UTF-8 text at `bytes`.
EM_JS(int, sleuth_store_write, (const char* itemName, const char* bytes, int size), {
    var text = new TextDecoder("utf-8").decode(HEAPU8.subarray(bytes, bytes + size));
    try { window.localStorage.setItem(UTF8ToString(itemName), text); return 1; } catch (e) { return 0; }
});

// Keeps the item's text as it is under a new item beside it, never replacing one: `.bad`,
// then `.bad-<date>-<time>`, then numbered. Where the quota has no room for a second copy,
// the text moves there (the write that follows puts the new text in the item). The name
// (new text the caller frees), or null when neither worked.
EM_JS(char*, sleuth_store_keep_aside, (const char* itemName), {
    var item = UTF8ToString(itemName);
    var storage, text;
    try { storage = window.localStorage; text = storage.getItem(item); } catch (e) { return 0; }
    if (text === null) return 0;
    var now = new Date(), two = function(n) { return (n < 10 ? "0" : "") + n; };
    var stamp = now.getFullYear() + two(now.getMonth() + 1) + two(now.getDate()) + "-" +
        two(now.getHours()) + two(now.getMinutes()) + two(now.getSeconds());
    var name = null;
    for (var attempt = 0; attempt < 100 && name === null; ++attempt) {
        var candidate = attempt === 0 ? item + ".bad"
            : attempt === 1 ? item + ".bad-" + stamp : item + ".bad-" + stamp + "-" + attempt;
        try { if (storage.getItem(candidate) === null) name = candidate; } catch (e) { return 0; }
    }
    if (name === null) return 0;
    var kept = false;
    try { storage.setItem(name, text); kept = true; } catch (e) {}
    if (!kept) {
        try { storage.removeItem(item); storage.setItem(name, text); kept = true; } catch (e) {}
        if (!kept) {
            try { storage.removeItem(name); } catch (e) {}
            try { storage.setItem(item, text); } catch (e) {}
            return 0;
        }
    }
    var size = lengthBytesUTF8(name) + 1, copy = _malloc(size);
    stringToUTF8(name, copy, size);
    return copy;
});

EM_JS(void, sleuth_store_refused, (), {
    if (Module.sleuthNotice) Module.sleuthNotice("This browser does not let the game save: solved cases will be lost when the page closes.");
});

EM_JS(void, sleuth_store_kept_aside, (const char* name), {
    if (!Module.sleuthNotice) return;
    Module.sleuthNotice("Part of the saved progress could not be read. The game keeps it as it was, in this " +
        "browser's storage as \"" + UTF8ToString(name) + "\", and saves the rest as before.");
});
// clang-format on

namespace engine {

namespace {

WebStore* current = nullptr;  // the one store the page's listener feeds

const std::string kWhere = std::string("localStorage ") + WebStore::kItem;

std::string lines(unsigned long long count) { return std::to_string(count) + (count == 1 ? " line" : " lines"); }

}  // namespace

}  // namespace engine

extern "C" {

// Another tab wrote the item: `state` and the bytes as sleuth_store_setup's reader gives them.
EMSCRIPTEN_KEEPALIVE void sleuth_store_changed(int state, const char* bytes, int size) {
    if (!engine::current) return;
    using State = engine::WebStore::Item::State;
    engine::WebStore::Item item;
    item.state = state == 1 ? State::Read : state == 2 ? State::TooLarge : State::Missing;
    item.size = static_cast<std::size_t>(size);
    if (bytes) item.bytes.assign(bytes, item.size);
    engine::current->itemChanged(item);
}

}  // extern "C"

namespace engine {

WebStore::WebStore(LogLine log) : log_(std::move(log)) {
    sleuth_store_setup(kItem, static_cast<int>(kLargestStoreFile));
    const Item item = readItem();
    if (item.state == Item::State::Refused) {
        storageRefused_ = true;
        logLine("store: the browser refuses localStorage; progress stays in memory only");
        sleuth_store_refused();
        return;
    }
    bool damaged = false;
    values_ = valuesOf(item, damaged, true);
    current = this;
}

WebStore::~WebStore() {
    if (current == this) current = nullptr;
}

WebStore::Item WebStore::readItem() {
    Item item;
    char* bytes = nullptr;
    int size = 0;
    switch (sleuth_store_read(kItem, &bytes, &size)) {
        case -1: item.state = Item::State::Refused; break;
        case 0: item.state = Item::State::Missing; break;
        case 1: item.state = Item::State::Read; break;
        default: item.state = Item::State::TooLarge; break;
    }
    item.size = static_cast<std::size_t>(size);
    if (bytes) {
        item.bytes.assign(bytes, item.size);
        std::free(bytes);
    }
    return item;
}

std::map<std::string, int> WebStore::valuesOf(const Item& item, bool& damaged, bool logProblems) {
    damaged = false;
    if (item.state == Item::State::TooLarge) {
        damaged = true;
        if (!logProblems) return {};
        logLine("store " + kWhere + " is " + std::to_string(item.size) + " bytes, more than the " +
                std::to_string(kLargestStoreFile) +
                " a store may be: it is not read, and is kept aside before the store is next written");
        return {};
    }
    if (item.state != Item::State::Read) return {};
    StoreText text = parseStoreText(item.bytes);
    damaged = text.problemLines > 0;
    if (!logProblems) return std::move(text.values);
    for (const std::string& problem : text.problems) logLine(kWhere + ":" + problem);
    if (text.problemLines > 0) {
        const std::string shown = text.problemLines > text.problems.size()
                                      ? " (the first " + std::to_string(text.problems.size()) + " above)"
                                      : "";
        logLine("store " + kWhere + ": " + lines(text.problemLines) + " not read as written" + shown +
                "; the text is kept aside before the store is next written");
    }
    return std::move(text.values);
}

void WebStore::setInteger(const std::string& key, int value) {
    if (const char* problem = setStoreValue(values_, unwritten_, key, value))
        logLine("store " + kWhere + ": key " + quotedExcerpt(key) + " refused (" + problem + ")");
}

int WebStore::getInteger(const std::string& key) { return storeValue(values_, key); }

void WebStore::flush() {
    if (unwritten_.empty() || storageRefused_) return;
    std::string failure;
    // The item as it is now: another tab may have written it since this one read it.
    const Item item = readItem();
    if (item.state == Item::State::Refused) {
        failure = "the browser refuses localStorage now";
    } else {
        // Its bad lines were logged when they came; this only asks whether they are there.
        bool damaged = false;
        const std::map<std::string, int> stored = valuesOf(item, damaged, false);
        std::map<std::string, int> values = overlaidStoreValues(values_, stored, unwritten_);
        const std::string text = formatStoreText(values);
        if (text.size() > kLargestStoreFile) {
            failure = "it would be " + std::to_string(text.size()) + " bytes, more than the " +
                      std::to_string(kLargestStoreFile) + " a store may be";
        } else if (damaged && !keepAside(item)) {
            failure = "keeping the text as it was aside failed";
        }
        if (failure.empty()) {
            if (sleuth_store_write(kItem, text.data(), static_cast<int>(text.size()))) {
                values_ = std::move(values);
                unwritten_.clear();
                return;
            }
            failure = "localStorage refused the write";
        }
    }
    // Said once; later flushes try again.
    if (writeFailureReported_) return;
    writeFailureReported_ = true;
    logLine("store " + kWhere + " not written: " + failure +
            "; progress stays in memory until a write succeeds, and later failures are not logged");
    sleuth_store_refused();
}

bool WebStore::keepAside(const Item& item) {
    // What identifies the damaged item: its bytes, or its size when too large to read.
    const std::string mark =
        std::to_string(static_cast<int>(item.state)) + ":" + std::to_string(item.size) + ":" + item.bytes;
    if (haveKeptAside_ && keptAside_ == mark) return true;
    char* name = sleuth_store_keep_aside(kItem);
    if (!name) return false;
    haveKeptAside_ = true;
    keptAside_ = mark;
    const char* why = item.state == Item::State::TooLarge ? "too large to read" : "with lines that could not be read";
    logLine("store " + kWhere + ": the text as it was, " + why + ", is kept as localStorage " + name);
    if (!keptAsideReported_) {
        keptAsideReported_ = true;
        sleuth_store_kept_aside(name);
    }
    std::free(name);
    return true;
}

void WebStore::itemChanged(const Item& item) {
    bool damaged = false;
    const std::map<std::string, int> stored = valuesOf(item, damaged, true);
    values_ = overlaidStoreValues(values_, stored, unwritten_);
}

void WebStore::logLine(const std::string& line) const {
    if (log_) log_(line);
}

}  // namespace engine
