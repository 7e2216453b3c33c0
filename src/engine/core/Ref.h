#pragma once

#include <utility>

namespace engine {

// Engine objects are shared through counted references. A new object holds one reference that
// belongs to whoever made it; autorelease() hands that reference to the frame's pool, which gives
// it up when the frame ends, so an object that nobody retained by then goes away.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++referenceCount; }
    // Gives up one reference; giving up the last one deletes the object.
    void release();
    // Hands one reference to the autorelease pool, which releases it when it is next drained.
    Ref* autorelease();
    unsigned getReferenceCount() const { return referenceCount; }

protected:
    Ref() = default;

private:
    unsigned referenceCount = 1;
};

// The usual way to make an engine object: construct it, run its init() with the given arguments
// and hand it to the autorelease pool. Null, with the object deleted, when init() fails.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Hands a newly made object to the autorelease pool and returns it.
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

} // namespace engine
