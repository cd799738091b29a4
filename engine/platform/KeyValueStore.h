#pragma once

#include <string>

namespace engine {

// The persistent store of integers by key. Writes may be buffered until `flush`.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual void setInteger(const std::string& key, int value) = 0;
    // 0 when the key is absent or cannot be read.
    virtual int getInteger(const std::string& key) = 0;
    virtual void flush() = 0;
};

}  // namespace engine
