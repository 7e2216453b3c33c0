#pragma once

#include "engine/media/widgets/ScrollList.h"
#include "windows/Window.h"
#include "windows/WindowDelegate.h"

#include <string>

namespace engine {
class Button;
} // namespace engine

class HintWindow;
class WindowBackground;

// A scrolling list of the items of one battle catalogue (instruments, cell
// shapes) to choose from for a seat. Locked items are drawn faded; choosing one
// asks, in a hint window inside the picker, whether to unlock it for ZORBs. The
// delegate hears the item chosen, once it is unlocked, as an ended touch with
// the item's number, and every touch of the close button as index -1.
class PickerWindow : public Window, public WindowDelegate {
public:
    // What unlocking an item costs.
    static constexpr int unlockPrice = 30;

    bool init() override;
    void update(float dt) override;
    void updateGUI() override;

    void selectedItemEvent(engine::ScrollList* list, engine::ScrollList::SelectionEvent kind);
    void showHintWindow(int amount);
    void closeHintWindow();
    void windowButtonClicked(Window* window, int index, engine::TouchPhase kind) override;

    engine::ScrollList* getItemList() const { return itemList; }
    engine::Button* getCloseButton() const { return closeButton; }
    WindowBackground* getWindowBackground() const { return windowBackground; }
    HintWindow* getHintWindow() const { return hintWindow; }
    int getSelectedItem() const { return selectedItem; }

protected:
    // The catalogue the picker shows; the title is translated.
    virtual std::string getPickerTitle() const = 0;
    virtual int getItemNbr() const = 0;
    virtual std::string getItemName(int item) const = 0;
    virtual std::string getItemIcon(int item) const = 0;
    virtual bool isItemUnlocked(int item) const = 0;
    virtual void unlockItem(int item) = 0;
    // What a finger going down on the item sounds like.
    virtual void itemTouched(int item) = 0;

private:
    engine::Node* createEntry(int item);

    engine::ScrollList* itemList = nullptr;
    engine::Button* closeButton = nullptr;
    WindowBackground* windowBackground = nullptr;
    HintWindow* hintWindow = nullptr;
    int selectedItem = 0;
};
