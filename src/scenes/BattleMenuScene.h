#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/media/widgets/ScrollList.h"
#include "engine/media/widgets/Widget.h"
#include "windows/WindowDelegate.h"

namespace engine {
class Button;
class KeyListener;
class Scene;
} // namespace engine

class DialogWindow;
class Grid;
class HintWindow;
class MenuHeader;
class PickShapeWindow;
class PickSoundWindow;
class Window;
class WindowBackground;

// Where a battle is prepared: the four seats with who plays them and their instrument and cell
// shape, a carousel of the battle boards (locked ones faded under a padlock, opened for 50
// ZORBs), and Play, which starts a battle on the board in the middle. A first visit offers the
// battle tutorial.
class BattleMenuScene : public engine::Layer, public WindowDelegate {
public:
    static engine::Scene* createScene();
    static BattleMenuScene* create();
    bool init() override;

    void onSceneActivated() override;
    void onSceneDeactivated() override;
    void update(float dt) override;

    // Redraws a seat's entry from the seat's settings.
    void updatePlayerItem(engine::Node* entry);
    // A miniature of the board: its cells on a 68-unit pitch around the node's origin, with
    // its blocking cells.
    static engine::Node* createGridPreview(const Grid* grid);
    // Chooses the board and starts a battle on it, or offers to open it.
    void launchBattle(int index);
    void showTutorialWindow();
    void closeTutorialWindow();
    void launchTutorial();
    void showHintWindow(int amount);
    void closeHintWindow();
    void showPickSoundWindow();
    void closePickSoundWindow();
    void showPickShapeWindow();
    void closePickShapeWindow();

    void menuButtonClicked(engine::Button* sender, engine::TouchPhase kind);
    void tutorialButtonClicked(engine::Button* sender, engine::TouchPhase kind);
    void playButtonClicked(engine::Button* sender, engine::TouchPhase kind);
    void playerButtonClicked(engine::Button* sender, engine::TouchPhase kind);
    void instrumentButtonClicked(engine::Button* sender, engine::TouchPhase kind);
    void shapeButtonClicked(engine::Button* sender, engine::TouchPhase kind);
    void selectedItemEvent(engine::ScrollList* sender, engine::ScrollList::SelectionEvent event);
    void windowButtonClicked(Window* window, int index, engine::TouchPhase kind) override;

    MenuHeader* getHeader() const { return header; }
    engine::Button* getHelpButton() const { return helpButton; }
    engine::Button* getPlayButton() const { return playButton; }
    engine::ScrollList* getPlayerList() const { return playerList; }
    engine::ScrollList* getGridList() const { return gridList; }
    engine::Size getPreviewMaxSize() const { return previewMaxSize; }
    WindowBackground* getWindowBackground() const { return windowBackground; }
    DialogWindow* getTutorialWindow() const { return tutorialWindow; }
    HintWindow* getHintWindow() const { return hintWindow; }
    PickSoundWindow* getPickSoundWindow() const { return pickSoundWindow; }
    PickShapeWindow* getPickShapeWindow() const { return pickShapeWindow; }
    int getPickedSeat() const { return pickedSeat; }

private:
    engine::Widget* createPlayerItem(int seat);
    engine::Widget* createGridItem(int index);
    void fillPlayerList();
    void fillGridList();

    MenuHeader* header = nullptr;
    engine::Button* helpButton = nullptr;
    engine::Button* playButton = nullptr;
    engine::ScrollList* playerList = nullptr;
    engine::ScrollList* gridList = nullptr;
    engine::Size previewMaxSize;
    bool scrollToSelected = false;
    WindowBackground* windowBackground = nullptr;
    DialogWindow* tutorialWindow = nullptr;
    HintWindow* hintWindow = nullptr;
    PickSoundWindow* pickSoundWindow = nullptr;
    PickShapeWindow* pickShapeWindow = nullptr;
    int pickedSeat = 0;
    engine::KeyListener* keyListener = nullptr;
};
