#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>

namespace engine {

class Node;
class Touch;

// A receiver of input, registered with the event dispatcher for an owner node. It hears
// events only while its owner is part of the running scene and not paused; the owner's place
// in the drawing order gives its priority (what is drawn on top hears first).
class EventListener : public Ref {
public:
    Node* getOwner() const { return owner; }
    bool isRegistered() const { return owner != nullptr; }
    void setEnabled(bool on) { enabled = on; }
    bool isEnabled() const { return enabled; }

private:
    friend class EventDispatcher;

    Node* owner = nullptr;
    std::uint64_t registrationOrder = 0;
    bool enabled = true;
};

// Follows single touches. onTouchBegan answers whether the listener claims the touch; the
// touch's later moves, its end or its cancellation go only to the listeners that claimed it.
// A claiming listener that swallows touches keeps the touch from the listeners below it.
class TouchListener : public EventListener {
public:
    static TouchListener* create();
    bool init() { return true; }

    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;

    void setSwallowTouches(bool on) { swallowTouches = on; }
    bool isSwallowTouches() const { return swallowTouches; }

private:
    bool swallowTouches = false;
};

enum class KeyCode {
    Back, // Escape, Backspace or the platform's back button
};

// Hears key presses and releases; every key listener of the running scene hears each key.
class KeyListener : public EventListener {
public:
    static KeyListener* create();
    bool init() { return true; }

    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
};

} // namespace engine
