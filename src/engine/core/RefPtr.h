/*
 * Ties a counted reference to a scope: taking a raw pointer retains it, destruction releases it,
 * and a move passes the reference along without touching the count.
 */
#pragma once

#include <utility>

namespace engine {

// Holds one counted reference to an engine object for as long as it points at it.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    // Adds a reference of its own: a new object goes from 1 to 2, and its maker still has to give
    // up the first.
    RefPtr(T* object) : object(object) {
        if (object != nullptr) {
            object->retain();
        }
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object) {}
    RefPtr(RefPtr&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    // The parameter already owns its reference, so after the swap it releases the old one on its
    // way out, and self-assignment cannot drop the last reference.
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object, other.object);
        return *this;
    }
    ~RefPtr() {
        if (object != nullptr) {
            object->release();
        }
    }

    void reset(T* replacement = nullptr) { *this = RefPtr(replacement); }
    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    explicit operator bool() const { return object != nullptr; }
    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.object == b.object; }

private:
    T* object = nullptr;
};

} // namespace engine
