/*
 * Spares the cost of a full drawing on each call by showing a stored picture of it. One picture is
 * shown while the other is repainted band by band over successive calls, and the two change places
 * once the last band is done, so a half-painted picture never appears. Where no off-screen picture
 * can be had, the drawing goes straight to the renderer.
 */
#include "engine/media/DrawingCache.h"

#include "engine/core/Transform.h"
#include "engine/media/QuadDrawing.h"

#include <cmath>
#include <utility>

namespace engine {

void DrawingCache::draw(Renderer& renderer, Size area,
                        const std::function<void(Renderer&)>& drawing) {
    const Size pixels = renderer.getPixelSize();
    if (pixels.width <= 0 || pixels.height <= 0) {
        drawing(renderer);
        return;
    }
    // Any of these changes makes the stored pictures useless, so both are made anew and the shown
    // one is painted whole at once.
    if (madeFor != &renderer || madeForPixels != pixels || pictureArea != area || !shown ||
        !coming) {
        const int width = static_cast<int>(std::ceil(pixels.width * resolution));
        const int height = static_cast<int>(std::ceil(pixels.height * resolution));
        shown = renderer.createTarget(width, height);
        coming = renderer.createTarget(width, height);
        madeFor = &renderer;
        madeForPixels = pixels;
        pictureArea = area;
        nextBand = 0;
        if (!shown || !coming) {
            drawing(renderer);
            return;
        }
        drawBands(renderer, *shown, 0, bands, drawing);
    } else {
        // Rounded up, so that all bands fit into the allowed passes. With 8 bands and 3 passes a
        // group has 3 bands: calls 0 and 1 paint nothing, call 2 paints bands 0 to 2, call 5 bands
        // 3 to 5, and call 7 the remaining two.
        const int bandsAPass = renderer.drawsTargetsInPasses() ? (bands + passes - 1) / passes : 1;
        if ((nextBand + 1) % bandsAPass == 0 || nextBand == bands - 1) {
            const int first = nextBand - nextBand % bandsAPass;
            drawBands(renderer, *coming, first, nextBand + 1 - first, drawing);
        }
        if (++nextBand == bands) {
            std::swap(shown, coming);
            nextBand = 0;
        }
    }
    drawQuad(renderer, shown.get(), Transform::identity(), Rect(Vec2(), area), {},
             Color4B(255, 255, 255, 255), BlendMode::Opaque);
}

void DrawingCache::drawBands(Renderer& renderer, const Texture& picture, int first, int count,
                             const std::function<void(Renderer&)>& drawing) {
    if (!renderer.beginTarget(picture)) {
        return;
    }
    // Bands run from the top down, as the picture's rows do.
    const float bandHeight = pictureArea.height / static_cast<float>(bands);
    const float top = pictureArea.height - bandHeight * static_cast<float>(first);
    // With y pointing up, the clip starts at the group's lower edge. For an area 960 high in 8
    // bands, bands 3 to 5 have their top at 600 and clip y from 240 to 600.
    renderer.pushClipRect(Rect(0, top - bandHeight * static_cast<float>(count), pictureArea.width,
                               bandHeight * static_cast<float>(count)));
    drawing(renderer);
    renderer.popClipRect();
    renderer.endTarget();
}

} // namespace engine
