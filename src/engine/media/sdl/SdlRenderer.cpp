/*
 * Collects triangles in pixel coordinates and hands them to SDL in batches. drawTriangles maps
 * corners, drops or cuts triangles and appends to the current batch; a change of texture, blend,
 * clip, mapping or target calls flush, which either keeps the batch in the frame or, inside a
 * target or once keeping has stopped, draws it at once. endFrame compares the kept frame with the
 * one last drawn and replays it only if they differ. beginFrame must come before a frame's
 * triangles and endFrame after them, and each successful startTarget needs one finishTarget.
 */
#include "engine/media/sdl/SdlRenderer.h"

#include "engine/media/sdl/SdlTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

SDL_BlendMode sdlBlendOf(BlendMode blend) {
    switch (blend) {
    case BlendMode::Additive:
        return SDL_BLENDMODE_ADD;
    case BlendMode::Opaque:
        return SDL_BLENDMODE_NONE;
    case BlendMode::Normal:
        break;
    }
    return SDL_BLENDMODE_BLEND;
}

// The software renderer multiplies a texel's position by the triangle's doubled area counted in
// half pixels (four times the doubled area in pixels) in 32 bits; this keeps a tenth spare.
constexpr float largestAreaTimesTexels = 0.9f * static_cast<float>(1u << 29);

// Absolute cross product of two sides, so the winding does not matter: corners (0,0), (4,0) and
// (0,3) give 12, twice the area of 6.
float doubledArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                    (b.position.y - a.position.y) * (c.position.x - a.position.x));
}

// The sum is computed as int, so it cannot overflow, and halves round up: 10 and 13 give 12. The
// order of the two makes no difference, so triangles that share a side get the same middle.
Uint8 middleOf(Uint8 a, Uint8 b) {
    return static_cast<Uint8>((a + b + 1) / 2);
}

SDL_Vertex middleOf(const SDL_Vertex& a, const SDL_Vertex& b) {
    SDL_Vertex middle;
    middle.position = {(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2};
    middle.color = {middleOf(a.color.r, b.color.r), middleOf(a.color.g, b.color.g),
                    middleOf(a.color.b, b.color.b), middleOf(a.color.a, b.color.a)};
    middle.tex_coord = {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2};
    return middle;
}

bool isSameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    return a.has_value() == b.has_value() && (!a || SDL_RectEquals(&*a, &*b));
}

// How far a corner may stand from where the picture on show has it, in pixels, and how far its
// colour channels may be from its colour there, for the eye to tell no difference: a slow
// motion or fade is drawn again once it has gone that far.
constexpr float unseenShift = 0.5f;
constexpr int unseenShade = 1;

bool cornerLooksLike(const SDL_Vertex& a, const SDL_Vertex& b) {
    const auto near = [](Uint8 x, Uint8 y) { return std::abs(x - y) <= unseenShade; };
    // A corner takes the same texel or it does not: a shift in the texture could move the
    // picture far across a large triangle.
    return std::abs(a.position.x - b.position.x) <= unseenShift &&
           std::abs(a.position.y - b.position.y) <= unseenShift && a.tex_coord.x == b.tex_coord.x &&
           a.tex_coord.y == b.tex_coord.y && near(a.color.r, b.color.r) &&
           near(a.color.g, b.color.g) && near(a.color.b, b.color.b) && near(a.color.a, b.color.a);
}

} // namespace

// The texture is told by serial, not by pointer, because the address of a destroyed texture can be
// used again; the drawing count catches a target whose pixels were redrawn in between. Batches
// without a texture have 0 for both.
bool SdlRenderer::OutputBatch::isSameDrawingAs(const OutputBatch& other) const {
    return textureSerial == other.textureSerial && textureDrawings == other.textureDrawings &&
           blend == other.blend && isSameClip(clip, other.clip) &&
           vertexCount == other.vertexCount && indexCount == other.indexCount;
}

// Sizes are compared before the walks, since std::equal in this form reads as many elements from
// the other frame as this one has.
bool SdlRenderer::OutputFrame::looksLike(const OutputFrame& other) const {
    if (batches.size() != other.batches.size() || vertices.size() != other.vertices.size() ||
        indices != other.indices ||
        !std::equal(
            batches.begin(), batches.end(), other.batches.begin(),
            [](const OutputBatch& a, const OutputBatch& b) { return a.isSameDrawingAs(b); })) {
        return false;
    }
    return std::equal(
        vertices.begin(), vertices.end(), other.vertices.begin(),
        [](const SDL_Vertex& a, const SDL_Vertex& b) { return cornerLooksLike(a, b); });
}

