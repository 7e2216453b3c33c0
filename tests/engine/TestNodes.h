/*
 * Supplies nodes that reach the renderer in a simple, predictable form. One draws its content
 * rectangle as two triangles in world coordinates; the other builds on it and confines its whole
 * subtree to that rectangle.
 */
#pragma once

#include "engine/core/Node.h"
#include "engine/core/Renderer.h"

#include <array>

namespace enginetest {

// Draws its content rectangle as one untextured quad in its displayed colour.
class Quad : public engine::Node {
public:
    static Quad* create(engine::Size size) {
        auto* quad = engine::create<Quad>();
        quad->setContentSize(size);
        return quad;
    }
    void draw(engine::Renderer& renderer, const engine::Transform& world,
              const engine::Color4B& displayed) override {
        const engine::Size s = getContentSize();
        // The corners run anticlockwise from the bottom left. Node y grows upwards while the
        // texture's v grows downwards, so the bottom corners have v 1 and the top ones v 0.
        const std::array<engine::Vertex, 4> corners = {{
            {world.apply({0, 0}), displayed, {0, 1}},
            {world.apply({s.width, 0}), displayed, {1, 1}},
            {world.apply({s.width, s.height}), displayed, {1, 0}},
            {world.apply({0, s.height}), displayed, {0, 0}},
        }};
        // Two triangles that share the diagonal from corner 0 to corner 2.
        const std::array<int, 6> indices = {0, 1, 2, 0, 2, 3};
        renderer.drawTriangles(nullptr, corners, indices, engine::BlendMode::Normal);
    }
};

// Clips its children to its own rectangle, the way a scrolling list does.
class ClippingQuad : public Quad {
public:
    static ClippingQuad* create(engine::Size size) {
        auto* quad = engine::create<ClippingQuad>();
        quad->setContentSize(size);
        return quad;
    }
    void visit(engine::Renderer& renderer, const engine::Transform& parentWorld,
               const engine::Color4B& inherited) override {
        const engine::Transform world = parentWorld * getNodeToParentTransform();
        renderer.pushClipRect(world.applyToRect({{0, 0}, getContentSize()}));
        // Gets parentWorld, not world, since the visit takes the parent's transform; world serves
        // the clip alone. The pop must follow the visit, or nodes drawn later would be clipped
        // too.
        Quad::visit(renderer, parentWorld, inherited);
        renderer.popClipRect();
    }
};

} // namespace enginetest
