/*
 * Supplies the picker with the instruments: MusicSoundManager gives the names, icons and count,
 * and ConfigManager keeps which ones are unlocked. The base class runs the list and the payment.
 */
#include "windows/PickSoundWindow.h"

#include "audio/MusicSoundManager.h"
#include "common/Translation.h"
#include "services/ConfigManager.h"

namespace {

// Relies on the instruments being numbered from 0 without gaps, as the picker counts its items.
MusicSoundManager::Instrument instrumentOf(int item) {
    return static_cast<MusicSoundManager::Instrument>(item);
}

} // namespace

PickSoundWindow* PickSoundWindow::create() {
    return engine::create<PickSoundWindow>();
}

std::string PickSoundWindow::getPickerTitle() const {
    return tr("Pick a sound");
}

int PickSoundWindow::getItemNbr() const {
    return MusicSoundManager::getSingletonPtr()->getInstrumentNbr();
}

std::string PickSoundWindow::getItemName(int item) const {
    return MusicSoundManager::getSingletonPtr()->getInstrumentName(instrumentOf(item));
}

std::string PickSoundWindow::getItemIcon(int item) const {
    return MusicSoundManager::getSingletonPtr()->getInstrumentIcon(instrumentOf(item));
}

bool PickSoundWindow::isItemUnlocked(int item) const {
    return ConfigManager::getSingletonPtr()->isInstrumentUnlocked(instrumentOf(item));
}

void PickSoundWindow::unlockItem(int item) {
    ConfigManager::getSingletonPtr()->unlockInstrument(instrumentOf(item));
}

// The picker calls this before it looks at the lock, so a locked instrument can be heard before
// paying.
void PickSoundWindow::itemChosen(int item) {
    MusicSoundManager::getSingletonPtr()->play(instrumentOf(item), true);
}
