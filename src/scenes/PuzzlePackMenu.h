#pragma once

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
class HintWindow;
class MenuHeader;
class Window;
class WindowBackground;

// The way into puzzle mode: the tutorial, then the packs with their state (locked, open,
// finished) and how much of each is solved. A locked pack can be opened early for 50 ZORBs,
// and a first visit offers the tutorial.
class PuzzlePackMenu : public engine::Layer, public WindowDelegate {
public:
    static engine::Scene* createScene();
    static PuzzlePackMenu* create();
    bool init() override;

    void onSceneActivated() override;
    void onSceneDeactivated() override;
    void update(float dt) override;

    void createPackList();
    void showLockedWindow(int pack);
    void closeLockedWindow();
    void showTutorialWindow();
    void closeTutorialWindow();
    void launchTutorial();

    void menuButtonClicked(engine::Button* sender, engine::TouchPhase kind);
    void selectedItemEvent(engine::ScrollList* sender, engine::ScrollList::SelectionEvent event);
    void windowButtonClicked(Window* window, int index, engine::TouchPhase kind) override;

    MenuHeader* getHeader() const { return header; }
    engine::ScrollList* getPackList() const { return packList; }
    WindowBackground* getWindowBackground() const { return windowBackground; }
    DialogWindow* getTutorialWindow() const { return tutorialWindow; }
    HintWindow* getLockedWindow() const { return lockedWindow; }

private:
    engine::Widget* createEntry(int tag, const std::string& name) const;

    MenuHeader* header = nullptr;
    engine::ScrollList* packList = nullptr;
    WindowBackground* windowBackground = nullptr;
    DialogWindow* tutorialWindow = nullptr;
    HintWindow* lockedWindow = nullptr;
    bool scrollToCurrent = false;
    engine::KeyListener* keyListener = nullptr;
};
