#pragma once

// Intrusive reference counting for engine objects.
//
// An object starts with one reference, owned by whoever made it. `autorelease` hands that
// reference to the director's pool, which gives it back at the end of the frame: an object
// that nobody retained by then is freed between frames, never inside a running callback.

namespace engine {

class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    void retain() { ++references_; }
    // Frees the object when the last reference goes.
    void release();
    // Gives one reference to the current frame's pool; returns this for chaining.
    RefCounted* autorelease();
    int referenceCount() const { return references_; }

private:
    int references_ = 1;
};

}  // namespace engine
