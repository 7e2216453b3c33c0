#pragma once

#include "engine/core/EventListener.h"
#include "engine/core/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/media/widgets/Widget.h"
#include "input/LayerCamera.h"
#include "model/BoardTypes.h"
#include "windows/WindowDelegate.h"

#include <array>
#include <memory>

namespace engine {
class Button;
class Label;
class Scene;
} // namespace engine

class BackgroundLayer;
class BattleEndWindow;
class DialogWindow;
class Grid;
class TapGestureRecognizer;
class WindowBackground;

// The screen on which a battle is played: up to four seats, people or the computer, take turns
// on one board. A turn is one tap, on an empty position or on one of the mover's own cells;
// once the chain reaction has settled (or has burst more than 25 cells) the scene counts every
// seat's cells, puts out the players left with none, and either crowns a winner or passes the
// turn.
class BattleScene : public engine::Layer, public WindowDelegate {
public:
    enum TurnPhase { WaitingForTap = 0, ChainRunning = 1, GameWon = 2, GameEnded = 3 };

    struct PlayerState {
        int atomCount = 0;
        // The seat is empty or the player is out.
        bool eliminated = false;
        bool hasPlayed = false;
        bool isComputer = false;
        int aiLevel = 1;
    };

    // A new scene holding a new battle on the selected board.
    static engine::Scene* createScene();
    static BattleScene* create();
    bool init() override;
    ~BattleScene() override;

    void windowButtonClicked(Window* window, int index, engine::TouchPhase kind) override;
    virtual void onTap(TapGestureRecognizer* recognizer);
    virtual void createPlayers();
    virtual void createGrid();
    virtual void onGameEnd();
    virtual void showBanner();
    virtual void onKeyReleased(engine::KeyCode key);

    void onSceneActivated() override;
    void onSceneDeactivated() override;
    void update(float dt) override;

    void newBattle();
    // Plays the current player's move at the board position; false when it is refused.
    bool applyTapAt(const Position& position);
    void nextPlayer();
    void updatePlayerLabel();
    void showWinWindow(int winningPlayer, int rewardCount);
    void closeWinWindow();
    void showMenuWindow();
    void closeMenuWindow();
    void menuButtonClicked(engine::Button* sender, engine::TouchPhase kind);

    Grid* getGrid() const { return grid.get(); }
    int getCurrentPlayer() const { return currentPlayer; }
    TurnPhase getTurnPhase() const { return turnPhase; }
    int getWinner() const { return winner; }
    int getLossStreak() const { return lossStreak; }
    const PlayerState& getPlayerState(int player) const;
    const LayerCamera& getCamera() const { return camera; }
    engine::Node* getTopBar() const { return topBar; }
    engine::Label* getPlayerLabel() const { return playerLabel; }
    WindowBackground* getWindowBackground() const { return windowBackground; }
    DialogWindow* getMenuWindow() const { return menuWindow; }
    BattleEndWindow* getEndWindow() const { return endWindow; }

protected:
    // Counts every seat's cells, puts out the players left with none and looks for a winner.
    void judgeBoard();
    bool isCurrentPlayerComputer() const;
    void frameBoard();

    std::unique_ptr<Grid> grid;
    LayerCamera camera;
    engine::Size visibleSize;
    engine::Vec2 gridMin;
    engine::Vec2 gridMax;
    BackgroundLayer* background = nullptr;
    int currentPlayer = 0;
    TurnPhase turnPhase = WaitingForTap;
    float endDelay = 0;
    float aiDelay = 0;
    int winner = -1;
    int lossStreak = 0;
    std::array<PlayerState, 4> playerStates{};
    engine::Node* topBar = nullptr;
    engine::Label* playerLabel = nullptr;
    WindowBackground* windowBackground = nullptr;
    DialogWindow* menuWindow = nullptr;
    BattleEndWindow* endWindow = nullptr;
};
