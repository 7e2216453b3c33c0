/*
 * Offers power-ups during a puzzle, takes payment for them and applies their effect to the current
 * attempt. The hint button only opens the power-up window; a choice made there leads to one of the
 * use methods, which reads its price from that window and so must run while it is still open. The
 * effect follows only when ConfigManager accepts the payment. A hint becomes a numbered marker on
 * the cell to tap, and the round's count of shown hints decides which step is next.
 */
#include "engine/core/CompositeActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "model/Grid.h"
#include "puzzle/Puzzle.h"
#include "puzzle/SolverState.h"
#include "scenes/MenuScreen.h"
#include "scenes/PuzzleScene.h"
#include "services/ConfigManager.h"
#include "views/AtomView.h"
#include "views/GridView.h"
#include "windows/GameLabels.h"
#include "windows/PuzzleLostWindow.h"

#include <algorithm>
#include <string>

namespace {

constexpr engine::Color3B hintColor{128, 0, 255};
constexpr float hintScale = 0.08f;

// A ring with the step's number, turned by the step's share of a full circle so that the
// markers of one cell do not hide each other's numbers; the number stays upright.
engine::Sprite* createHintMarker(int step, int solutionLength) {
    // In a four-step solution, step 1 is turned by 90 degrees and step 2 by 180. The length must
    // be above zero, which showHint checks before calling.
    const float angle = static_cast<float>(step) * 360.0f / static_cast<float>(solutionLength);
    engine::Sprite* marker = engine::Sprite::create("hint.png");
    marker->setScale(hintScale);
    marker->setRotation(angle);
    marker->setColor(hintColor);
    marker->setCascadeOpacityEnabled(true);

    engine::Label* number =
        createBoxedLabel(std::to_string(step + 1), 28, engine::Rect(8, 32, 50, 50),
                         engine::TextAlignment::Center, engine::TextOverflow::ShrinkToFit);
    number->setRotation(-angle);
    marker->addChild(number);

    marker->setOpacity(0);
    marker->runAction(engine::FadeIn::create(1));
    // The scale swings between 0.085 and 0.075 around hintScale, three seconds for a full swing.
    marker->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(1.5f, 0.085f), engine::ScaleTo::create(1.5f, 0.075f)})));
    return marker;
}

} // namespace

void PuzzleScene::hintButtonClicked(engine::Button*, engine::TouchPhase kind) {
    clickThenAct(kind, [this] {
        if (puzzle != nullptr && round.canShowHint()) {
            showPowerUpWindow(false);
            ConfigManager::getSingletonPtr()->logEvent("Puzzle", "PowerUp", "", 0);
        }
    });
}

void PuzzleScene::useHint() {
    if (round.getTouchesLeft() == 0) {
        replayPuzzle();
    }
    ConfigManager& config = *ConfigManager::getSingletonPtr();
    // The order of the tests matters: the price can only be read from an open window, and the
    // payment comes last so that nothing is spent when no hint is left.
    if (powerUpWindow == nullptr || !round.canShowHint() ||
        !config.useHint(powerUpWindow->getHintCost())) {
        return;
    }
    config.usedPowerUp(pack, level);
    // The number of hints already shown is also the zero-based index of the next step: after two
    // hints this marks step 2, labelled 3. The marker is therefore placed before the round moves
    // on.
    showHint(round.getHintsShown());
    round.showNextHint();
    if (!round.canShowHint()) {
        hintButton->setVisible(false);
    }
}

void PuzzleScene::useOneMoreTouch() {
    ConfigManager& config = *ConfigManager::getSingletonPtr();
    // A paid touch continues the board as it stands, even with no touches left; only a refused
    // payment with none left starts the puzzle again.
    if (powerUpWindow != nullptr && config.useHint(powerUpWindow->getOneMoreCost())) {
        config.usedPowerUp(pack, level);
        round.addTouch();
        updateTouchesLabel();
    } else if (round.getTouchesLeft() == 0) {
        replayPuzzle();
    }
}

void PuzzleScene::useBomb() {
    if (round.getTouchesLeft() == 0) {
        replayPuzzle();
    }
    ConfigManager& config = *ConfigManager::getSingletonPtr();
    if (powerUpWindow == nullptr || !config.useHint(powerUpWindow->getBombCost())) {
        return;
    }
    config.usedPowerUp(pack, level);
    round.armBomb();
    updateTouchesLabel();
}

void PuzzleScene::useSkip() {
    ConfigManager& config = *ConfigManager::getSingletonPtr();
    if (powerUpWindow != nullptr && config.useHint(powerUpWindow->getSkipCost())) {
        config.skippedPuzzle(pack, level);
        nextPuzzle();
    }
}

void PuzzleScene::showHint(int step) {
    GridView* view = getGridView();
    const SolverState* solution = puzzle != nullptr ? puzzle->getSolution() : nullptr;
    if (solution == nullptr || view == nullptr || step < 0 || getSolutionLength() <= 0 ||
        static_cast<std::size_t>(step) >= solution->getTaps().size()) {
        return;
    }
    const Position& cell = solution->getTaps()[static_cast<std::size_t>(step)];
    engine::Sprite* marker = createHintMarker(step, getSolutionLength());
    Atom* atom = grid->getAtomAtGridPos(cell);
    if (auto* atomView = atom != nullptr ? dynamic_cast<AtomView*>(atom->getView()) : nullptr) {
        atomView->addHint(marker);
    } else {
        // With no atom view to carry it, the marker goes on the grid view at 15 units per cell:
        // cell (2, 3) gives (30, 45).
        marker->setPosition(15.0f * static_cast<float>(cell.x), 15.0f * static_cast<float>(cell.y));
        view->addChild(marker, 3);
    }
}

void PuzzleScene::showSolution() {
    const SolverState* solution = puzzle != nullptr ? puzzle->getSolution() : nullptr;
    if (solution == nullptr) {
        return;
    }
    // Begins after the steps already marked, so that none gets a second marker: with two hints
    // shown and five taps, steps 2 to 4 follow. The round's hint count stays as it is.
    for (auto step = static_cast<std::size_t>(std::max(round.getHintsShown(), 0));
         step < solution->getTaps().size(); ++step) {
        showHint(static_cast<int>(step));
    }
}
