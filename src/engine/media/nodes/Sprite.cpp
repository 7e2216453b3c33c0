/*
 * Shows a single picture as one quad. The factories turn a frame name or a file into a sprite
 * frame and meet in one initialiser, which takes the anchor from the frame and then the content
 * size. A missing picture passes through as a null frame, so the caller still gets a sprite.
 * Drawing places the trimmed rectangle inside the original picture's bounds.
 */
#include "engine/media/nodes/Sprite.h"

#include "engine/media/QuadDrawing.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"

namespace engine {

Sprite* Sprite::create(const std::string& frameName) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(frameName));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = engine::create<Sprite>();
    if (sprite != nullptr) {
        sprite->initWithSpriteFrame(frame);
    }
    return sprite;
}

Sprite* Sprite::createWithFile(const std::string& path) {
    Texture* texture = TextureCache::getInstance().getTexture(path);
    SpriteFrame* frame = nullptr;
    if (texture != nullptr) {
        // The frame covers the whole texture, so from here a file is handled like a frame of a
        // sheet.
        frame = SpriteFrame::create(texture, Rect(Vec2(), texture->getPixelSize()));
    }
    return createWithSpriteFrame(frame);
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return Node::init();
}

// The pivot replaces the centre anchor set by init. It is applied here and not in setSpriteFrame,
// so later picture changes leave the anchor alone.
bool Sprite::initWithSpriteFrame(SpriteFrame* picture) {
    if (picture != nullptr) {
        setAnchorPoint(picture->getPivot());
    }
    setSpriteFrame(picture);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* picture) {
    frame = picture;
    setContentSize(picture == nullptr ? Size() : picture->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(frameName));
}

void Sprite::draw(Renderer& renderer, const Transform& world, const Color4B& displayed) {
    if (!frame) {
        return;
    }
    // The trimmed rectangle sits at its offset inside the original picture, which is y down.
    const Rect& rect = frame->getRect();
    const Vec2 trim = frame->getTrimOffset();
    // With an original height of 100, a trim of 10 and a trimmed height of 60, the quad's bottom
    // is at 100 - 10 - 60 = 30.
    const Rect area(trim.x, frame->getOriginalSize().height - trim.y - rect.size.height,
                    rect.size.width, rect.size.height);
    drawQuad(renderer, frame->getTexture(), world, area, frame->getTextureArea(), displayed, blend);
}

} // namespace engine
