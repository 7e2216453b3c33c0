/*
 * Bursts an electric atom and runs lightning outward along its row and column until it meets an
 * atom or the edge. Struck atoms explode by recursion, before the next direction is tried.
 */
#include "model/ElectricAtom.h"

#include "model/Grid.h"
#include "model/ViewInterfaces.h"

Atom* ElectricAtom::copy(Grid* onGrid) const {
    return copyAs<ElectricAtom>(onGrid);
}

void ElectricAtom::randomize(std::mt19937& random) {
    randomizeLife(random);
}

void ElectricAtom::explode() {
    // Two electric atoms in line would strike each other forever without this check and the flag
    // set before the strikes.
    if (destroyed) {
        return;
    }
    markDestroyed();
    life = 0;
    if (view != nullptr) {
        view->atomExploded();
    }
    for (const Direction direction : directionsInTurn) {
        strike(direction);
    }
}

void ElectricAtom::strike(Direction direction) {
    Position step;
    switch (direction) {
    case Direction::Up:
        step = {0, 1};
        break;
    case Direction::Down:
        step = {0, -1};
        break;
    case Direction::Left:
        step = {-1, 0};
        break;
    case Direction::Right:
        step = {1, 0};
        break;
    }
    Position cell = gridPosition;
    // From (2, 3) going right with (3, 3) empty, an atom at (4, 3) is struck at distance 2.
    for (int distance = 1;; ++distance) {
        cell = {cell.x + step.x, cell.y + step.y};
        if (!grid->containsGridPos(cell)) {
            return;
        }
        Atom* struck = grid->getAtomAtGridPos(cell);
        if (struck == nullptr) {
            continue;
        }
        if (!struck->isDestroyed() && struck->canExplode()) {
            struck->explode();
        }
        if (view != nullptr) {
            view->atomLightning(direction, distance);
        }
        return;
    }
}