void SdlRenderer::OutputFrame::clear() {
    batches.clear();
    vertices.clear();
    indices.clear();
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::shared_ptr<SdlDeviceLife> life)
    : renderer(renderer), life(std::move(life)) {
    SDL_RendererInfo info;
    snapToPixels =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (SDL_Window* window = SDL_RenderGetWindow(renderer)) {
        targetFormat = SDL_GetWindowPixelFormat(window);
    }
}

// Waiting triangles are already in the old mapping's pixels, so they go out first. An empty design
// side gets scale 1 instead of a division by zero.
void SdlRenderer::setMapping(Size designArea, int pixelWidth, int pixelHeight) {
    flush();
    mapping = {designArea, pixelWidth, pixelHeight};
    pixelsPerUnitX = designArea.width > 0 ? static_cast<float>(pixelWidth) / designArea.width : 1;
    pixelsPerUnitY =
        designArea.height > 0 ? static_cast<float>(pixelHeight) / designArea.height : 1;
}

Size SdlRenderer::getPixelSize() const {
    return {static_cast<float>(mapping.pixelWidth), static_cast<float>(mapping.pixelHeight)};
}

// Triangles still waiting from before the frame are dropped, not drawn. shownFrame and
// outputShowsFrame stay, as endFrame compares against them.
void SdlRenderer::beginFrame() {
    batchVertices.clear();
    batchIndices.clear();
    frame.clear();
    keepingFrame = true;
    frameUnchanged = false;
}

void SdlRenderer::endFrame() {
    // The flush comes while keepingFrame is still set, so that the last batch joins the frame
    // before it is compared.
    flush();
    if (!keepingFrame) {
        return; // drawn as it came
    }
    keepingFrame = false;
    // The comparison is with the frame last drawn, not the last one ended, so small steps add up:
    // where corners are not snapped, one moving 0.2 pixels a frame is skipped at 0.2 and 0.4 and
    // drawn at 0.6.
    if (outputShowsFrame && frame.looksLike(shownFrame)) {
        frameUnchanged = true;
        return;
    }
    drawOutput(frame);
    std::swap(frame, shownFrame);
    outputShowsFrame = true;
}

// Replays the batches in order over black. Each batch's indices count from its own first vertex,
// so running offsets into the shared arrays find its part.
void SdlRenderer::drawOutput(const OutputFrame& output) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    int firstVertex = 0;
    int firstIndex = 0;
    for (const OutputBatch& batch : output.batches) {
        drawBatch(batch.texture, batch.blend, batch.clip, output.vertices.data() + firstVertex,
                  batch.vertexCount, output.indices.data() + firstIndex, batch.indexCount);
        firstVertex += batch.vertexCount;
        firstIndex += batch.indexCount;
    }
}

void SdlRenderer::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                std::span<const int> indices, BlendMode blend) {
    if (const Rect* clip = getClipRect();
        clip != nullptr && (clip->size.width <= 0 || clip->size.height <= 0)) {
        return;
    }
    SDL_Texture* handle = nullptr;
    const SdlTexture* picture = nullptr;
    float largestTextureSide = 0;
    if (texture != nullptr) {
        picture = dynamic_cast<const SdlTexture*>(texture);
        if (picture == nullptr || picture->getDeviceLife() != life.get()) {
            return; // a texture of another device cannot be drawn here
        }
        handle = picture->getHandle();
        const Size side = picture->getPixelSize();
        largestTextureSide = std::max(side.width, side.height);
    }
    // One SDL call takes one texture and blend mode. flush reads the batch fields, so it must run
    // before they change.
    if (handle != batchTexture || blend != batchBlend) {
        flush();
        batchTexture = handle;
        batchPicture = picture;
        batchBlend = blend;
    }
    mapped.clear();
    for (const Vertex& vertex : vertices) {
        SDL_Vertex& out = mapped.emplace_back();
        // Design y grows upwards and SDL's downwards: with 1.5 pixels per unit and a height of
        // 1080, y 100 becomes 1080 - 150 = 930.
        out.position.x = vertex.position.x * pixelsPerUnitX;
        out.position.y =
            static_cast<float>(mapping.pixelHeight) - vertex.position.y * pixelsPerUnitY;
        out.color = {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a};
        // SDL refuses the whole batch for one coordinate outside the texture, and rounding
        // can put the end of a ring's sweep a hair outside a picture at the texture's edge.
        out.tex_coord.x = std::clamp(vertex.texCoord.x, 0.0f, 1.0f);
        out.tex_coord.y = std::clamp(vertex.texCoord.y, 0.0f, 1.0f);
    }
    // Corners are sent once and shared by index, which is how the software renderer tells an
    // axis-aligned quad (drawn as a fast rectangle) from two triangles.
    const int base = static_cast<int>(batchVertices.size());
    for (const SDL_Vertex& vertex : mapped) {
        addVertex(vertex);
    }
    const int count = static_cast<int>(mapped.size());
    const auto triangle = [&](int a, int b, int c) {
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            return;
        }
        const SDL_Vertex& first = mapped[static_cast<std::size_t>(a)];
        const SDL_Vertex& second = mapped[static_cast<std::size_t>(b)];
        const SDL_Vertex& third = mapped[static_cast<std::size_t>(c)];
        // The OR is 0 only when all three alphas are 0. Opaque still writes such pixels, so those
        // triangles stay.
        if ((first.color.a | second.color.a | third.color.a) == 0 && blend != BlendMode::Opaque) {
            return;
        }
        if (isOutsideOutput(first, second, third)) {
            return;
        }
        if (snapToPixels && largestTextureSide > 0 &&
            doubledArea(first, second, third) * largestTextureSide > largestAreaTimesTexels) {
            addTriangle(first, second, third, largestTextureSide);
            return;
        }
        // base shifts this call's indices past the corners already waiting: after 4 corners, index
        // 2 becomes 6.
        batchIndices.insert(batchIndices.end(), {base + a, base + b, base + c});
    };
    if (indices.empty()) {
        for (int i = 0; i + 2 < count; i += 3) {
            triangle(i, i + 1, i + 2);
        }
        return;
    }
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        triangle(indices[i], indices[i + 1], indices[i + 2]);
    }
}

