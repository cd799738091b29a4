#pragma once

// The browser's persistent store: the desktop's `key=value` text (see FileStore), kept in the
// page's localStorage under one item.
//
// At start the item's text becomes the store's file in the in-memory file system, and the
// desktop's store reads it with the same rules (a bad line is ignored and logged). Every
// flush writes that file and copies its text back into the item. Where the browser refuses
// storage (private modes, storage turned off, a full quota), the page says once that progress
// will not be kept, the failure is logged once, and the game goes on with its values in
// memory.

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/KeyValueStore.h"

namespace engine {

class FileStore;

class WebStore : public KeyValueStore {
public:
    using LogLine = std::function<void(const std::string& line)>;

    // The localStorage item that holds the store.
    static constexpr const char* kItem = "sleuth.store";

    explicit WebStore(LogLine log);
    ~WebStore() override;

    void setInteger(const std::string& key, int value) override;
    int getInteger(const std::string& key) override;
    void flush() override;

private:
    LogLine log_;
    std::unique_ptr<FileStore> file_;
    bool storageRefused_ = false;  // at start: the store lives in memory only
    bool writeFailureReported_ = false;
};

}  // namespace engine
