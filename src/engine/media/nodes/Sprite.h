#pragma once

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/media/SpriteFrame.h"

#include <string>

namespace engine {

// A picture: a frame of a loaded sprite sheet, or a whole picture file. Its content size is the
// picture's size, and its anchor the frame's pivot (the centre unless the sheet says
// otherwise). A picture that cannot be found makes an empty sprite, which draws nothing.
class Sprite : public Node {
public:
    // A frame of the sprite-frame cache.
    static Sprite* create(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // A whole picture file, found through the search paths.
    static Sprite* createWithFile(const std::string& path);
    bool init() override;
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Shows another picture: the content size follows, the anchor stays.
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return frame.get(); }

    void setBlendMode(BlendMode mode) { blend = mode; }
    BlendMode getBlendMode() const { return blend; }

    void draw(Renderer& renderer, const Transform& world, const Color4B& displayed) override;

private:
    RefPtr<SpriteFrame> frame;
    BlendMode blend = BlendMode::Normal;
};

} // namespace engine
