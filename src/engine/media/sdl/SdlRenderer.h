#pragma once

#include "engine/core/Renderer.h"

#include <SDL.h>
#include <memory>
#include <vector>

namespace engine {

struct SdlDeviceLife;

// Draws triangles with SDL_RenderGeometry. Consecutive triangles of one texture and blend mode
// go to SDL in one call; triangles that cannot change a pixel (wholly transparent, or wholly
// outside the output) are left out.
//
// SDL's software renderer needs two allowances. It draws axis-aligned quads as rectangles cut
// to whole pixels, which opens seams between quads that meet at a fraction of a pixel (the
// slices of a stretched nine-slice picture): for it every corner is put on a whole pixel. And
// it finds a textured triangle's texels with a product of the triangle's area and the texel
// position that overflows 32 bits for a triangle much larger than the screen (a light scaled
// eight times), which paints stripes of texels from elsewhere in the sheet: for it such
// triangles are cut into four at the middles of their sides until they are small enough.
class SdlRenderer : public Renderer {
public:
    SdlRenderer(SDL_Renderer* renderer, std::shared_ptr<SdlDeviceLife> life);

    // Where design units land: the area spans the output of the given pixel size.
    void setMapping(Size designArea, int pixelWidth, int pixelHeight);

    void beginFrame() override;
    void endFrame() override;
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices, BlendMode blend) override;
    RefPtr<Texture> createTarget(int pixelWidth, int pixelHeight) override;
    Size getPixelSize() const override;

protected:
    void applyClipRect(const Rect* rect) override;
    bool startTarget(const Texture& target) override;
    void finishTarget() override;

private:
    struct Mapping {
        Size designArea;
        int pixelWidth = 0;
        int pixelHeight = 0;
    };
    // What a target was begun over: the SDL target and the mapping in force.
    struct CoveredOutput {
        SDL_Texture* target = nullptr;
        Mapping mapping;
    };

    void addTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                     float largestTextureSide);
    void addVertex(const SDL_Vertex& vertex);
    bool isOutsideOutput(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) const;
    void flush();

    SDL_Renderer* renderer;
    std::shared_ptr<SdlDeviceLife> life;
    Mapping mapping;
    float pixelsPerUnitX = 1;
    float pixelsPerUnitY = 1;
    bool snapToPixels = false;
    // The output's own format, so that a target is copied out without a conversion.
    Uint32 targetFormat = SDL_PIXELFORMAT_RGBA32;
    std::vector<CoveredOutput> coveredOutputs;
    SDL_Texture* batchTexture = nullptr;
    BlendMode batchBlend = BlendMode::Normal;
    std::vector<SDL_Vertex> batchVertices;
    std::vector<int> batchIndices;
    std::vector<SDL_Vertex> mapped;
};

} // namespace engine
