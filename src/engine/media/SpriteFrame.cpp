/*
 * Builds reference-counted descriptions of a picture within a texture, and turns their pixel
 * rectangles into the fractions that quads are drawn with.
 */
#include "engine/media/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    return create(texture, rect, rect.size, {}, {0.5f, 0.5f});
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, const Size& originalSize,
                                 Vec2 trimOffset, Vec2 pivot) {
    return engine::create<SpriteFrame>(texture, rect, originalSize, trimOffset, pivot);
}

bool SpriteFrame::init(Texture* texture, const Rect& rect, const Size& originalSize,
                       Vec2 trimOffset, Vec2 pivot) {
    // Refusing null here lets getTextureArea use the texture without a check.
    if (texture == nullptr) {
        return false;
    }
    this->texture = texture;
    this->rect = rect;
    this->originalSize = originalSize;
    this->trimOffset = trimOffset;
    this->pivot = pivot;
    return true;
}

TextureArea SpriteFrame::getTextureArea() const {
    const Size pixels = texture->getPixelSize();
    // Avoids dividing by zero; the default area spans the whole texture.
    if (pixels.width <= 0 || pixels.height <= 0) {
        return {};
    }
    // In a texture 256 pixels wide, a rectangle from x 64 to 96 gives 0.25 to 0.375.
    return {rect.getMinX() / pixels.width, rect.getMinY() / pixels.height,
            rect.getMaxX() / pixels.width, rect.getMaxY() / pixels.height};
}

} // namespace engine
