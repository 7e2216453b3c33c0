/*
 * Collects pending releases in a list and works them off in drain(). An object added twice is
 * released twice.
 */
#include "engine/core/AutoreleasePool.h"

#include "engine/core/Ref.h"

#include <algorithm>

namespace engine {

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) {
    objects.push_back(object);
}

void AutoreleasePool::drain() {
    while (!objects.empty()) {
        std::vector<Ref*> draining;
        // The batch is moved out first because a release may lead to add(), and growing the list
        // being walked would invalidate the loop; the outer loop takes the newcomers.
        draining.swap(objects);
        for (Ref* object : draining) {
            object->release();
        }
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

} // namespace engine
