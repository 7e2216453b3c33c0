#pragma once

#include "engine/core/Layer.h"

namespace engine {

// A rectangle filled with the node's colour and opacity; as large as the visible area unless
// given a size.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);
    bool init() override;
    bool init(const Color4B& color);
    bool init(const Color4B& color, float width, float height);

    void draw(Renderer& renderer, const Transform& world, const Color4B& displayed) override;
};

} // namespace engine
