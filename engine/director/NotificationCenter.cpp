/*
 * Calls observers by name in the order they were added, while letting callbacks add, remove or
 * post.
 */
#include "engine/director/NotificationCenter.h"

#include <algorithm>

#include "engine/platform/Platform.h"

namespace engine {

void NotificationCenter::addObserver(const void* owner, const std::string& name, std::function<void()> callback) {
    observers_.push_back({owner, name, std::move(callback), false});
}

void NotificationCenter::removeObserver(const void* owner) {
    for (Observer& observer : observers_) {
        // Only marked, since erasing here would shift the indices of a post in progress.
        if (observer.owner == owner) observer.removed = true;
    }
}

void NotificationCenter::post(const std::string& name) {
    platform_.engineEvent({EngineEvent::Kind::Notification, name, {}});
    // Observers added by a callback lie past this count, so this post skips them.
    const std::size_t count = observers_.size();
    ++posting_;
    for (std::size_t i = 0; i < count; ++i) {
        if (observers_[i].removed || observers_[i].name != name) continue;
        // The copy keeps the running function alive if the callback adds an observer and the
        // vector reallocates.
        const std::function<void()> callback = observers_[i].callback;
        callback();
    }
    // Nested posts leave erasing to the outermost one.
    if (--posting_ > 0) return;
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(), [](const Observer& o) { return o.removed; }),
                     observers_.end());
}

}  // namespace engine
