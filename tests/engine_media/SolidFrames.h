/*
 * Makes a texture of one colour on the current render device, wraps a frame around the whole of it
 * and enters that in the shared frame cache, so tests can use named pictures without image files.
 */
#pragma once

#include "engine/media/RenderDevice.h"
#include "engine/media/SpriteFrameCache.h"

#include <string>
#include <vector>

// Registers a frame of one colour under the name, on the current render device.
inline engine::SpriteFrame* addSolidFrame(const std::string& name, int width, int height,
                                          engine::Color4B color) {
    // Widening the width first keeps the product out of int arithmetic.
    const std::vector<engine::Color4B> pixels(static_cast<std::size_t>(width) * height, color);
    const engine::RefPtr<engine::Texture> texture =
        engine::RenderDevice::getCurrent().createTexture(width, height, pixels);
    engine::SpriteFrame* frame = engine::SpriteFrame::create(
        texture.get(), engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
    engine::SpriteFrameCache::getInstance().addSpriteFrame(frame, name);
    return frame;
}
