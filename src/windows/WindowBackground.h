#pragma once

#include "engine/media/nodes/Sprite.h"

// The dimming behind a screen's open windows: it fades in when the first window opens, out
// when the last one closes, and takes every touch that the windows above it leave while it
// is shown.
class WindowBackground : public engine::Sprite {
public:
    static WindowBackground* create();
    bool init() override;

    void show();
    void hide();

    // How many open windows asked for the dimming.
    int getShowCount() const { return showCount; }

private:
    int showCount = 0;
};
