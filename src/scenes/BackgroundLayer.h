#pragma once

#include "engine/core/Color.h"
#include "engine/media/DrawingCache.h"
#include "engine/media/nodes/ColorLayer.h"

// The slowly moving backdrop behind every screen: dark blue under a vignette, a large turning
// light, and 24 glowing circles that drift into place, turn and pulse. It moves a few units a
// second and is soft all over, so it is drawn at half the screen's resolution, a sixth of the
// next picture each frame (half of it every third frame where each drawing into a picture
// costs the renderer a pass), and the screen shows a new picture ten times a second: a
// fraction of the cost of drawing its full-screen layers every frame, and no difference the
// eye can tell.
class BackgroundLayer : public engine::ColorLayer {
public:
    static BackgroundLayer* create();
    bool init() override;

    // Tints the backdrop to the colour over the duration, unless it already is or is becoming
    // that colour: asking every frame does not restart the tint.
    void changeColor(const engine::Color3B& target, float duration);

    const engine::Color3B& getRequestedColor() const { return color; }

    void visit(engine::Renderer& renderer, const engine::Transform& parentWorld,
               const engine::Color4B& inherited) override;

private:
    void addCircle(const char* frame, int width, int height);

    engine::DrawingCache cache{0.5f, 6, 2};
    engine::Color3B color{0, 0, 30};
};
