#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Renderer.h"

#include <algorithm>
#include <functional>

namespace engine {

// Keeps a drawing that changes slowly and softly (a backdrop) in a picture of its own, at a
// fraction of the output's resolution, and shows that picture in every frame. The next picture
// is drawn behind the one shown, a band of it in each of several frames so that no frame pays
// for all of it, and takes its place once it is whole: with six bands the picture shown
// changes every sixth frame, and the frames between show the same one. SDL's software
// renderer pays for pixels alone and draws one band a frame; a renderer that also pays for
// each drawing into a target draws the bands in fewer passes, each in the frame of its last
// band. The drawing covers the output's whole design area with opaque paint. A renderer that
// has no targets gets the drawing itself every frame.
class DrawingCache {
public:
    // `passes` is how many drawings into the next picture a renderer that pays for each makes
    // of its bands.
    DrawingCache(float resolution, int bands, int passes)
        : resolution(resolution), bands(bands), passes(std::max(1, passes)) {}

    // Draws the bands of the coming picture due in this frame with `drawing`, then the picture
    // shown over `area`, the design area the output shows. A new renderer or output size draws
    // the picture shown whole at once.
    void draw(Renderer& renderer, Size area, const std::function<void(Renderer&)>& drawing);

private:
    void drawBands(Renderer& renderer, const Texture& picture, int first, int count,
                   const std::function<void(Renderer&)>& drawing);

    float resolution;
    int bands;
    int passes;
    const Renderer* madeFor = nullptr;
    Size madeForPixels;
    Size pictureArea;
    RefPtr<Texture> shown;
    RefPtr<Texture> coming;
    int nextBand = 0;
};

} // namespace engine
