#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Renderer.h"
#include "engine/media/QuadDrawing.h"

namespace engine {

// A picture inside a texture: the rectangle it takes (pixels, y down from the texture's top),
// the size of the picture before it was trimmed, where the rectangle sits in that size, and
// the anchor sprites of this picture take by default.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture* texture, const Rect& rect);
    static SpriteFrame* create(Texture* texture, const Rect& rect, const Size& originalSize,
                               Vec2 trimOffset, Vec2 pivot);
    bool init(Texture* texture, const Rect& rect, const Size& originalSize, Vec2 trimOffset,
              Vec2 pivot);

    Texture* getTexture() const { return texture.get(); }
    const Rect& getRect() const { return rect; }
    const Size& getOriginalSize() const { return originalSize; }
    // Where the rectangle's top-left corner sits in the original picture, pixels, y down.
    Vec2 getTrimOffset() const { return trimOffset; }
    Vec2 getPivot() const { return pivot; }

    // The rectangle in fractions of the texture.
    TextureArea getTextureArea() const;

private:
    RefPtr<Texture> texture;
    Rect rect;
    Size originalSize;
    Vec2 trimOffset;
    Vec2 pivot{0.5f, 0.5f};
};

} // namespace engine
