/*
 * Supplies the picker with the cell shapes: names, icons and count come from PlayerAtom, while the
 * unlocked state is read from and written to ConfigManager. The list, the touches and the payment
 * are handled by the base class.
 */
#include "windows/PickShapeWindow.h"

#include "common/Translation.h"
#include "model/PlayerAtom.h"
#include "services/ConfigManager.h"

namespace {

// Item numbers are the enum's values, so they must run from 0 to the shape count minus one.
PlayerAtom::ShapeType shapeOf(int item) {
    return static_cast<PlayerAtom::ShapeType>(item);
}

} // namespace

PickShapeWindow* PickShapeWindow::create() {
    return engine::create<PickShapeWindow>();
}

std::string PickShapeWindow::getPickerTitle() const {
    return tr("Pick a shape");
}

int PickShapeWindow::getItemNbr() const {
    return PlayerAtom::getShapeNbr();
}

std::string PickShapeWindow::getItemName(int item) const {
    return PlayerAtom::getShapeName(shapeOf(item));
}

std::string PickShapeWindow::getItemIcon(int item) const {
    return PlayerAtom::getShapeIcon(shapeOf(item));
}

bool PickShapeWindow::isItemUnlocked(int item) const {
    return ConfigManager::getSingletonPtr()->isShapeUnlocked(shapeOf(item));
}

void PickShapeWindow::unlockItem(int item) {
    ConfigManager::getSingletonPtr()->unlockShape(shapeOf(item));
}

// A shape has no sound of its own: the click of the touch is all.
void PickShapeWindow::itemChosen(int) {}
