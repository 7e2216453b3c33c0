/*
 * Flies until it stands on a cell centre, then claims or hits that cell and is spent.
 */
#include "model/PlayerProton.h"

#include "model/Grid.h"
#include "model/PlayerAtom.h"
#include "model/ViewInterfaces.h"

void PlayerProton::step() {
    Proton::step();
    if (destroyed) {
        return;
    }
    // Fired from x 15, it passes 16 to 29 untouched and acts at 30, in column 2.
    if (position.x % 15 != 0 || position.y % 15 != 0) {
        return;
    }
    const Position cell = {position.x / 15, position.y / 15};
    Atom* atom = grid->getAtomAtGridPos(cell);
    if (atom == nullptr || atom->isDestroyed()) {
        if (Atom* claimed = grid->createAtomAtGridPos(AtomType::Player, cell)) {
            static_cast<PlayerAtom*>(claimed)->setPlayer(player);
        }
    } else {
        // The owner changes before the hit, so if the hit bursts the cell, its shots already
        // belong to the new player.
        if (atom->getType() == AtomType::Player) {
            static_cast<PlayerAtom*>(atom)->setPlayer(player);
        }
        atom->gotProton();
    }
    destroyed = true;
}

void PlayerProton::setPlayer(int newPlayer) {
    player = newPlayer;
    if (view != nullptr) {
        view->protonPlayerChanged();
    }
}
