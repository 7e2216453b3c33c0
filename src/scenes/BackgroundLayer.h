#pragma once

#include "engine/core/Color.h"
#include "engine/media/nodes/ColorLayer.h"

// The slowly moving backdrop behind every screen: dark blue under a vignette, a large turning
// light, and 24 glowing circles that drift into place, turn and pulse.
class BackgroundLayer : public engine::ColorLayer {
public:
    static BackgroundLayer* create();
    bool init() override;

    // Tints the backdrop to the colour over the duration, unless it already is or is becoming
    // that colour: asking every frame does not restart the tint.
    void changeColor(const engine::Color3B& target, float duration);

    const engine::Color3B& getRequestedColor() const { return color; }

private:
    void addCircle(const char* frame, int width, int height);

    engine::Color3B color{0, 0, 30};
};
