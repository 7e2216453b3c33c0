/*
 * Runs a scripted demonstration on the normal puzzle scene. Initialisation fills the script with
 * its steps, and each frame moves it on once the grid reports that it is finished. The script's
 * taps come in through tutorialApplyTapAt, while the player's own taps can only cut a wait short.
 * When the script has run out, the first real puzzle replaces this scene.
 */
#include "scenes/PuzzleTutorialScene.h"

#include "common/Translation.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/widgets/Button.h"
#include "input/TapGestureRecognizer.h"
#include "model/Grid.h"
#include "puzzle/Puzzle.h"
#include "puzzle/SolverState.h"
#include "scenes/TutorialPuzzleScript.h"
#include "scenes/TutorialScriptWriter.h"
#include "services/ConfigManager.h"

namespace {

// Enough touches that the script never runs out of them.
constexpr int tutorialTouches = 9999;

} // namespace

engine::Scene* PuzzleTutorialScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    PuzzleTutorialScene* layer = create();
    scene->addChild(layer);
    // The pack and level name no real puzzle; createPuzzle ignores both and builds the board
    // itself.
    layer->startPuzzle(-1, -1);
    return scene;
}

PuzzleTutorialScene* PuzzleTutorialScene::create() {
    return engine::create<PuzzleTutorialScene>();
}

bool PuzzleTutorialScene::init() {
    if (!PuzzleScene::init()) {
        return false;
    }
    // A demonstration has nothing to start again and nothing to spend.
    restartButton->setVisible(false);
    balanceLabel->setVisible(false);
    // The writer gets the script to fill, so the steps are in place before the first update runs
    // them.
    TutorialScriptWriter writer(script, *this, *this);
    writePuzzleTutorialScript(writer);
    return true;
}

void PuzzleTutorialScene::onTap(TapGestureRecognizer* recognizer) {
    if (recognizer->getState() == GestureState::Recognized) {
        script.skipWait();
    }
}

// Script taps go straight to the inherited applyTapAt, past onTap, which is overridden here to
// play nothing.
bool PuzzleTutorialScene::tutorialApplyTapAt(const Position& position) {
    return applyTapAt(position);
}

void PuzzleTutorialScene::createPuzzle(int, int) {
    puzzle = std::make_unique<Puzzle>();
    auto board = std::make_unique<Grid>();
    board->createWithSize({5, 5});
    auto solution = std::make_unique<SolverState>(nullptr);
    solution->setDepth(tutorialTouches);
    // Both objects are released to the puzzle as raw pointers, so the local unique_ptrs no longer
    // delete them.
    puzzle->set(board.release(), solution.release());
}

void PuzzleTutorialScene::updateTouchesLabel() {
    touchesLabel->setString("");
}

void PuzzleTutorialScene::updateLevelLabel() {
    levelLabel->setString(tr("Tutorial"));
}

void PuzzleTutorialScene::update(float dt) {
    PuzzleScene::update(dt);
    // Starting the level shows the hint button; the tutorial has no hints to sell.
    if (hintButton->isVisible()) {
        hintButton->setVisible(false);
    }
    // While the grid is busy the script stands still, so reading times and pauses do not run down
    // during a reaction.
    if (grid == nullptr || !grid->isFinished()) {
        return;
    }
    script.update(dt);
    if (script.isFinished()) {
        engine::Director::getInstance().replaceScene(PuzzleScene::createScene(0, 0));
    }
}

void PuzzleTutorialScene::onSceneActivated() {
    PuzzleScene::onSceneActivated();
    ConfigManager::getSingletonPtr()->logScreen("PuzzleTutorialScene");
}
