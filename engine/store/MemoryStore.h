#pragma once

#include <map>
#include <string>

#include "engine/platform/KeyValueStore.h"

namespace engine {

// A store that lives as long as the process: for tests, and headless runs without a file.
class MemoryStore : public KeyValueStore {
public:
    void setInteger(const std::string& key, int value) override { values_[key] = value; }
    int getInteger(const std::string& key) override {
        const auto found = values_.find(key);
        return found == values_.end() ? 0 : found->second;
    }
    void flush() override {}

    const std::map<std::string, int>& values() const { return values_; }

private:
    std::map<std::string, int> values_;
};

}  // namespace engine
