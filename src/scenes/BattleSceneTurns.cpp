#include "ai/AI.h"
#include "audio/MusicSoundManager.h"
#include "audio/SoundManager.h"
#include "input/TapGestureRecognizer.h"
#include "model/Grid.h"
#include "scenes/BattleScene.h"
#include "views/GridView.h"

namespace {

// The computer thinks this long into its turn before it moves, so that its move can be seen.
constexpr float computerDelay = 0.3f;
// The winner is shown this long before the end window opens.
constexpr float winnerPause = 1.0f;

} // namespace

bool BattleScene::isCurrentPlayerComputer() const {
    return getPlayerState(battle.getCurrentPlayer()).isComputer;
}

void BattleScene::onTap(TapGestureRecognizer* recognizer) {
    if (recognizer->getState() != GestureState::Recognized || turnPhase != WaitingForTap ||
        isCurrentPlayerComputer()) {
        return;
    }
    auto* view = dynamic_cast<GridView*>(grid->getView());
    if (view == nullptr) {
        return;
    }
    const engine::Vec2 onBoard = view->convertToNodeSpace(recognizer->getLocation());
    const Position world{static_cast<int>(onBoard.x), static_cast<int>(onBoard.y)};
    applyTapAt(grid->pickGridAtWorldPos(world));
}

bool BattleScene::applyTapAt(const Position& position) {
    const int mover = battle.getCurrentPlayer();
    if (!battle.play(*grid, position)) {
        return false;
    }
    markLastMove(position, mover);
    SoundManager::getSingletonPtr()->play(SoundManager::clickSound);
    turnPhase = ChainRunning;
    return true;
}

void BattleScene::update(float dt) {
    Layer::update(dt);
    // A battle won may burst on behind its end window, but in silence.
    if (endWindow != nullptr) {
        MusicSoundManager::getSingletonPtr()->stepSilently();
    } else {
        MusicSoundManager::getSingletonPtr()->step();
    }
    grid->step();
    switch (turnPhase) {
    case WaitingForTap:
        if (isCurrentPlayerComputer()) {
            aiDelay += dt;
            if (aiDelay > computerDelay) {
                const int mover = battle.getCurrentPlayer();
                const AI computer(mover, static_cast<AI::AILevel>(getPlayerState(mover).aiLevel));
                // A refused move is tried again on the next frame.
                applyTapAt(computer.getBestTap(grid.get()));
            }
        }
        break;
    case ChainRunning:
        switch (battle.judge(*grid)) {
        case Battle::Verdict::Won:
            endDelay = 0;
            turnPhase = GameWon;
            break;
        case Battle::Verdict::NextTurn:
            nextPlayer();
            turnPhase = WaitingForTap;
            break;
        case Battle::Verdict::Running:
            break;
        }
        break;
    case GameWon:
        endDelay += dt;
        if (endDelay > winnerPause) {
            onGameEnd();
        }
        break;
    case GameEnded:
        break;
    }
    frameBoard();
}

void BattleScene::nextPlayer() {
    aiDelay = 0;
    battle.nextPlayer();
    updatePlayerLabel();
}
