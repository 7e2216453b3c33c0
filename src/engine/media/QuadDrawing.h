#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Renderer.h"
#include "engine/core/Transform.h"

namespace engine {

// A part of a texture, in fractions of its size from its top-left corner.
struct TextureArea {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
};

// Sends one rectangle of node space, mapped by the node's world transform, as two triangles:
// the texture area stretched over it, every corner in the colour given.
void drawQuad(Renderer& renderer, const Texture* texture, const Transform& world, const Rect& area,
              const TextureArea& textureArea, Color4B color, BlendMode blend);

} // namespace engine
