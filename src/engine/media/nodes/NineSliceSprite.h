#pragma once

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/media/SpriteFrame.h"

#include <string>

namespace engine {

// A picture stretched to any content size by its nine slices: the corners keep their size,
// the edges stretch along their length and the middle both ways. Each inset is a third of the
// picture; a size smaller than two corners shrinks the corners to fit.
class NineSliceSprite : public Node {
public:
    static NineSliceSprite* create(const std::string& frameName);
    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame);
    bool init() override;

    // Shows another picture; the content size stays unless the sprite had none.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame.get(); }

    void draw(Renderer& renderer, const Transform& world, const Color4B& displayed) override;

private:
    RefPtr<SpriteFrame> frame;
};

} // namespace engine
