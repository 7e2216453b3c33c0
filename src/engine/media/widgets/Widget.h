#pragma once

#include "engine/core/Node.h"

namespace engine {

// The four phases of a touch on a widget, as reported to its handlers.
enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

// A node that can be touched. A disabled widget, or one that does not take touches, is passed
// over, and so is everything a disabled widget holds. On its own a widget is a plain panel:
// a container that a scrolling list treats as one selectable entry.
class Widget : public Node {
public:
    static Widget* create();

    virtual void setEnabled(bool on) { enabled = on; }
    bool isEnabled() const { return enabled; }
    void setTouchEnabled(bool on) { touchEnabled = on; }
    bool isTouchEnabled() const { return touchEnabled; }

    // Whether a touch may reach it now: running, shown and enabled, and so is every node
    // holding it.
    bool canBeTouched() const;
    // Whether the world point falls on its content rectangle, and inside every scrolling list
    // that holds it (what a list scrolls out of view cannot be touched).
    bool isWorldPointOnIt(Vec2 worldPoint) const;
    // Whether the world point falls on its own content rectangle; never while it is scaled to
    // nothing (a window starting its scale-in).
    bool isWorldPointInContent(Vec2 worldPoint) const;

private:
    bool enabled = true;
    bool touchEnabled = true;
};

} // namespace engine
