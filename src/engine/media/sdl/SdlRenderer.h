#pragma once

#include "engine/core/Renderer.h"

#include <SDL.h>
#include <vector>

namespace engine {

struct SdlDeviceLife;

// Draws triangles with SDL_RenderGeometry. Consecutive triangles of one texture and blend mode
// go to SDL in one call. SDL's software renderer draws axis-aligned quads as rectangles cut to
// whole pixels, which opens seams between quads that meet at a fraction of a pixel (the slices
// of a stretched nine-slice picture): for it every corner is put on a whole pixel.
class SdlRenderer : public Renderer {
public:
    SdlRenderer(SDL_Renderer* renderer, const SdlDeviceLife* life);

    // Where design units land: the area spans the output of the given pixel size.
    void setMapping(Size designArea, int pixelWidth, int pixelHeight);

    void beginFrame() override;
    void endFrame() override;
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices, BlendMode blend) override;

protected:
    void applyClipRect(const Rect* rect) override;

private:
    void flush();

    SDL_Renderer* renderer;
    const SdlDeviceLife* life;
    float pixelsPerUnitX = 1;
    float pixelsPerUnitY = 1;
    float pixelHeight = 0;
    bool snapToPixels = false;
    SDL_Texture* batchTexture = nullptr;
    BlendMode batchBlend = BlendMode::Normal;
    std::vector<SDL_Vertex> batchVertices;
    std::vector<int> batchIndices;
};

} // namespace engine
