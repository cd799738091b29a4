/*
 * Links live pools into a stack through `previous_`, with `add` storing a reference that `drain`
 * later releases.
 */
#include "engine/base/AutoreleasePool.h"

#include <algorithm>
#include <cassert>

#include "engine/base/RefCounted.h"

namespace engine {

namespace {
AutoreleasePool* currentPool = nullptr;
}

AutoreleasePool::AutoreleasePool() : previous_(currentPool) { currentPool = this; }

AutoreleasePool::~AutoreleasePool() {
    // Draining comes before the pointer is restored, so a destructor that autoreleases still finds
    // this pool if it is current.
    drain();
    if (currentPool == this) currentPool = previous_;
}

AutoreleasePool& AutoreleasePool::current() {
    assert(currentPool && "objects are handed over while a director (and its pool) exists");
    return *currentPool;
}

void AutoreleasePool::add(RefCounted* object) { objects_.push_back(object); }

void AutoreleasePool::drain() {
    while (!objects_.empty()) {
        // Releasing can run destructors that add to `objects_`; the swap keeps this iteration
        // valid, and the outer loop picks up the additions.
        std::vector<RefCounted*> batch;
        batch.swap(objects_);
        for (RefCounted* object : batch) object->release();
    }
}

bool AutoreleasePool::contains(const RefCounted* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
