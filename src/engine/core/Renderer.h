#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"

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
    Opaque,   // replaces what is drawn, alpha and all: pictures with nothing to see through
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

    // Pictures to draw into, for drawing kept from one frame to the next. A renderer that has
    // none makes no target, and its callers draw straight to the output instead.
    virtual RefPtr<Texture> createTarget(int pixelWidth, int pixelHeight);
    // The size in pixels of what is drawn into now; none for a renderer without pixels.
    virtual Size getPixelSize() const { return {}; }
    // Whether each drawing into a target costs a pass of its own over and above its pixels
    // (a graphics card's, or a rasteriser's spread over many threads), so that a large
    // picture is better drawn in a few large parts than in many small ones.
    virtual bool drawsTargetsInPasses() const { return false; }
    // Sends the drawing into a target of this renderer until endTarget, the design area
    // spanning the whole target and no clip in force; false (nothing changes) for another
    // renderer's target. Targets nest.
    bool beginTarget(const Texture& target);
    void endTarget();

    // Restricts drawing to the rectangle (design units), within the enclosing clip if any.
    void pushClipRect(const Rect& rect);
    void popClipRect();
    // The clip in force, or null when drawing is not clipped.
    const Rect* getClipRect() const { return clips.empty() ? nullptr : &clips.back(); }

protected:
    // Called whenever the clip in force changes; null turns clipping off.
    virtual void applyClipRect(const Rect* rect) = 0;
    // The backend's side of beginTarget and endTarget.
    virtual bool startTarget(const Texture&) { return false; }
    virtual void finishTarget() {}

private:
    std::vector<Rect> clips;
    // The clips of the outputs that targets were begun over, innermost last.
    std::vector<std::vector<Rect>> coveredClips;
};

} // namespace engine
