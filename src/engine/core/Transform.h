#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// An affine map of the plane: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr Transform identity() { return {}; }
    static constexpr Transform translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Maps a direction: no translation.
    constexpr Vec2 applyToVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // The axis-aligned bounding box of the mapped rectangle.
    Rect applyToRect(const Rect& rect) const;
    // False for a map that squashes the plane flat (a node scaled to zero).
    constexpr bool isInvertible() const { return a * d - b * c != 0; }
    // The reverse map; the identity when this one is not invertible.
    Transform inverse() const;

    // outer * inner maps by inner first, then by outer.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                outer.a * inner.tx + outer.c * inner.ty + outer.tx,
                outer.b * inner.tx + outer.d * inner.ty + outer.ty};
    }
};

} // namespace engine
