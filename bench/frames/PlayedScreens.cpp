/*
 * Brings up the screens to be measured and returns to the root scene after each pushed one.
 * finalChain and computerBattle push a scene, let it settle untimed, take their figures from
 * FramePlayer::play and pop back, so the next screen starts from the same place. The screen
 * pointers are borrowed from the pushed scene and must not be used after the pop.
 */
#include "PlayedScreens.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "model/Grid.h"
#include "puzzle/Puzzle.h"
#include "puzzle/SolverState.h"
#include "scenes/BattleScene.h"
#include "scenes/PuzzleScene.h"
#include "services/ConfigManager.h"

#include <vector>

namespace {

constexpr int framesPerSecond = 60;

template <typename Screen>
Screen* pushScreen(FramePlayer& player, engine::Scene* scene) {
    // The screen is looked for as the scene's first child, so the scene must have one; a child of
    // another type gives null.
    auto* screen = dynamic_cast<Screen*>(scene->getChildren().front());
    engine::Director::getInstance().pushScene(scene);
    player.pass(framesPerSecond / 2);
    return screen;
}

void backToMainMenu(FramePlayer& player) {
    engine::Director::getInstance().popToRootScene();
    player.pass(framesPerSecond / 2);
}

} // namespace

FrameFigures idleMainMenu(FramePlayer& player) {
    return player.play(10);
}

FrameFigures finalChain(FramePlayer& player, int pack, int level) {
    auto* screen = pushScreen<PuzzleScene>(player, PuzzleScene::createScene(pack, level));
    FrameFigures figures;
    if (screen == nullptr || screen->getPuzzle() == nullptr) {
        backToMainMenu(player);
        return figures;
    }
    const std::vector<Position> touches = screen->getPuzzle()->getSolution()->getTaps();
    const auto still = [screen] { return screen->getGrid()->isFinished(); };
    // Each touch waits for the board to finish the one before. With three touches, two are passed
    // untimed, for at most 3600 frames each, and the third is timed for at most 60 seconds.
    // Without touches the figures stay zero.
    for (std::size_t touch = 0; touch < touches.size(); ++touch) {
        screen->applyTapAt(touches[touch]);
        if (touch + 1 < touches.size()) {
            player.pass(60 * framesPerSecond, still);
        } else {
            figures = player.play(60, still);
        }
    }
    backToMainMenu(player);
    return figures;
}

FrameFigures computerBattle(FramePlayer& player, int aiLevel) {
    ConfigManager& config = *ConfigManager::getSingletonPtr();
    int largest = 0;
    int largestCells = 0;
    for (int board = 0; board < config.getBattleGridNbr(); ++board) {
        const Position size = config.getBattleGrid(board)->getSize();
        // Size is judged by cells, not by side: 9 x 9 (81) beats 7 x 11 (77). On a tie the earlier
        // board stays.
        if (size.x * size.y > largestCells) {
            largest = board;
            largestCells = size.x * size.y;
        }
    }
    // The board and the seats are set before createScene, which takes no arguments to choose them
    // by.
    config.unlockBattleGrid(largest);
    config.selectBattleGrid(largest);
    for (int seat = 0; seat < 4; ++seat) {
        config.setPlayerType(seat, ConfigManager::Computer);
        config.setAILevel(seat, static_cast<AI::AILevel>(aiLevel));
    }
    auto* screen = pushScreen<BattleScene>(player, BattleScene::createScene());
    const FrameFigures figures = player.play(20, [screen] {
        return screen->getTurnPhase() == BattleScene::GameWon ||
               screen->getTurnPhase() == BattleScene::GameEnded;
    });
    backToMainMenu(player);
    return figures;
}
