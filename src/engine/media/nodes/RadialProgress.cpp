/*
 * Draws the swept part of a picture as a fan of triangles. The percentage becomes an angle, and
 * the fan's outline runs from the top middle through the corners already passed to the point where
 * the sweep's end meets the picture's edge. Each point is computed in the node's space first and
 * then turned into a vertex, so the texture stays in place while the sweep grows. The stored
 * percentage is read at each draw and no geometry is kept between frames.
 */
#include "engine/media/nodes/RadialProgress.h"

#include "engine/media/SpriteFrameCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace engine {

namespace {

// The point where the ray from the centre at `angle` (radians clockwise from straight up)
// leaves the rectangle.
Vec2 edgePointAt(const Rect& rect, float angle) {
    // The ray stops at whichever side it meets first, hence the smaller of two distances. In a
    // rectangle 100 by 50 at 45 degrees, the right side is about 70.7 away and the top about 35.4,
    // so the point lies 25 right of the centre and 25 above it.
    const Vec2 centre(rect.getMidX(), rect.getMidY());
    const float dx = std::sin(angle);
    const float dy = std::cos(angle);
    const float halfWidth = rect.size.width / 2;
    const float halfHeight = rect.size.height / 2;
    float reach = std::numeric_limits<float>::max();
    // A ray parallel to a pair of sides never meets them, and skipping that pair avoids dividing
    // by nearly zero. Sine and cosine are never both this small, so at least one distance is
    // taken.
    if (std::fabs(dx) > 1e-6f) {
        reach = std::min(reach, halfWidth / std::fabs(dx));
    }
    if (std::fabs(dy) > 1e-6f) {
        reach = std::min(reach, halfHeight / std::fabs(dy));
    }
    return {centre.x + dx * reach, centre.y + dy * reach};
}

} // namespace

RadialProgress* RadialProgress::create(const std::string& frameName) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(frameName));
}

RadialProgress* RadialProgress::createWithSpriteFrame(SpriteFrame* picture) {
    auto* progress = engine::create<RadialProgress>();
    // With no picture the node is still returned, and its draw does nothing.
    if (progress != nullptr && picture != nullptr) {
        progress->frame = picture;
        progress->setContentSize(picture->getOriginalSize());
    }
    return progress;
}

bool RadialProgress::init() {
    setAnchorPoint({0.5f, 0.5f});
    return Node::init();
}

void RadialProgress::setPercentage(float value) {
    percentage = std::clamp(value, 0.0f, 100.0f);
}

void RadialProgress::draw(Renderer& renderer, const Transform& world, const Color4B& displayed) {
    if (!frame || percentage <= 0) {
        return;
    }
    const Rect& source = frame->getRect();
    const Vec2 trim = frame->getTrimOffset();
    // The trim offset counts down from the original picture's top, while the node's y runs up.
    const Rect area(trim.x, frame->getOriginalSize().height - trim.y - source.size.height,
                    source.size.width, source.size.height);
    if (area.size.width <= 0 || area.size.height <= 0) {
        return;
    }
    const TextureArea textureArea = frame->getTextureArea();
    // Maps a point of the area to its place in the texture; v is measured from the top edge
    // because texture rows run down.
    auto vertexAt = [&](Vec2 point) {
        const float u = (point.x - area.getMinX()) / area.size.width;
        const float v = (area.getMaxY() - point.y) / area.size.height;
        return Vertex{world.apply(point),
                      displayed,
                      {textureArea.left + u * (textureArea.right - textureArea.left),
                       textureArea.top + v * (textureArea.bottom - textureArea.top)}};
    };

    // A fan about the centre: twelve o'clock, every corner the sweep passes, the sweep's end.
    constexpr float turn = 2 * std::numbers::pi_v<float>;
    const float sweep = turn * percentage / 100;
    const Vec2 centre(area.getMidX(), area.getMidY());
    std::vector<Vertex> vertices{vertexAt(centre), vertexAt({centre.x, area.getMaxY()})};
    const std::array<Vec2, 4> corners{{{area.getMaxX(), area.getMaxY()},
                                       {area.getMaxX(), area.getMinY()},
                                       {area.getMinX(), area.getMinY()},
                                       {area.getMinX(), area.getMaxY()}}};
    // The corners are listed clockwise, so their angles rise and the fan's outline never doubles
    // back. On a square they lie at 45, 135, 225 and 315 degrees.
    for (const Vec2& corner : corners) {
        // Passing x before y measures the angle clockwise from straight up. The left corners come
        // out negative and are moved up by a full turn.
        float angle = std::atan2(corner.x - centre.x, corner.y - centre.y);
        if (angle < 0) {
            angle += turn;
        }
        // A corner exactly at the sweep's end is left out, since the end point added below falls
        // on it.
        if (angle < sweep) {
            vertices.push_back(vertexAt(corner));
        }
    }
    vertices.push_back(vertexAt(edgePointAt(area, sweep)));
    std::vector<int> indices;
    // Each triangle joins the centre to two neighbouring outline points. At 25 percent of a square
    // there are 4 vertices and 2 triangles; at 100 percent there are 7 and 5, the last point lying
    // back at the top.
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    renderer.drawTriangles(frame->getTexture(), vertices, indices, BlendMode::Normal);
}

} // namespace engine
