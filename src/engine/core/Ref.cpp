/*
 * Gives up a reference in one of two ways: at once, deleting the object at zero, or later through
 * the shared pool.
 */
#include "engine/core/Ref.h"

#include "engine/core/AutoreleasePool.h"

#include <cassert>

namespace engine {

void Ref::release() {
    assert(referenceCount > 0);
    if (--referenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().add(this);
    return this;
}

} // namespace engine
