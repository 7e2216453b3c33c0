/*
 * Supplies the normal cell's burst, which the life counting in LivingAtom triggers.
 */
#include "model/NormalAtom.h"

#include "model/Grid.h"
#include "model/ViewInterfaces.h"

Atom* NormalAtom::copy(Grid* onGrid) const {
    return copyAs<NormalAtom>(onGrid);
}

void NormalAtom::randomize(std::mt19937& random) {
    randomizeLife(random);
}

void NormalAtom::explode() {
    if (destroyed) {
        return;
    }
    // Marked before anything is fired, so a repeated call returns above and cannot fire a second
    // set of shots.
    markDestroyed();
    life = 0;
    for (const Direction direction : directionsInTurn) {
        if (Proton* proton = grid->createProton(ProtonType::Normal)) {
            proton->setPosition(worldPosition);
            proton->setDirection(direction);
        }
    }
    if (view != nullptr) {
        view->atomExploded();
    }
}
