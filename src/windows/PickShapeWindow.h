/*
 * Fills in the picker's catalogue hooks for cell shapes, adding no state of its own, so selection
 * and unlocking follow the base class's flow.
 */
#pragma once

#include "windows/PickerWindow.h"

// Chooses the look of a seat's cells.
class PickShapeWindow : public PickerWindow {
public:
    static PickShapeWindow* create();

protected:
    std::string getPickerTitle() const override;
    int getItemNbr() const override;
    std::string getItemName(int item) const override;
    std::string getItemIcon(int item) const override;
    bool isItemUnlocked(int item) const override;
    void unlockItem(int item) override;
    void itemChosen(int item) override;
};
