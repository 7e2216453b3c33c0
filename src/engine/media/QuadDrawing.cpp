/*
 * Sends a rectangle to the renderer as four transformed corners and six indices.
 */
#include "engine/media/QuadDrawing.h"

#include <array>

namespace engine {

void drawQuad(Renderer& renderer, const Texture* texture, const Transform& world, const Rect& area,
              const TextureArea& textureArea, Color4B color, BlendMode blend) {
    // Node space has y upwards while texture fractions run downwards, so maxY is paired with the
    // texture's top.
    const std::array<Vertex, 4> corners{{
        {world.apply({area.getMinX(), area.getMaxY()}), color, {textureArea.left, textureArea.top}},
        {world.apply({area.getMaxX(), area.getMaxY()}),
         color,
         {textureArea.right, textureArea.top}},
        {world.apply({area.getMaxX(), area.getMinY()}),
         color,
         {textureArea.right, textureArea.bottom}},
        {world.apply({area.getMinX(), area.getMinY()}),
         color,
         {textureArea.left, textureArea.bottom}},
    }};
    // Both triangles share the diagonal from corner 0 to corner 2, so these indices depend on the
    // corner order above.
    static constexpr std::array<int, 6> twoTriangles{0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(texture, corners, twoTriangles, blend);
}

} // namespace engine
