#pragma once

#include "engine/core/Node.h"

#include <vector>

namespace engine {

// Shapes drawn in code, in the node's own space, kept until cleared: points, lines, rectangle
// outlines, filled rectangles and round dots. Their colours are multiplied by the node's.
class DrawNode : public Node {
public:
    // Outlines and lines are `lineWidth` units wide unless a width is given.
    static DrawNode* create(float lineWidth = 2);
    bool init() override;
    bool init(float lineWidth);

    void setLineWidth(float width) { lineWidth = width; }
    float getLineWidth() const { return lineWidth; }

    // A square point of the given size, centred on the position.
    void drawPoint(Vec2 position, float size, const Color4F& color);
    void drawLine(Vec2 from, Vec2 to, const Color4F& color, float width = 0);
    // The outline of the rectangle with opposite corners origin and destination.
    void drawRect(Vec2 origin, Vec2 destination, const Color4F& color, float width = 0);
    void drawSolidRect(Vec2 origin, Vec2 destination, const Color4F& color);
    void drawDot(Vec2 centre, float radius, const Color4F& color);
    void clear();
    bool isEmpty() const { return vertices.empty(); }

    void draw(Renderer& renderer, const Transform& world, const Color4B& displayed) override;

private:
    struct ShapeVertex {
        Vec2 position;
        Color4F color;
    };
    void addTriangle(Vec2 a, Vec2 b, Vec2 c, const Color4F& color);
    void addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, const Color4F& color);

    float lineWidth = 2;
    std::vector<ShapeVertex> vertices; // three a triangle
};

} // namespace engine
