#include "model/Atom.h"

#include "model/BinaryStream.h"
#include "model/Grid.h"
#include "model/ViewInterfaces.h"

Atom::Atom(Grid* grid) : grid(grid) {}

Atom::~Atom() {
    if (view != nullptr) {
        view->setAtom(nullptr);
        view->release();
    }
}

Atom* Atom::copy(Grid* onGrid) const {
    return copyAs<Atom>(onGrid);
}

void Atom::copyState(const Atom* other) {
    gridPosition = other->gridPosition;
    worldPosition = other->worldPosition;
    if (other->destroyed) {
        markDestroyed();
    } else {
        destroyed = false;
    }
}

void Atom::createView() {
    if (view != nullptr) {
        view->setAtom(nullptr);
        view->release();
        view = nullptr;
    }
    ViewFactory* factory = getViewFactory();
    if (factory == nullptr) {
        return;
    }
    view = factory->createAtomView(getType());
    if (view != nullptr) {
        view->retain();
        view->setAtom(this);
    }
}

void Atom::randomize(std::mt19937&) {}

void Atom::setGridPosition(const Position& position) {
    gridPosition = position;
    worldPosition = {15 * position.x, 15 * position.y};
    if (view != nullptr) {
        view->refresh();
    }
}

void Atom::tap() {
    if (view != nullptr) {
        view->atomWasTapped();
    }
    gotProton();
}

void Atom::gotProton() {
    if (view != nullptr) {
        view->atomGotProton();
    }
}

void Atom::explode() {
    markDestroyed();
}

void Atom::write(std::ostream&) const {}

void Atom::read(std::istream&) {}

void Atom::changeLife(int& life, int value) {
    if (destroyed) {
        return;
    }
    life = value;
    if (value < 1) {
        explode();
    }
    if (life > 4) {
        life = 4;
    }
    notifyLifeChanged();
}

void Atom::takeHit(int& life) {
    if (view != nullptr) {
        view->atomGotProton();
    }
    if (destroyed) {
        return;
    }
    const int before = life;
    life -= 1;
    if (before == 1) {
        explode();
    } else {
        notifyLifeChanged();
    }
}

void Atom::readLife(std::istream& in, int& life) {
    std::int32_t stored = 4;
    readInt32(in, stored);
    // Only the solver's generator writes boards, always with lives 1..4; a damaged record
    // with a spent life keeps the cell alive rather than bursting it while the board loads.
    changeLife(life, stored < 1 ? 1 : stored);
}

void Atom::randomizeLife(std::mt19937& random, int& life) {
    const std::uint32_t draw = random();
    changeLife(life, static_cast<int>(draw & 3) + 1);
}

void Atom::markDestroyed() {
    destroyed = true;
    if (grid != nullptr) {
        grid->atomBurst(gridPosition);
    }
}

void Atom::notifyLifeChanged() const {
    if (view != nullptr) {
        view->atomLifeChanged();
    }
}
