/*
 * Moves a shot, spends it at the board's edge and manages its counted view. Derived shots call
 * step here first, then check destroyed before looking at a cell.
 */
#include "model/Proton.h"

#include "model/Grid.h"
#include "model/ViewInterfaces.h"

Proton::Proton(Grid* grid) : grid(grid) {}

Proton::~Proton() {
    if (view != nullptr) {
        // The view forgets the shot before the reference goes, as others may still hold the view.
        view->setProton(nullptr);
        view->release();
    }
}

void Proton::createView() {
    if (view != nullptr) {
        view->setProton(nullptr);
        view->release();
        view = nullptr;
    }
    ViewFactory* factory = getViewFactory();
    if (factory == nullptr) {
        return;
    }
    // getType is virtual, so calling this from the constructor would ask for a Base view.
    view = factory->createProtonView(getType());
    if (view != nullptr) {
        view->retain();
        view->setProton(this);
    }
}

void Proton::step() {
    if (destroyed) {
        return;
    }
    moveOneUnit();
    if (!grid->containsWorldPos(position)) {
        destroyed = true;
        if (view != nullptr) {
            view->protonExploded();
        }
    }
}

// Makes no edge check, so several units may be taken at once only when the skipped moves are known
// to be uneventful.
void Proton::moveUnits(int units) {
    switch (direction) {
    case Direction::Up:
        position.y += units;
        break;
    case Direction::Down:
        position.y -= units;
        break;
    case Direction::Left:
        position.x -= units;
        break;
    case Direction::Right:
        position.x += units;
        break;
    }
}
