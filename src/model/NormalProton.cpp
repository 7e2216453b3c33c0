/*
 * Moves the shot one unit, then spends it on an unburst atom found at its position.
 */
#include "model/NormalProton.h"

#include "model/Atom.h"
#include "model/Grid.h"

void NormalProton::step() {
    Proton::step();
    if (destroyed) {
        return;
    }
    Atom* atom = grid->getAtomAtWorldPos(position);
    if (atom != nullptr && !atom->isDestroyed()) {
        atom->gotProton();
        destroyed = true;
    }
}
