#pragma once

#include "engine/media/widgets/Widget.h"

class Window;

// Whoever opens a window hears every touch phase of every button on it, with the button's
// index (its tag): one handler serves all the windows of a screen.
class WindowDelegate {
public:
    virtual ~WindowDelegate() = default;

    virtual void windowButtonClicked(Window* window, int index, engine::TouchPhase kind);
};
