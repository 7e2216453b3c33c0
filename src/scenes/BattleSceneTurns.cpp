#include "ai/AI.h"
#include "audio/MusicSoundManager.h"
#include "audio/SoundManager.h"
#include "input/TapGestureRecognizer.h"
#include "model/Grid.h"
#include "model/PlayerAtom.h"
#include "scenes/BattleScene.h"
#include "views/GridView.h"

namespace {

// The computer thinks this long into its turn before it moves, so that its move can be seen.
constexpr float computerDelay = 0.3f;
// A chain reaction that has burst more cells than this is judged while it runs.
constexpr int longChain = 25;
// The winner is shown this long before the end window opens.
constexpr float winnerPause = 1.0f;

} // namespace

bool BattleScene::isCurrentPlayerComputer() const {
    return getPlayerState(currentPlayer).isComputer;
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
    if (!grid->containsGridPos(position)) {
        return false;
    }
    if (Atom* atom = grid->getAtomAtGridPos(position)) {
        auto* cell = dynamic_cast<PlayerAtom*>(atom);
        if (!atom->canBeTapped() || cell == nullptr || cell->getPlayer() != currentPlayer) {
            return false;
        }
        atom->tap();
    } else {
        auto* cell =
            dynamic_cast<PlayerAtom*>(grid->createAtomAtGridPos(AtomType::Player, position));
        if (cell == nullptr) {
            return false;
        }
        cell->setPlayer(currentPlayer);
    }
    playerStates[static_cast<std::size_t>(currentPlayer)].hasPlayed = true;
    SoundManager::getSingletonPtr()->play(SoundManager::clickSound);
    turnPhase = ChainRunning;
    return true;
}

void BattleScene::update(float dt) {
    Layer::update(dt);
    MusicSoundManager::getSingletonPtr()->step();
    grid->step();
    switch (turnPhase) {
    case WaitingForTap:
        if (isCurrentPlayerComputer()) {
            aiDelay += dt;
            if (aiDelay > computerDelay) {
                const PlayerState& state = getPlayerState(currentPlayer);
                const AI computer(currentPlayer, static_cast<AI::AILevel>(state.aiLevel));
                // A refused move is tried again on the next frame.
                applyTapAt(computer.getBestTap(grid.get()));
            }
        }
        break;
    case ChainRunning:
        if (grid->isFinished() || grid->getChainCount() > longChain) {
            judgeBoard();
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

void BattleScene::judgeBoard() {
    for (std::size_t seat = 0; seat < playerStates.size(); ++seat) {
        playerStates[seat].atomCount = grid->getNumberOfPlayerAtoms(static_cast<int>(seat));
    }
    winner = -1;
    for (std::size_t seat = 0; seat < playerStates.size(); ++seat) {
        PlayerState& state = playerStates[seat];
        if (state.eliminated) {
            continue;
        }
        bool othersHaveNothing = true;
        for (std::size_t other = 0; other < playerStates.size(); ++other) {
            if (other != seat && !playerStates[other].eliminated &&
                playerStates[other].atomCount > 0) {
                othersHaveNothing = false;
            }
        }
        if (state.atomCount > 1 && othersHaveNothing) {
            winner = static_cast<int>(seat);
        }
        if (state.atomCount == 0 && state.hasPlayed) {
            state.eliminated = true;
        }
    }
    if (winner >= 0) {
        endDelay = 0;
        turnPhase = GameWon;
    } else if (grid->isFinished()) {
        nextPlayer();
        turnPhase = WaitingForTap;
    }
}

void BattleScene::nextPlayer() {
    aiDelay = 0;
    const int mover = currentPlayer;
    const int seats = static_cast<int>(playerStates.size());
    // One full round at most: when every seat is out, the turn comes back to the mover.
    for (int step = 1; step <= seats; ++step) {
        currentPlayer = (mover + step) % seats;
        if (!playerStates[static_cast<std::size_t>(currentPlayer)].eliminated) {
            break;
        }
    }
    // Nobody else is left to play either: the mover stays in, so the battle can still be won.
    playerStates[static_cast<std::size_t>(currentPlayer)].eliminated = false;
    updatePlayerLabel();
}
