#include "engine/core/Renderer.h"

namespace engine {

void Renderer::pushClipRect(const Rect& rect) {
    clips.push_back(clips.empty() ? rect : clips.back().intersection(rect));
    applyClipRect(&clips.back());
}

void Renderer::popClipRect() {
    if (clips.empty()) {
        return;
    }
    clips.pop_back();
    applyClipRect(getClipRect());
}

} // namespace engine
