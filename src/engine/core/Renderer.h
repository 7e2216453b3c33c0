#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <span>
#include <vector>

namespace engine {

// A picture uploaded for drawing. The drawing backend makes them; nodes only hold and pass them.
class Texture : public Ref {
public:
    virtual Size getPixelSize() const = 0;
};

enum class BlendMode {
    Normal,   // source over, with the source's alpha
    Additive, // adds the source (times its alpha) to what is drawn: glows
};

// One corner of a triangle: where it is in design units (y up, origin at the bottom-left of
// the visible area), its colour, and where it samples the texture, as fractions of the
// texture's size measured from its top-left corner.
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;
};

// Where nodes draw to. The director calls beginFrame, visits the running scene (each node's
// draw hook sends triangles here) and calls endFrame. A backend implements the drawing itself;
// this class keeps the stack of clip rectangles so that nested clipping intersects.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;

    // Triangles from the listed vertices, three indices a triangle; with no indices, every
    // three vertices in turn. A null texture draws in the vertex colours alone.
    virtual void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices, BlendMode blend) = 0;

    // Restricts drawing to the rectangle (design units), within the enclosing clip if any.
    void pushClipRect(const Rect& rect);
    void popClipRect();
    // The clip in force, or null when drawing is not clipped.
    const Rect* getClipRect() const { return clips.empty() ? nullptr : &clips.back(); }

protected:
    // Called whenever the clip in force changes; null turns clipping off.
    virtual void applyClipRect(const Rect* rect) = 0;

private:
    std::vector<Rect> clips;
};

} // namespace engine
