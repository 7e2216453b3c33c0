#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Renderer.h"

#include <functional>

namespace engine {

// Keeps a drawing that changes slowly and softly (a backdrop) in a picture of its own, at a
// fraction of the output's resolution, and shows that picture in every frame. The picture is
// drawn afresh one band at a time, a band a frame, so that no frame pays for all of it: with
// three bands it is wholly new every third frame. The drawing covers the output's whole design
// area with opaque paint. A renderer that has no targets gets the drawing itself every frame.
class DrawingCache {
public:
    DrawingCache(float resolution, int bands) : resolution(resolution), bands(bands) {}

    // Draws the next band of the picture with `drawing`, then the picture over `area`, the
    // design area the output shows. A new renderer or output size draws the whole picture.
    void draw(Renderer& renderer, Size area, const std::function<void(Renderer&)>& drawing);

private:
    void drawBands(Renderer& renderer, int first, int count,
                   const std::function<void(Renderer&)>& drawing);

    float resolution;
    int bands;
    const Renderer* madeFor = nullptr;
    Size madeForPixels;
    Size pictureArea;
    RefPtr<Texture> picture;
    int nextBand = 0;
};

} // namespace engine