// The pieces are tested again at every level, so those off the output are dropped before they are
// cut further. A cut leaves each piece a quarter of the area, which ends the recursion: with a
// texture side of 2048 the limit is a doubled area of about 235,930, so a triangle of 400,000 is
// cut once into four of 100,000.
void SdlRenderer::addTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                              float largestTextureSide) {
    if (isOutsideOutput(a, b, c)) {
        return;
    }
    if (doubledArea(a, b, c) * largestTextureSide > largestAreaTimesTexels) {
        // Both halves of a quad are cut alike, so the corners they share stay shared.
        const SDL_Vertex ab = middleOf(a, b);
        const SDL_Vertex bc = middleOf(b, c);
        const SDL_Vertex ca = middleOf(c, a);
        addTriangle(a, ab, ca, largestTextureSide);
        addTriangle(ab, b, bc, largestTextureSide);
        addTriangle(ca, bc, c, largestTextureSide);
        addTriangle(ab, bc, ca, largestTextureSide);
        return;
    }
    const int base = static_cast<int>(batchVertices.size());
    addVertex(a);
    addVertex(b);
    addVertex(c);
    batchIndices.insert(batchIndices.end(), {base, base + 1, base + 2});
}

void SdlRenderer::addVertex(const SDL_Vertex& vertex) {
    SDL_Vertex& out = batchVertices.emplace_back(vertex);
    if (snapToPixels) {
        out.position.x = std::round(out.position.x);
        out.position.y = std::round(out.position.y);
    }
}

// True when all three corners lie beyond the same edge. A triangle that passes a corner of the
// output diagonally may still be kept, which costs a draw but changes no picture.
bool SdlRenderer::isOutsideOutput(const SDL_Vertex& a, const SDL_Vertex& b,
                                  const SDL_Vertex& c) const {
    const float width = static_cast<float>(mapping.pixelWidth);
    const float height = static_cast<float>(mapping.pixelHeight);
    return std::max({a.position.x, b.position.x, c.position.x}) < 0 ||
           std::min({a.position.x, b.position.x, c.position.x}) > width ||
           std::max({a.position.y, b.position.y, c.position.y}) < 0 ||
           std::min({a.position.y, b.position.y, c.position.y}) > height;
}

RefPtr<Texture> SdlRenderer::createTarget(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        return {};
    }
    SDL_Texture* target = SDL_CreateTexture(renderer, targetFormat, SDL_TEXTUREACCESS_TARGET,
                                            pixelWidth, pixelHeight);
    if (target == nullptr) {
        return {};
    }
    SDL_SetTextureScaleMode(target, SDL_ScaleModeLinear);
    RefPtr<Texture> held(new SdlTexture(target, pixelWidth, pixelHeight, life));
    held->release(); // the new object's own reference now lives in `held`
    return held;
}

