#pragma once

#include "engine/core/Renderer.h"

#include <optional>
#include <vector>

namespace engine {

// A renderer that draws nothing and remembers what it was asked to draw in the last frame:
// for tests of what nodes draw, and for headless runs that need no pixels.
class RecordingRenderer : public Renderer {
public:
    struct Triangles {
        const Texture* texture = nullptr;
        BlendMode blend = BlendMode::Normal;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::optional<Rect> clip; // the clip in force when drawn
    };

    void beginFrame() override;
    void endFrame() override;
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices, BlendMode blend) override;

    const std::vector<Triangles>& getDrawn() const { return drawn; }
    int getFrameCount() const { return frames; }

protected:
    void applyClipRect(const Rect*) override {}

private:
    std::vector<Triangles> drawn;
    int frames = 0;
};

} // namespace engine
