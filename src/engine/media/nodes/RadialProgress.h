#pragma once

#include "engine/core/Node.h"
#include "engine/core/ProgressTarget.h"
#include "engine/core/RefPtr.h"
#include "engine/media/SpriteFrame.h"

#include <string>

namespace engine {

// A picture shown in part: the share of it swept clockwise from twelve o'clock about its
// centre, by a percentage from 0 (nothing) to 100 (all of it). The progress actions drive it.
class RadialProgress : public Node, public ProgressTarget {
public:
    static RadialProgress* create(const std::string& frameName);
    static RadialProgress* createWithSpriteFrame(SpriteFrame* frame);
    bool init() override;

    // Clamped to 0..100.
    void setPercentage(float percentage) override;
    float getPercentage() const override { return percentage; }
    SpriteFrame* getSpriteFrame() const { return frame.get(); }

    void draw(Renderer& renderer, const Transform& world, const Color4B& displayed) override;

private:
    RefPtr<SpriteFrame> frame;
    float percentage = 0;
};

} // namespace engine
