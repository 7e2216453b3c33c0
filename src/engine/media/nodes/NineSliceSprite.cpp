/*
 * Draws one picture as up to nine quads, so that it can fill a content size of another shape. The
 * draw step cuts each axis separately into three spans, held as matching edges in the picture and
 * on screen, and pairs the spans of the two axes into a grid of cells. Each cell that has an area
 * is mapped to texture coordinates and sent to the renderer as its own quad. The spans are worked
 * out afresh on each draw, so a changed frame or content size needs no other update.
 */
#include "engine/media/nodes/NineSliceSprite.h"

#include "engine/media/QuadDrawing.h"
#include "engine/media/SpriteFrameCache.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

// The three spans of one axis: the slice edges in the picture and on screen.
struct Slices {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

// A picture 32 long has an inset of 10. On a target of 100 the source edges are 0, 10, 22, 32 and
// the target edges 0, 10, 90, 100, so the middle grows from 12 to 80. On a target of 12 the
// corners are scaled by 12 / 20 to 6 each and the middle is empty.
Slices slice(float pictureLength, float targetLength) {
    const float inset = std::floor(pictureLength / 3);
    const float corners = 2 * inset;
    // A picture shorter than 3 has an inset of 0; the second test then keeps the scale at 1 and
    // the whole picture becomes the middle.
    const float shrink = corners > targetLength && corners > 0 ? targetLength / corners : 1;
    const float edge = inset * shrink;
    return {{0, inset, pictureLength - inset, pictureLength},
            {0, edge, std::max(edge, targetLength - edge), targetLength}};
}

} // namespace

NineSliceSprite* NineSliceSprite::create(const std::string& frameName) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(frameName));
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = engine::create<NineSliceSprite>();
    if (sprite != nullptr) {
        sprite->setSpriteFrame(frame);
    }
    return sprite;
}

bool NineSliceSprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return Node::init();
}

void NineSliceSprite::setSpriteFrame(SpriteFrame* picture) {
    frame = picture;
    const Size current = getContentSize();
    // One positive side is enough to count as a size that was set, and it is then kept as it is.
    if (picture != nullptr && current.width <= 0 && current.height <= 0) {
        setContentSize(picture->getRect().size);
    }
}

void NineSliceSprite::draw(Renderer& renderer, const Transform& world, const Color4B& displayed) {
    if (!frame) {
        return;
    }
    const Rect& rect = frame->getRect();
    const Size pixels = frame->getTexture()->getPixelSize();
    if (pixels.width <= 0 || pixels.height <= 0) {
        return;
    }
    const Size size = getContentSize();
    const Slices across = slice(rect.size.width, size.width);
    const Slices down = slice(rect.size.height, size.height); // source y down, target y up
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float left = across.target[column];
            const float right = across.target[column + 1];
            // The spans are measured from the top while the node's y runs up, so each is
            // subtracted from the height: row 0 ends at the content's top edge.
            const float bottom = size.height - down.target[row + 1];
            const float top = size.height - down.target[row];
            // Empty spans are normal here, such as the middle of a shrunken sprite.
            if (right <= left || top <= bottom) {
                continue;
            }
            const TextureArea area{(rect.getMinX() + across.source[column]) / pixels.width,
                                   (rect.getMinY() + down.source[row]) / pixels.height,
                                   (rect.getMinX() + across.source[column + 1]) / pixels.width,
                                   (rect.getMinY() + down.source[row + 1]) / pixels.height};
            drawQuad(renderer, frame->getTexture(), world,
                     Rect(left, bottom, right - left, top - bottom), area, displayed,
                     BlendMode::Normal);
        }
    }
}

} // namespace engine
