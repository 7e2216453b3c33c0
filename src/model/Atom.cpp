/*
 * Keeps the state shared by the kinds of atom: position, burst flag and view. Hits and moves are
 * passed on to the view when there is one, and bursts to the board, which collects their cells for
 * removal.
 */
#include "model/Atom.h"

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
    // gridPosition is set first because markDestroyed reports it; the copy of a burst atom has to
    // register with its own board, or that board would not know there is something to remove.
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
    // Virtual, so a kind's own hit rule runs.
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

void Atom::markDestroyed() {
    destroyed = true;
    if (grid != nullptr) {
        grid->atomBurst(gridPosition);
    }
}
