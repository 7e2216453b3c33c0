#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Renderer.h"

#include <functional>

namespace engine {

// Keeps a drawing that changes slowly and softly (a backdrop) in a picture of its own, at a
// fraction of the output's resolution, and shows that picture in every frame. The next picture
// is drawn behind the one shown, one band a frame so that no frame pays for all of it, and
// takes its place once it is whole: with six bands the picture shown changes every sixth frame,
// and the frames between show the same one. The drawing covers the output's whole design area
// with opaque paint. A renderer that has no targets gets the drawing itself every frame.
class DrawingCache {
public:
    DrawingCache(float resolution, int bands) : resolution(resolution), bands(bands) {}

    // Draws the next band of the coming picture with `drawing`, then the picture shown over
    // `area`, the design area the output shows. A new renderer or output size draws the
    // picture shown whole at once.
    void draw(Renderer& renderer, Size area, const std::function<void(Renderer&)>& drawing);

private:
    void drawBands(Renderer& renderer, const Texture& picture, int first, int count,
                   const std::function<void(Renderer&)>& drawing);

    float resolution;
    int bands;
    const Renderer* madeFor = nullptr;
    Size madeForPixels;
    Size pictureArea;
    RefPtr<Texture> shown;
    RefPtr<Texture> coming;
    int nextBand = 0;
};

} // namespace engine
