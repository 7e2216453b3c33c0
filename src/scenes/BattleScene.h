#pragma once

#include "engine/core/EventListener.h"
#include "engine/core/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/media/widgets/Widget.h"
#include "input/LayerCamera.h"
#include "model/BoardTypes.h"
#include "rules/Battle.h"
#include "windows/WindowDelegate.h"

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
// on one board under the rules of Battle. The screen takes the people's taps, asks the computer
// for its move, steps the chain reaction every frame, and shows the winner.
class BattleScene : public engine::Layer, public WindowDelegate {
public:
    enum TurnPhase { WaitingForTap = 0, ChainRunning = 1, GameWon = 2, GameEnded = 3 };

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
    int getCurrentPlayer() const { return battle.getCurrentPlayer(); }
    TurnPhase getTurnPhase() const { return turnPhase; }
    int getWinner() const { return battle.getWinner(); }
    int getLossStreak() const { return lossStreak; }
    const Battle::Seat& getPlayerState(int player) const { return battle.getSeat(player); }
    const LayerCamera& getCamera() const { return camera; }
    engine::Node* getTopBar() const { return topBar; }
    engine::Label* getPlayerLabel() const { return playerLabel; }
    WindowBackground* getWindowBackground() const { return windowBackground; }
    DialogWindow* getMenuWindow() const { return menuWindow; }
    BattleEndWindow* getEndWindow() const { return endWindow; }

protected:
    bool isCurrentPlayerComputer() const;
    // A ring in the mover's colour on the cell of the last move, until the next one.
    void markLastMove(const Position& position, int mover);
    void frameBoard();

    std::unique_ptr<Grid> grid;
    Battle battle;
    LayerCamera camera;
    engine::Size visibleSize;
    engine::Vec2 gridMin;
    engine::Vec2 gridMax;
    BackgroundLayer* background = nullptr;
    TurnPhase turnPhase = WaitingForTap;
    float endDelay = 0;
    float aiDelay = 0;
    int lossStreak = 0;
    engine::Node* topBar = nullptr;
    engine::Label* playerLabel = nullptr;
    WindowBackground* windowBackground = nullptr;
    DialogWindow* menuWindow = nullptr;
    BattleEndWindow* endWindow = nullptr;
};
