#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/media/widgets/Widget.h"
#include "input/LayerCamera.h"
#include "model/BoardTypes.h"
#include "rules/PuzzleRound.h"
#include "windows/PuzzleWinWindow.h"
#include "windows/WindowDelegate.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Label;
class Scene;
enum class KeyCode;
} // namespace engine

class BackgroundLayer;
class Grid;
class GridView;
class Puzzle;
class PuzzleLostWindow;
class TapGestureRecognizer;
class WindowBackground;

// The screen on which one puzzle level is played under the rules of PuzzleRound: a working copy
// of the level's board framed by the camera, the touches left, the chain reaction advanced
// every frame, and the verdict. A win opens the win window; running out of touches opens the
// power-up window, which also sells a hint, one more touch, a bomb or a skip during play. The
// puzzle tutorial builds on it.
class PuzzleScene : public engine::Layer, public WindowDelegate {
public:
    static engine::Scene* createScene(int pack, int level);
    static PuzzleScene* create();
    bool init() override;
    ~PuzzleScene() override;

    virtual void startPuzzle(int pack, int level);
    // The following level, across packs; after the last pack, back to the main menu.
    virtual void nextPuzzle();
    // A fresh copy of the level's board with every touch back.
    virtual void replayPuzzle();
    virtual void onGridSolved();
    virtual void onGridFailed();
    virtual void onTap(TapGestureRecognizer* recognizer);
    void windowButtonClicked(Window* window, int index, engine::TouchPhase kind) override;
    virtual void createPuzzle(int pack, int level);
    virtual void showBanner();
    virtual void updateTouchesLabel();
    virtual void updateLevelLabel();

    // A tap on a board position; true when it was taken (a touch spent, or the bomb placed).
    bool applyTapAt(const Position& position);

    void showWinWindow(int attempts, int powerUps, int rewardCount, PuzzleWinWindow::Rank rank,
                       const std::string& extraText);
    void closeWinWindow();
    void showPowerUpWindow(bool gameOver);
    void closePowerUpWindow();

    void useHint();
    void useOneMoreTouch();
    void useBomb();
    void useSkip();
    // Marks the cell of one step of the recorded solution with its number.
    void showHint(int step);
    // Marks every step not marked yet, free of charge.
    void showSolution();

    void menuButtonClicked(engine::Button* sender, engine::TouchPhase kind);
    void hintButtonClicked(engine::Button* sender, engine::TouchPhase kind);
    // Starts the level again from its first touch, as the replay after a loss does; touches
    // already spent on this try count it as an attempt.
    void restartButtonClicked(engine::Button* sender, engine::TouchPhase kind);

    void update(float dt) override;
    void onSceneActivated() override;
    void onSceneDeactivated() override;

    Grid* getGrid() const { return grid.get(); }
    Puzzle* getPuzzle() const { return puzzle.get(); }
    LayerCamera& getCamera() { return camera; }
    GridView* getGridView() const;
    BackgroundLayer* getBackground() const { return background; }
    int getPack() const { return pack; }
    int getLevel() const { return level; }
    bool isLevelOver() const { return round.isLevelOver(); }
    float getSettleTime() const { return round.getSettleTime(); }
    int getTouchesLeft() const { return round.getTouchesLeft(); }
    int getHintsShown() const { return round.getHintsShown(); }
    bool isBombMode() const { return round.isBombMode(); }
    int getPowerUpsUsed() const { return round.getPowerUpsUsed(); }
    // The touches of the level's recorded solution, which is what the level allows.
    int getSolutionLength() const;
    engine::Node* getTopBar() const { return topBar; }
    engine::Label* getLevelLabel() const { return levelLabel; }
    engine::Label* getTouchesLabel() const { return touchesLabel; }
    engine::Button* getHintButton() const { return hintButton; }
    engine::Button* getRestartButton() const { return restartButton; }
    // The ZORB balance beside the touches left; it counts the coins of a win as they land.
    engine::Label* getBalanceLabel() const { return balanceLabel; }
    WindowBackground* getWindowBackground() const { return windowBackground; }
    PuzzleWinWindow* getWinWindow() const { return winWindow; }
    PuzzleLostWindow* getPowerUpWindow() const { return powerUpWindow; }

protected:
    void setGrid(Grid* board);
    void resetPuzzle();
    void onKeyReleased(engine::KeyCode key);

    std::unique_ptr<Grid> grid;
    std::unique_ptr<Puzzle> puzzle;
    LayerCamera camera;
    engine::Size visibleSize;
    engine::Vec2 gridMin;
    engine::Vec2 gridMax;
    BackgroundLayer* background = nullptr;
    int pack = 0;
    int level = -1;
    PuzzleRound round;
    engine::Node* topBar = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* touchesLabel = nullptr;
    engine::Button* hintButton = nullptr;
    engine::Button* restartButton = nullptr;
    engine::Label* balanceLabel = nullptr;
    WindowBackground* windowBackground = nullptr;
    PuzzleWinWindow* winWindow = nullptr;
    PuzzleLostWindow* powerUpWindow = nullptr;

private:
    void buildTopBar();
    void frameBoard();
    void updateBalanceLabel(float dt);

    // The coins of the last win's reward and how long ago they set off.
    int rewardCoins = 0;
    float rewardFlightTime = 0;
};
