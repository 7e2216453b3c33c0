#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

class Window;
class WindowBackground;
class WindowDelegate;

// How every screen opens and closes its windows over its one dimming background.

// Puts the window on the owner at z-order 10000 at the position (the screen centre, or (0, 0)
// of a window that opens another), makes the delegate hear its buttons, dims the background
// and scales the window in from nothing over 0.2 s.
void openWindow(engine::Node& owner, Window& window, WindowBackground& background,
                WindowDelegate* delegate, engine::Vec2 position);

// Lifts the dimming (when no other window holds it) and takes the window off its owner, which
// destroys it.
void closeWindow(Window& window, WindowBackground& background);

// Closes the window when it is open, and forgets it.
template <class SomeWindow>
void closeOpenWindow(SomeWindow*& window, WindowBackground& background) {
    if (window != nullptr) {
        closeWindow(*window, background);
        window = nullptr;
    }
}

// Where a screen opens its windows: the middle of the visible screen.
engine::Vec2 screenCentre();
