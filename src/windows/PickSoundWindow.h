#pragma once

#include "windows/PickerWindow.h"

// Chooses a seat's instrument, the one its bursting cells play; choosing an
// entry plays one of its notes.
class PickSoundWindow : public PickerWindow {
public:
    static PickSoundWindow* create();

protected:
    std::string getPickerTitle() const override;
    int getItemNbr() const override;
    std::string getItemName(int item) const override;
    std::string getItemIcon(int item) const override;
    bool isItemUnlocked(int item) const override;
    void unlockItem(int item) override;
    void itemChosen(int item) override;
};
