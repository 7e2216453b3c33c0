/*
 * Collects shapes as a flat list of coloured triangles in node space and sends them to the
 * renderer in one call per draw. Each shape method reduces its shape to quads or triangles and
 * appends them, so later shapes come later in the list. Drawing leaves the list as it is; only
 * clear empties it.
 */
#include "engine/media/nodes/DrawNode.h"

#include "engine/core/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

DrawNode* DrawNode::create(float lineWidth) {
    return engine::create<DrawNode>(lineWidth);
}

bool DrawNode::init() {
    return Node::init();
}

bool DrawNode::init(float width) {
    lineWidth = width;
    return init();
}

void DrawNode::addTriangle(Vec2 a, Vec2 b, Vec2 c, const Color4F& color) {
    vertices.insert(vertices.end(), {{a, color}, {b, color}, {c, color}});
}

// The corners must follow each other round the outline, because the quad is split along the
// diagonal from a to c.
void DrawNode::addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, const Color4F& color) {
    addTriangle(a, b, c, color);
    addTriangle(a, c, d, color);
}

void DrawNode::drawPoint(Vec2 position, float size, const Color4F& color) {
    const float half = size / 2;
    addQuad(position + Vec2(-half, -half), position + Vec2(half, -half),
            position + Vec2(half, half), position + Vec2(-half, half), color);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, const Color4F& color, float width) {
    const Vec2 along = to - from;
    const float length = along.length();
    // A line without length has no direction, and the division by length below would fail.
    if (length <= 0) {
        return;
    }
    // A width of zero or less means the node's own line width.
    const float half = (width > 0 ? width : lineWidth) / 2;
    // The line's direction turned a quarter and scaled to half the width: from (0, 0) to (10, 0)
    // at width 4 it is (0, 10) × 2/10 = (0, 2), so the quad spans y −2 to 2.
    const Vec2 across = Vec2(-along.y, along.x) * (half / length);
    addQuad(from - across, to - across, to + across, from + across, color);
}

void DrawNode::drawRect(Vec2 origin, Vec2 destination, const Color4F& color, float width) {
    const float w = width > 0 ? width : lineWidth;
    // Sorting the coordinates lets the caller give any two opposite corners.
    const float left = std::min(origin.x, destination.x);
    const float right = std::max(origin.x, destination.x);
    const float bottom = std::min(origin.y, destination.y);
    const float top = std::max(origin.y, destination.y);
    const float half = w / 2;
    // Four bands centred on the edges, meeting squarely at the corners.
    drawSolidRect({left - half, bottom - half}, {right + half, bottom + half}, color);
    drawSolidRect({left - half, top - half}, {right + half, top + half}, color);
    // The side bands stop where the bottom and top bands begin; otherwise a translucent colour
    // would be blended twice at the corners.
    drawSolidRect({left - half, bottom + half}, {left + half, top - half}, color);
    drawSolidRect({right - half, bottom + half}, {right + half, top - half}, color);
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, const Color4F& color) {
    addQuad(origin, {destination.x, origin.y}, destination, {origin.x, destination.y}, color);
}

void DrawNode::drawDot(Vec2 centre, float radius, const Color4F& color) {
    if (radius <= 0) {
        return;
    }
    // Larger dots get more segments within limits: radius 3 gives 6, raised to 12; radius 10 gives
    // 20; radius 50 gives 100, cut to 64.
    const int segments = std::clamp(static_cast<int>(radius * 2), 12, 64);
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        const float a = step * static_cast<float>(i);
        const float b = step * static_cast<float>(i + 1);
        addTriangle(centre, centre + Vec2(std::cos(a), std::sin(a)) * radius,
                    centre + Vec2(std::cos(b), std::sin(b)) * radius, color);
    }
}

void DrawNode::clear() {
    vertices.clear();
}

void DrawNode::draw(Renderer& renderer, const Transform& world, const Color4B& displayed) {
    if (vertices.empty()) {
        return;
    }
    std::vector<Vertex> out;
    out.reserve(vertices.size());
    for (const ShapeVertex& vertex : vertices) {
        const Color4B own = vertex.color.toColor4B();
        // A channel of 255 leaves the other factor unchanged; 128 with 128 gives 16384 / 255, cut
        // to 64.
        out.push_back({world.apply(vertex.position),
                       {static_cast<std::uint8_t>(own.r * displayed.r / 255),
                        static_cast<std::uint8_t>(own.g * displayed.g / 255),
                        static_cast<std::uint8_t>(own.b * displayed.b / 255),
                        static_cast<std::uint8_t>(own.a * displayed.a / 255)},
                       {}});
    }
    // No indices are passed, since the vertices already stand three to a triangle.
    renderer.drawTriangles(nullptr, out, {}, BlendMode::Normal);
}

} // namespace engine
