#include "engine/media/DrawingCache.h"

#include "engine/core/Transform.h"
#include "engine/media/QuadDrawing.h"

#include <algorithm>
#include <cmath>

namespace engine {

void DrawingCache::draw(Renderer& renderer, Size area,
                        const std::function<void(Renderer&)>& drawing) {
    const Size pixels = renderer.getPixelSize();
    if (pixels.width <= 0 || pixels.height <= 0) {
        drawing(renderer);
        return;
    }
    if (madeFor != &renderer || madeForPixels != pixels || pictureArea != area || !picture) {
        picture = renderer.createTarget(static_cast<int>(std::ceil(pixels.width * resolution)),
                                        static_cast<int>(std::ceil(pixels.height * resolution)));
        madeFor = &renderer;
        madeForPixels = pixels;
        pictureArea = area;
        nextBand = 0;
        if (!picture) {
            drawing(renderer);
            return;
        }
        drawBands(renderer, 0, bands, drawing);
    } else {
        drawBands(renderer, nextBand, 1, drawing);
        nextBand = (nextBand + 1) % bands;
    }
    drawQuad(renderer, picture.get(), Transform::identity(), Rect(Vec2(), area), {},
             Color4B(255, 255, 255, 255), BlendMode::Opaque);
}

void DrawingCache::drawBands(Renderer& renderer, int first, int count,
                             const std::function<void(Renderer&)>& drawing) {
    if (!renderer.beginTarget(*picture)) {
        return;
    }
    const float bandHeight = pictureArea.height / static_cast<float>(bands);
    for (int band = first; band < first + count; ++band) {
        // Bands run from the top down, as the picture's rows do.
        const float top = pictureArea.height - bandHeight * static_cast<float>(band);
        renderer.pushClipRect(Rect(0, top - bandHeight, pictureArea.width, bandHeight));
        drawing(renderer);
        renderer.popClipRect();
    }
    renderer.endTarget();
}

} // namespace engine
