#pragma once

#include "scenes/PuzzleScene.h"
#include "scenes/TutorialActionList.h"
#include "scenes/TutorialDelegate.h"

// The puzzle rules shown on an empty 5 × 5 board: the script puts cells down, marks where it
// is about to touch, touches them itself and explains each effect. The player only watches;
// at the end the first level of the first pack takes the tutorial's place.
class PuzzleTutorialScene : public PuzzleScene, public TutorialDelegate {
public:
    static engine::Scene* createScene();
    static PuzzleTutorialScene* create();
    bool init() override;

    bool tutorialApplyTapAt(const Position& position) override;
    Grid* tutorialGetGrid() const override { return grid.get(); }

    // An empty board that allows 9999 touches and has no hints to give.
    void createPuzzle(int pack, int level) override;
    // The player only watches: a tap plays nothing, it only ends the running text or pause.
    void onTap(TapGestureRecognizer* recognizer) override;
    // The demonstration leaves out the verdicts and the banner.
    void onGridSolved() override {}
    void onGridFailed() override {}
    void showBanner() override {}
    void updateTouchesLabel() override;
    void updateLevelLabel() override;

    void update(float dt) override;
    void onSceneActivated() override;

    const TutorialActionList& getScript() const { return script; }

private:
    TutorialActionList script;
};