bool SdlRenderer::startTarget(const Texture& target) {
    const auto* sdlTexture = dynamic_cast<const SdlTexture*>(&target);
    if (sdlTexture == nullptr || sdlTexture->getDeviceLife() != life.get()) {
        return false;
    }
    flush();
    if (keepingFrame && !frame.batches.empty()) {
        // What the output was sent so far may show this target as it is before the drawing.
        drawOutput(frame);
        // From here the frame is drawn directly. As shownFrame no longer matches the output, the
        // next frame is drawn without a comparison.
        keepingFrame = false;
        outputShowsFrame = false;
    }
    SDL_Texture* covered = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, sdlTexture->getHandle()) != 0) {
        return false;
    }
    // Counted so that a batch showing this target differs from one recorded before the drawing.
    sdlTexture->countDrawing();
    // The old mapping is saved before setMapping replaces it. The design area stays the same and
    // spans the target: 960 units across a target of 480 pixels give 0.5 pixels per unit.
    coveredOutputs.push_back({covered, mapping});
    const Size pixels = sdlTexture->getPixelSize();
    setMapping(mapping.designArea, static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    return true;
}

void SdlRenderer::finishTarget() {
    // The flush comes before the pop: while coveredOutputs has an entry, flush draws straight into
    // the target; after it, the triangles could join the output's frame instead. A successful
    // startTarget must have come before, as back() needs an entry.
    flush();
    const CoveredOutput covered = coveredOutputs.back();
    coveredOutputs.pop_back();
    SDL_SetRenderTarget(renderer, covered.target);
    setMapping(covered.mapping.designArea, covered.mapping.pixelWidth, covered.mapping.pixelHeight);
}

void SdlRenderer::applyClipRect(const Rect* rect) {
    // Triangles already waiting belong to the old clip, so they go out before it changes.
    flush();
    if (rect == nullptr) {
        pixelClip.reset();
        return;
    }
    const float pixelHeight = static_cast<float>(mapping.pixelHeight);
    // Edges round outwards so that no partly covered pixel is lost. At 1.5 pixels per unit and a
    // height of 1080, x from 10 to 21 gives 15 to 31.5, so left 15 and width 17; y from 100 to 200
    // gives top 780 and height 150.
    const float left = std::floor(rect->getMinX() * pixelsPerUnitX);
    const float right = std::ceil(rect->getMaxX() * pixelsPerUnitX);
    const float top = std::floor(pixelHeight - rect->getMaxY() * pixelsPerUnitY);
    const float bottom = std::ceil(pixelHeight - rect->getMinY() * pixelsPerUnitY);
    pixelClip = SDL_Rect{static_cast<int>(left), static_cast<int>(top),
                         static_cast<int>(std::max(0.0f, right - left)),
                         static_cast<int>(std::max(0.0f, bottom - top))};
}

void SdlRenderer::flush() {
    if (batchIndices.empty()) {
        batchVertices.clear();
        return;
    }
    if (keepingFrame && coveredOutputs.empty()) {
        OutputBatch& kept = frame.batches.emplace_back();
        kept.texture = batchTexture;
        if (batchPicture != nullptr) {
            kept.textureSerial = batchPicture->getSerial();
            kept.textureDrawings = batchPicture->getDrawings();
        }
        kept.blend = batchBlend;
        kept.clip = pixelClip;
        // Counts are kept, not pointers, because the frame's vectors may move as they grow.
        kept.vertexCount = static_cast<int>(batchVertices.size());
        kept.indexCount = static_cast<int>(batchIndices.size());
        frame.vertices.insert(frame.vertices.end(), batchVertices.begin(), batchVertices.end());
        frame.indices.insert(frame.indices.end(), batchIndices.begin(), batchIndices.end());
    } else {
        drawBatch(batchTexture, batchBlend, pixelClip, batchVertices.data(),
                  static_cast<int>(batchVertices.size()), batchIndices.data(),
                  static_cast<int>(batchIndices.size()));
    }
    batchVertices.clear();
    batchIndices.clear();
}

void SdlRenderer::drawBatch(SDL_Texture* texture, BlendMode blend,
                            const std::optional<SDL_Rect>& batchClip, const SDL_Vertex* vertices,
                            int vertexCount, const int* indices, int indexCount) {
    SDL_RenderSetClipRect(renderer, batchClip ? &*batchClip : nullptr);
    // SDL_RenderGeometry blends by the texture's mode when there is a texture and by the
    // renderer's draw mode otherwise.
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, sdlBlendOf(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer, sdlBlendOf(blend));
    }
    SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
}

} // namespace engine
