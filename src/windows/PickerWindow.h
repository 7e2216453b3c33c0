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
// shapes) to choose from for a seat. The seat's own item is ticked; locked items
// are drawn faded, with a padlock and their price; choosing one asks, in a hint
// window inside the picker, whether to unlock it for ZORBs. The delegate hears
// the item chosen, once it is unlocked, as an ended touch with the item's
// number, and every touch of the close button as index -1. A finger going down
// on an entry clicks; the entry's own sound comes only once it is chosen, so
// that dragging the list sounds no entry it passes.
class PickerWindow : public Window, public WindowDelegate {
public:
    // What unlocking an item costs.
    static constexpr int unlockPrice = 30;

    bool init() override;
    void update(float dt) override;
    void updateGUI() override;

    // Ticks the seat's own item and brings it into view.
    void setCurrentItem(int item);
    int getCurrentItem() const { return currentItem; }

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
    void buildContent() override;
    // The catalogue the picker shows; the title is translated.
    virtual std::string getPickerTitle() const = 0;
    virtual int getItemNbr() const = 0;
    virtual std::string getItemName(int item) const = 0;
    virtual std::string getItemIcon(int item) const = 0;
    virtual bool isItemUnlocked(int item) const = 0;
    virtual void unlockItem(int item) = 0;
    // What choosing the item sounds like, locked or not.
    virtual void itemChosen(int item) = 0;

private:
    engine::Node* createEntry(int item);
    // Shows the entry's tick or its padlock and price, with room left for them beside the name.
    void markEntry(engine::Node& entry, bool locked);

    engine::ScrollList* itemList = nullptr;
    engine::Button* closeButton = nullptr;
    WindowBackground* windowBackground = nullptr;
    HintWindow* hintWindow = nullptr;
    int selectedItem = 0;
    int currentItem = -1;
};
