/*
 * Each drawing call is stored with its own copy of the vertices and indices, and stays readable
 * after the frame ends until the next beginFrame empties the list.
 */
#include "engine/core/RecordingRenderer.h"

namespace engine {

void RecordingRenderer::beginFrame() {
    drawn.clear();
}

void RecordingRenderer::endFrame() {
    ++frames;
}

void RecordingRenderer::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                      std::span<const int> indices, BlendMode blend) {
    Triangles triangles{texture,
                        blend,
                        {vertices.begin(), vertices.end()},
                        {indices.begin(), indices.end()},
                        std::nullopt};
    // Copied by value, because the pointer leads into the clip stack, which later pushes and pops
    // change.
    if (const Rect* clip = getClipRect()) {
        triangles.clip = *clip;
    }
    drawn.push_back(std::move(triangles));
}

} // namespace engine
