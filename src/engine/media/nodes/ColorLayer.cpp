/*
 * Fills a layer's rectangle with one colour. The init overloads build on each other, from size to
 * colour to the base layer, and draw sends the content size as one untextured quad.
 */
#include "engine/media/nodes/ColorLayer.h"

#include "engine/media/QuadDrawing.h"

namespace engine {

ColorLayer* ColorLayer::create(const Color4B& color) {
    return engine::create<ColorLayer>(color);
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height) {
    return engine::create<ColorLayer>(color, width, height);
}

bool ColorLayer::init() {
    // Without a colour the layer starts fully transparent.
    return init(Color4B(0, 0, 0, 0));
}

bool ColorLayer::init(const Color4B& color) {
    if (!Layer::init()) {
        return false;
    }
    setColor(color.rgb());
    setOpacity(color.a);
    return true;
}

bool ColorLayer::init(const Color4B& color, float width, float height) {
    if (!init(color)) {
        return false;
    }
    // Comes after the shorter init so that this size replaces the one left by it.
    setContentSize({width, height});
    return true;
}

void ColorLayer::draw(Renderer& renderer, const Transform& world, const Color4B& displayed) {
    drawQuad(renderer, nullptr, world, Rect(Vec2(), getContentSize()), {}, displayed,
             BlendMode::Normal);
}

} // namespace engine
