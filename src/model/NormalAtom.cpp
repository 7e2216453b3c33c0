#include "model/NormalAtom.h"

#include "model/BinaryStream.h"
#include "model/Grid.h"
#include "model/ViewInterfaces.h"

Atom* NormalAtom::copy(Grid* onGrid) const {
    return copyAs<NormalAtom>(onGrid);
}

void NormalAtom::copyState(const Atom* other) {
    Atom::copyState(other);
    life = static_cast<const NormalAtom*>(other)->life;
    notifyLifeChanged();
}

void NormalAtom::randomize(std::mt19937& random) {
    randomizeLife(random, life);
}

void NormalAtom::gotProton() {
    takeHit(life);
}

void NormalAtom::explode() {
    if (destroyed) {
        return;
    }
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

void NormalAtom::write(std::ostream& out) const {
    writeInt32(out, life);
}

void NormalAtom::read(std::istream& in) {
    readLife(in, life);
}

void NormalAtom::setLife(int value) {
    changeLife(life, value);
}
