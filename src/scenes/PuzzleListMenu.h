#pragma once

#include "engine/core/Layer.h"
#include "engine/media/widgets/ScrollList.h"
#include "engine/media/widgets/Widget.h"

namespace engine {
class Button;
class KeyListener;
class Scene;
} // namespace engine

class MenuHeader;

// The levels of one pack with their state (locked, next to play, solved, skipped), tinted
// warmer as they get harder; choosing an open level starts it.
class PuzzleListMenu : public engine::Layer {
public:
    static engine::Scene* createScene(int pack);
    static PuzzleListMenu* create(int pack);
    bool init() override;
    virtual bool init(int shownPack);

    void onSceneActivated() override;
    void onSceneDeactivated() override;
    void update(float dt) override;

    void menuButtonClicked(engine::Button* sender, engine::TouchPhase kind);
    void selectedItemEvent(engine::ScrollList* sender, engine::ScrollList::SelectionEvent event);

    int getPack() const { return pack; }
    MenuHeader* getHeader() const { return header; }
    engine::ScrollList* getLevelList() const { return levelList; }

private:
    void createLevelList();
    // The level the list opens on: the first skipped one, else the last one open.
    int findCurrentLevel() const;

    int pack = 0;
    MenuHeader* header = nullptr;
    engine::ScrollList* levelList = nullptr;
    bool scrollToCurrent = false;
    engine::KeyListener* keyListener = nullptr;
};
