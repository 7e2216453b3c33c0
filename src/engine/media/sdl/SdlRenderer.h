#pragma once

#include "engine/core/Renderer.h"

#include <SDL.h>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

struct SdlDeviceLife;
class SdlTexture;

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
//
// What a frame sends to the output is kept until the frame ends and drawn only when it differs
// from what the output shows: the same triangles in the same order, from the same pictures
// with the same pixels, make the same picture, so a still screen costs no drawing and no
// present. Pictures drawn into targets are drawn as they come.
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
    // All but SDL's software renderer, which draws pixel by pixel on the calling thread.
    bool drawsTargetsInPasses() const override { return !snapToPixels; }

    // Whether the frame that ended drew nothing: the output already shows its picture.
    bool isFrameUnchanged() const { return frameUnchanged; }
    // Draws the next frame whatever the output showed: it lost its picture (a window uncovered
    // or resized), or was drawn by something else.
    void forgetShownFrame() { outputShowsFrame = false; }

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
    // Triangles of one texture and blend mode under one clip, sent to the output.
    struct OutputBatch {
        SDL_Texture* texture = nullptr; // for drawing in the frame that sent it
        std::uint64_t textureSerial = 0;
        std::uint64_t textureDrawings = 0;
        BlendMode blend = BlendMode::Normal;
        std::optional<SDL_Rect> clip;
        int vertexCount = 0;
        int indexCount = 0;

        bool isSameDrawingAs(const OutputBatch& other) const;
    };
    struct OutputFrame {
        std::vector<OutputBatch> batches;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;

        // The same triangles from the same pictures, each corner so near its place and colour
        // in the other frame that the eye cannot tell the two pictures apart.
        bool looksLike(const OutputFrame& other) const;
        void clear();
    };

    void addTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                     float largestTextureSide);
    void addVertex(const SDL_Vertex& vertex);
    bool isOutsideOutput(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) const;
    void flush();
    void drawBatch(SDL_Texture* texture, BlendMode blend, const std::optional<SDL_Rect>& batchClip,
                   const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    void drawOutput(const OutputFrame& frame);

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
    const SdlTexture* batchPicture = nullptr;
    BlendMode batchBlend = BlendMode::Normal;
    // The clip in force, in the pixels of what is drawn into now.
    std::optional<SDL_Rect> pixelClip;
    // Between beginFrame and endFrame the output's triangles are kept in `frame`, unless a
    // target was begun after some had been sent: then the frame is drawn as it comes.
    bool keepingFrame = false;
    bool frameUnchanged = false;
    bool outputShowsFrame = false;
    OutputFrame frame;
    OutputFrame shownFrame;
    std::vector<SDL_Vertex> batchVertices;
    std::vector<int> batchIndices;
    std::vector<SDL_Vertex> mapped;
};

} // namespace engine
