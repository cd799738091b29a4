/*
 * Deletes an object on its last release; `autorelease` leaves the count unchanged until the pool
 * drains.
 */
#include "engine/base/RefCounted.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine {

void RefCounted::release() {
    assert(references_ > 0);
    if (--references_ == 0) delete this;
}

RefCounted* RefCounted::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

}  // namespace engine
