#pragma once

#include "engine/core/Layer.h"
#include "engine/media/widgets/ScrollList.h"
#include "engine/media/widgets/Widget.h"

namespace engine {
class Button;
class KeyListener;
class Label;
class Scene;
} // namespace engine

class MenuHeader;

// The store: the ZORB balance and the free offers that earn more. Balance and availability
// are read afresh every frame, so a reward that arrives while the screen is open shows at
// once.
class StoreMenu : public engine::Layer {
public:
    static engine::Scene* createScene();
    static StoreMenu* create();
    bool init() override;

    void onSceneActivated() override;
    void onSceneDeactivated() override;
    void update(float dt) override;

    void menuButtonClicked(engine::Button* sender, engine::TouchPhase kind);
    void selectedItemEvent(engine::ScrollList* sender, engine::ScrollList::SelectionEvent event);

    engine::Label* getBalanceLabel() const;
    engine::ScrollList* getOfferList() const { return offerList; }
    MenuHeader* getHeader() const { return header; }

private:
    void fillOffers();

    MenuHeader* header = nullptr;
    engine::ScrollList* offerList = nullptr;
    engine::KeyListener* keyListener = nullptr;
};
