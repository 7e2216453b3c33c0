#pragma once

#include "scenes/BattleScene.h"
#include "scenes/TutorialActionList.h"
#include "scenes/TutorialDelegate.h"

// The battle rules shown on an empty 5 × 8 board by two players whose moves the script makes
// in turn. The player only watches; at the end the screen goes back to the battle setup.
class BattleTutorialScene : public BattleScene, public TutorialDelegate {
public:
    static engine::Scene* createScene();
    static BattleTutorialScene* create();
    bool init() override;

    // A move of the player whose turn it is.
    bool tutorialApplyTapAt(const Position& position) override;
    Grid* tutorialGetGrid() const override { return grid.get(); }

    // Seats 1 and 2, both played by the script; the other two stay empty.
    void createPlayers() override;
    // An empty board of 5 × 8, whatever board the setup chose.
    void createGrid() override;
    // The player only watches: a tap plays nothing, it only ends the running text or pause.
    void onTap(TapGestureRecognizer* recognizer) override;
    // The demonstration leaves out the end of the battle and the banner.
    void onGameEnd() override {}
    void showBanner() override {}
    // The back key leaves the tutorial.
    void onKeyReleased(engine::KeyCode key) override;

    void update(float dt) override;
    void onSceneActivated() override;

    const TutorialActionList& getScript() const { return script; }

private:
    TutorialActionList script;
    // What the tutorial does once a battle is won; nothing: it ends.
    TutorialActionList endScript;
};
