#include "engine/backends/web/WebStore.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/backends/file/FileStore.h"

// clang-format off
// The item's text (a new C string the caller frees), or null when storage is refused;
// an absent item is an empty text.
EM_JS(char*, sleuth_store_read, (const char* item), {
    var text;
    try { text = window.localStorage.getItem(UTF8ToString(item)); } catch (e) { return 0; }
    if (text === null) text = "";
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

// 1 when the item now holds `text`.
EM_JS(int, sleuth_store_write, (const char* item, const char* text), {
    try { window.localStorage.setItem(UTF8ToString(item), UTF8ToString(text)); return 1; } catch (e) { return 0; }
});

EM_JS(void, sleuth_store_refused, (), {
    if (Module.sleuthNotice) Module.sleuthNotice("This browser does not let the game save: solved cases will be lost when the page closes.");
});
// clang-format on

namespace engine {

namespace {

constexpr const char* kStoreFile = "/store/store.txt";

std::string readWhole(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

WebStore::WebStore(LogLine log) : log_(std::move(log)) {
    char* text = sleuth_store_read(kItem);
    if (text) {
        EM_ASM({ FS.mkdirTree("/store"); });
        if (std::FILE* file = std::fopen(kStoreFile, "wb")) {
            std::fputs(text, file);
            std::fclose(file);
        }
        std::free(text);
    } else {
        storageRefused_ = true;
        if (log_) log_("store: the browser refuses localStorage; progress stays in memory only");
        sleuth_store_refused();
    }
    file_ = std::make_unique<FileStore>(kStoreFile, log_);
}

WebStore::~WebStore() = default;

void WebStore::setInteger(const std::string& key, int value) { file_->setInteger(key, value); }

int WebStore::getInteger(const std::string& key) { return file_->getInteger(key); }

void WebStore::flush() {
    file_->flush();
    if (storageRefused_) return;
    // A refused write (a full quota) is said once; later flushes try again.
    if (!sleuth_store_write(kItem, readWhole(kStoreFile).c_str()) && !writeFailureReported_) {
        writeFailureReported_ = true;
        if (log_) log_("store: localStorage refused the write; progress stays in memory until a write succeeds");
        sleuth_store_refused();
    }
}

}  // namespace engine
