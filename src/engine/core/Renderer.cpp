/*
 * Keeps the clip stack and tells the backend of changes to it; beginning a target sets the current
 * stack aside and ending it restores that stack, so clips do not carry over between outputs.
 */
#include "engine/core/Renderer.h"

namespace engine {

RefPtr<Texture> Renderer::createTarget(int, int) {
    return {};
}

bool Renderer::beginTarget(const Texture& target) {
    if (!startTarget(target)) {
        return false;
    }
    coveredClips.push_back(std::move(clips));
    // A moved-from vector may hold anything, so it is emptied explicitly.
    clips.clear();
    applyClipRect(nullptr);
    return true;
}

void Renderer::endTarget() {
    if (coveredClips.empty()) {
        return;
    }
    finishTarget();
    clips = std::move(coveredClips.back());
    coveredClips.pop_back();
    // Comes after finishTarget so that the restored clip applies to the outer output.
    applyClipRect(getClipRect());
}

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
