#include "engine/media/sdl/SdlRenderer.h"

#include "engine/media/sdl/SdlTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

SDL_BlendMode sdlBlendOf(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const SdlDeviceLife* life)
    : renderer(renderer), life(life) {
    SDL_RendererInfo info;
    snapToPixels =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlRenderer::setMapping(Size designArea, int pixelWidth, int pixelHeight) {
    flush();
    pixelsPerUnitX = designArea.width > 0 ? static_cast<float>(pixelWidth) / designArea.width : 1;
    pixelsPerUnitY =
        designArea.height > 0 ? static_cast<float>(pixelHeight) / designArea.height : 1;
    this->pixelHeight = static_cast<float>(pixelHeight);
}

void SdlRenderer::beginFrame() {
    batchVertices.clear();
    batchIndices.clear();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

void SdlRenderer::endFrame() {
    flush();
}

void SdlRenderer::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                std::span<const int> indices, BlendMode blend) {
    if (const Rect* clip = getClipRect();
        clip != nullptr && (clip->size.width <= 0 || clip->size.height <= 0)) {
        return;
    }
    SDL_Texture* handle = nullptr;
    if (texture != nullptr) {
        const auto* sdlTexture = dynamic_cast<const SdlTexture*>(texture);
        if (sdlTexture == nullptr || sdlTexture->getDeviceLife() != life) {
            return; // a texture of another device cannot be drawn here
        }
        handle = sdlTexture->getHandle();
    }
    if (handle != batchTexture || blend != batchBlend) {
        flush();
        batchTexture = handle;
        batchBlend = blend;
    }
    const int base = static_cast<int>(batchVertices.size());
    const int count = static_cast<int>(vertices.size());
    for (const Vertex& vertex : vertices) {
        SDL_Vertex& out = batchVertices.emplace_back();
        out.position.x = vertex.position.x * pixelsPerUnitX;
        out.position.y = pixelHeight - vertex.position.y * pixelsPerUnitY;
        if (snapToPixels) {
            out.position.x = std::round(out.position.x);
            out.position.y = std::round(out.position.y);
        }
        out.color = {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a};
        // SDL refuses the whole batch for one coordinate outside the texture, and rounding
        // can put the end of a ring's sweep a hair outside a picture at the texture's edge.
        out.tex_coord.x = std::clamp(vertex.texCoord.x, 0.0f, 1.0f);
        out.tex_coord.y = std::clamp(vertex.texCoord.y, 0.0f, 1.0f);
    }
    if (indices.empty()) {
        for (int i = 0; i + 2 < count; i += 3) {
            batchIndices.insert(batchIndices.end(), {base + i, base + i + 1, base + i + 2});
        }
        return;
    }
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i];
        const int b = indices[i + 1];
        const int c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            continue;
        }
        batchIndices.insert(batchIndices.end(), {base + a, base + b, base + c});
    }
}

void SdlRenderer::applyClipRect(const Rect* rect) {
    flush();
    if (rect == nullptr) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const float left = std::floor(rect->getMinX() * pixelsPerUnitX);
    const float right = std::ceil(rect->getMaxX() * pixelsPerUnitX);
    const float top = std::floor(pixelHeight - rect->getMaxY() * pixelsPerUnitY);
    const float bottom = std::ceil(pixelHeight - rect->getMinY() * pixelsPerUnitY);
    const SDL_Rect pixels{static_cast<int>(left), static_cast<int>(top),
                          static_cast<int>(std::max(0.0f, right - left)),
                          static_cast<int>(std::max(0.0f, bottom - top))};
    SDL_RenderSetClipRect(renderer, &pixels);
}

void SdlRenderer::flush() {
    if (batchIndices.empty()) {
        batchVertices.clear();
        return;
    }
    if (batchTexture != nullptr) {
        SDL_SetTextureBlendMode(batchTexture, sdlBlendOf(batchBlend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer, sdlBlendOf(batchBlend));
    }
    SDL_RenderGeometry(renderer, batchTexture, batchVertices.data(),
                       static_cast<int>(batchVertices.size()), batchIndices.data(),
                       static_cast<int>(batchIndices.size()));
    batchVertices.clear();
    batchIndices.clear();
}

} // namespace engine
