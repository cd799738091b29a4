#pragma once

#include <vector>

namespace engine {

class RefCounted;

// Holds references handed over by `autorelease` until `drain`, which the director calls at
// the end of every frame. The current pool is the one made last that still exists: the
// director's.
class AutoreleasePool {
public:
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    static AutoreleasePool& current();

    void add(RefCounted* object);
    // Releases every held reference, also those added while draining.
    void drain();
    bool contains(const RefCounted* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<RefCounted*> objects_;
    AutoreleasePool* previous_;
};

}  // namespace engine
