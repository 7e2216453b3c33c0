/*
 * Carries rectangles through an affine map and builds the reverse map, both from the six
 * coefficients the header declares.
 */
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

// A rotation or a negative scale can make any corner the outermost one, so all four are mapped and
// compared.
Rect Transform::applyToRect(const Rect& rect) const {
    const Vec2 corners[] = {
        apply({rect.getMinX(), rect.getMinY()}), apply({rect.getMaxX(), rect.getMinY()}),
        apply({rect.getMinX(), rect.getMaxY()}), apply({rect.getMaxX(), rect.getMaxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Transform Transform::inverse() const {
    if (!isInvertible()) {
        return identity();
    }
    const float determinant = a * d - b * c;
    const float ia = d / determinant;
    const float ib = -b / determinant;
    const float ic = -c / determinant;
    const float id = a / determinant;
    // The reverse must take (tx, ty) back to the origin. With a = 2 and tx = 10, ia is 0.5 and the
    // new tx is -5, so 3 maps to 16 and back to 3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

} // namespace engine
