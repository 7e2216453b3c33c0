#include "platform/ScreenOverlays.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace {

// Holds one overlay on a scene, and lets go of the scene as soon as it stops running, before
// the scene is cleaned up: the overlay's own actions and schedules must outlive the screen.
class OverlayHolder : public engine::Node {
public:
    void onSceneDeactivated() override {
        Node::onSceneDeactivated();
        removeFromParent(false);
    }
};

} // namespace

ScreenOverlays::ScreenOverlays() {
    engine::Director::getInstance().getScheduler().scheduleUpdate(
        this, 0, [this](float) { followRunningScene(); }, false);
}

ScreenOverlays::~ScreenOverlays() {
    engine::Director& director = engine::Director::getInstance();
    director.getScheduler().unscheduleAllForTarget(this);
    std::vector<Shown> leaving;
    leaving.swap(overlays);
    for (Shown& shown : leaving) {
        shown.holder->removeFromParent();
    }
    director.getEventDispatcher().setRoot(director.getRunningScene());
}

void ScreenOverlays::show(engine::Node* overlay, int zOrder, bool modal) {
    if (overlay == nullptr || isShown(overlay)) {
        return;
    }
    engine::RefPtr<engine::Node> holder(engine::create<OverlayHolder>());
    holder->setLocalZOrder(zOrder);
    holder->addChild(overlay);
    overlays.push_back({holder, overlay, modal});
    followRunningScene();
}

void ScreenOverlays::remove(engine::Node* overlay) {
    const auto found = std::find_if(overlays.begin(), overlays.end(),
                                    [overlay](const Shown& s) { return s.overlay == overlay; });
    if (found == overlays.end()) {
        return;
    }
    const Shown removed = *found;
    overlays.erase(found);
    removed.holder->removeFromParent();
    giveInputToTopModal();
}

bool ScreenOverlays::isShown(const engine::Node* overlay) const {
    return std::any_of(overlays.begin(), overlays.end(),
                       [overlay](const Shown& s) { return s.overlay == overlay; });
}

bool ScreenOverlays::hasModal() const {
    return std::any_of(overlays.begin(), overlays.end(), [](const Shown& s) { return s.modal; });
}

bool ScreenOverlays::withoutOverlays(const std::function<bool()>& capture) {
    std::vector<bool> wasVisible;
    for (const Shown& shown : overlays) {
        wasVisible.push_back(shown.holder->isVisible());
        shown.holder->setVisible(false);
    }
    const bool result = capture();
    for (std::size_t i = 0; i < overlays.size() && i < wasVisible.size(); ++i) {
        overlays[i].holder->setVisible(wasVisible[i]);
    }
    return result;
}

void ScreenOverlays::followRunningScene() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (scene != nullptr) {
        // Copies: adding a holder runs its hooks, which may show or remove overlays.
        const std::vector<Shown> current = overlays;
        for (const Shown& shown : current) {
            if (shown.holder->getParent() != scene) {
                shown.holder->removeFromParent(false);
                scene->addChild(shown.holder.get(), shown.holder->getLocalZOrder());
            }
        }
    }
    giveInputToTopModal();
}

void ScreenOverlays::giveInputToTopModal() {
    // The engine hears input below one root node only: the top modal overlay's holder, while
    // there is one on the running scene, keeps every touch and key from the screen beneath.
    engine::Director& director = engine::Director::getInstance();
    engine::Node* root = director.getRunningScene();
    const Shown* top = nullptr;
    for (const Shown& shown : overlays) {
        if (shown.modal && shown.holder->getParent() == root && root != nullptr &&
            (top == nullptr || shown.holder->getLocalZOrder() >= top->holder->getLocalZOrder())) {
            top = &shown;
        }
    }
    director.getEventDispatcher().setRoot(top != nullptr ? top->holder.get() : root);
}
