#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Platform;

// Named notifications without payload. Observers are called in the order they were added;
// one may add or remove observers while being called.
class NotificationCenter {
public:
    explicit NotificationCenter(Platform& platform) : platform_(platform) {}

    void addObserver(const void* owner, const std::string& name, std::function<void()> callback);
    // Removes every observer `owner` added.
    void removeObserver(const void* owner);
    void post(const std::string& name);

private:
    struct Observer {
        const void* owner;
        std::string name;
        std::function<void()> callback;
        bool removed;
    };

    Platform& platform_;
    std::vector<Observer> observers_;
    int posting_ = 0;  // depth of nested posts; removed observers are swept at depth 0
};

}  // namespace engine
