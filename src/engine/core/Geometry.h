/*
 * Small float value types for positions, sizes and rectangles, shared by the layout, drawing and
 * touch code. A rectangle stores a corner and a size and derives its other edges on request, so
 * changing the origin moves it without resizing it. The rectangle methods expect a width and
 * height of zero or more.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// A point or a vector in design units; y grows upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor must not be zero; the result would be infinite or not a number.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Compares the floats exactly, so two results that differ only by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float lengthSquared() const { return x * x + y * y; }
    float length() const { return std::sqrt(lengthSquared()); }
    // Avoids the square root when distances are only compared: a point is within 5 units when this
    // is at most 25.
    constexpr float distanceSquared(Vec2 o) const { return (*this - o).lengthSquared(); }
    float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float width, float height) : width(width), height(height) {}
    constexpr bool operator==(const Size&) const = default;
};

// An axis-aligned rectangle: its bottom-left corner and its size.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(float x, float y, float width, float height)
        : origin(x, y), size(width, height) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }

    // Edges count as inside.
    constexpr bool containsPoint(Vec2 p) const {
        // A point on the shared edge of two adjacent rectangles is inside both, and a rectangle of
        // zero size still contains its own corner.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // The common part of both rectangles; empty (zero size) when they do not overlap.
    constexpr Rect intersection(const Rect& o) const {
        // The overlap runs from the larger of the lower edges to the smaller of the upper ones:
        // spans 0 to 10 and 6 to 20 share 6 to 10, a width of 4.
        const float minX = std::max(getMinX(), o.getMinX());
        const float minY = std::max(getMinY(), o.getMinY());
        const float maxX = std::min(getMaxX(), o.getMaxX());
        const float maxY = std::min(getMaxY(), o.getMaxY());
        // Rectangles that only touch share no area and count as apart, although containsPoint
        // accepts the common edge in both.
        if (maxX <= minX || maxY <= minY) {
            return Rect(minX, minY, 0, 0);
        }
        return Rect(minX, minY, maxX - minX, maxY - minY);
    }
};

} // namespace engine
