/*
 * Owns the cells, the shots and the link to the view, and runs a chain reaction tick by tick. A
 * tick lets atoms step, moves shots, then removes burst atoms and counts them; a board that can
 * take quick steps hands the tick to stepQuickly instead. Atoms report bursts into burstCells,
 * which lets isFinished skip a scan on such boards. Copies start without view or shots, and their
 * atoms are made for the new board so that bursts are reported to the right one.
 */
#include "model/Grid.h"

#include "model/ElectricAtom.h"
#include "model/NormalAtom.h"
#include "model/NormalProton.h"
#include "model/PlayerAtom.h"
#include "model/PlayerProton.h"
#include "model/ViewInterfaces.h"
#include "model/WallAtom.h"

#include <algorithm>

Grid::~Grid() {
    // The view goes first: destroy() deletes atoms without telling it.
    destroyView();
    destroy();
}

void Grid::createWithSize(const Position& newSize) {
    destroy();
    size = newSize;
    computeWorldRect();
    atoms.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
}

void Grid::computeWorldRect() {
    // With 4 columns the outer centres are at x = 0 and 45, so the rectangle runs from -10 to 55.
    worldMin = {-10, -10};
    worldMax = {15 * size.x - 5, 15 * size.y - 5};
}

void Grid::destroy() {
    maxChain = 0;
    chainCount = 0;
    atoms.clear();
    protons.clear();
    size = {0, 0};
    burstCells.clear();
    holdsForeignAtoms = false;
}

Grid* Grid::copy() const {
    return clone().release();
}

std::unique_ptr<Grid> Grid::clone() const {
    auto board = std::make_unique<Grid>();
    board->size = size;
    board->worldMin = worldMin;
    board->worldMax = worldMax;
    board->maxChain = maxChain;
    board->stepping = stepping;
    board->atoms.reserve(atoms.size());
    for (const std::unique_ptr<Atom>& atom : atoms) {
        board->atoms.emplace_back(atom != nullptr ? atom->copy(board.get()) : nullptr);
    }
    return board;
}

void Grid::copyInto(Grid& target) const {
    target.destroyView();
    target.protons.clear();
    if (target.atoms.size() != atoms.size()) {
        target.atoms.clear();
        target.atoms.resize(atoms.size());
    }
    target.size = size;
    target.worldMin = worldMin;
    target.worldMax = worldMax;
    target.maxChain = maxChain;
    target.chainCount = 0;
    target.stepping = stepping;
    // Cleared before the cells are copied, because copying a burst atom enters its cell here
    // again.
    target.burstCells.clear();
    target.holdsForeignAtoms = false;
    target.forgetQuietMoves();
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        const Atom* source = atoms[i].get();
        std::unique_ptr<Atom>& cell = target.atoms[i];
        // An atom is reused only if it is of the same kind, reports to target and has no view;
        // otherwise it is deleted and a fresh copy made below.
        if (cell != nullptr && (source == nullptr || cell->kind != source->kind ||
                                cell->grid != &target || cell->view != nullptr)) {
            cell.reset();
        }
        if (source == nullptr) {
            continue;
        }
        if (cell != nullptr) {
            cell->copyState(source);
        } else {
            cell.reset(source->copy(&target));
        }
    }
}

bool Grid::containsGridPos(const Position& position) const {
    return position.x >= 0 && position.x < size.x && position.y >= 0 && position.y < size.y;
}

bool Grid::containsWorldPos(const Position& position) const {
    return worldMin.x <= position.x && position.x <= worldMax.x && worldMin.y <= position.y &&
           position.y <= worldMax.y;
}

Position Grid::pickGridAtWorldPos(const Position& position) const {
    // Adding 7 rounds to the nearest centre: 22 gives 29 / 15 = 1 and 23 gives 30 / 15 = 2.
    // Truncation toward zero puts the left margin, down to -10, in column 0.
    return {(position.x + 7) / 15, (position.y + 7) / 15};
}

Atom* Grid::getAtomAtGridPos(const Position& position) const {
    if (!containsGridPos(position)) {
        return nullptr;
    }
    return atoms[static_cast<std::size_t>(position.x) * static_cast<std::size_t>(size.y) +
                 static_cast<std::size_t>(position.y)]
        .get();
}

Atom* Grid::getAtomAtWorldPos(const Position& position) const {
    if (position.x % 15 != 0 || position.y % 15 != 0) {
        return nullptr;
    }
    return getAtomAtGridPos({position.x / 15, position.y / 15});
}

Atom* Grid::pickAtomAtWorldPos(const Position& position) const {
    return getAtomAtGridPos(pickGridAtWorldPos(position));
}

void Grid::addAtomAtGridPos(Atom* atom, const Position& position) {
    // Ownership is taken before the range check, so the early return deletes the atom.
    std::unique_ptr<Atom> owned(atom);
    if (!containsGridPos(position)) {
        return;
    }
    destroyAtomAtGridPos(position.x, position.y);
    cellAt(position.x, position.y) = std::move(owned);
    forgetQuietMoves();
    if (atom->grid != this) {
        holdsForeignAtoms = true;
    }
    if (atom->isDestroyed()) {
        // The atom reported its burst, if to this board at all, under the position it had then, so
        // its new cell is entered here.
        burstCells.push_back(position);
    }
    atom->setGridPosition(position);
    if (view != nullptr) {
        view->atomCreated(atom);
    }
}

Atom* Grid::createAtomAtGridPos(AtomType type, const Position& position) {
    if (!containsGridPos(position)) {
        return nullptr;
    }
    std::unique_ptr<Atom> made = makeAtom(type);
    Atom* atom = made.get();
    if (atom != nullptr) {
        addAtomAtGridPos(made.release(), position);
    }
    return atom;
}

std::unique_ptr<Atom> Grid::makeAtom(AtomType type) {
    switch (type) {
    case AtomType::Base:
        return std::make_unique<Atom>(this);
    case AtomType::Normal:
        return std::make_unique<NormalAtom>(this);
    case AtomType::Electric:
        return std::make_unique<ElectricAtom>(this);
    case AtomType::Wall:
        return std::make_unique<WallAtom>(this);
    case AtomType::Player:
        return std::make_unique<PlayerAtom>(this);
    }
    return nullptr;
}

void Grid::destroyAtomAtGridPos(int x, int y) {
    std::unique_ptr<Atom>& cell = cellAt(x, y);
    if (cell == nullptr) {
        return;
    }
    if (view != nullptr) {
        // The view hears of the removal while the atom still exists.
        view->atomDestroyed(cell.get());
    }
    // The cell is empty before the atom goes, whatever its deletion does.
    const std::unique_ptr<Atom> atom = std::move(cell);
}

Proton* Grid::createProton(ProtonType type) {
    std::unique_ptr<Proton> made;
    switch (type) {
    case ProtonType::Base:
        made = std::make_unique<Proton>(this);
        break;
    case ProtonType::Normal:
        made = std::make_unique<NormalProton>(this);
        break;
    case ProtonType::Player:
        made = std::make_unique<PlayerProton>(this);
        break;
    }
    if (made == nullptr) {
        return nullptr;
    }
    Proton* proton = made.get();
    protons.push_back(std::move(made));
    if (view != nullptr) {
        view->protonCreated(proton);
    }
    return proton;
}

bool Grid::step() {
    if (takesQuickSteps()) {
        return stepQuickly();
    }
    for (const std::unique_ptr<Atom>& atom : atoms) {
        if (atom != nullptr && !atom->isDestroyed()) {
            atom->step();
        }
    }
    moveProtons();
    // Runs after the shots have moved, so atoms burst in this tick are also removed and counted in
    // it, before stillness is judged.
    removeDestroyedAtoms();
    const bool still = isFinished();
    if (still) {
        chainCount = 0;
    }
    return still;
}

void Grid::moveProtons() {
    // Shots fired during the walk are appended behind it and move in this same tick.
    for (std::size_t i = 0; i < protons.size();) {
        // A plain pointer, not a reference into the vector: a shot fired during step() can make
        // the vector grow and move its elements, while the shot itself stays put.
        Proton* proton = protons[i].get();
        proton->step();
        if (!proton->isDestroyed()) {
            ++i;
            continue;
        }
        if (view != nullptr) {
            view->protonDestroyed(proton);
        }
        // The index stays, since the next shot slides into this place.
        protons.erase(protons.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void Grid::removeDestroyedAtoms() {
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            const Atom* atom = cellAt(x, y).get();
            if (atom != nullptr && atom->isDestroyed()) {
                destroyAtomAtGridPos(x, y);
                // The count runs on over ticks until the board is still: 2 atoms removed in one
                // tick and 3 in the next make a chain of 5.
                chainCount += 1;
                maxChain = std::max(maxChain, chainCount);
            }
        }
    }
    // The scan above covered the whole board, so no burst atom is left for the list to point to.
    burstCells.clear();
}

bool Grid::isFinished() const {
    if (!protons.empty()) {
        return false;
    }
    // An empty list proves there is no burst atom. A filled one may hold outdated cells, so then
    // the scan below decides.
    if (takesQuickSteps() && burstCells.empty()) {
        return true;
    }
    for (const std::unique_ptr<Atom>& atom : atoms) {
        if (atom != nullptr && atom->isDestroyed()) {
            return false;
        }
    }
    return true;
}

bool Grid::isSolved() const {
    for (const std::unique_ptr<Atom>& atom : atoms) {
        if (atom != nullptr && atom->canExplode() && !atom->isDestroyed()) {
            return false;
        }
    }
    return true;
}

int Grid::getCriticalMass(const Position& position) const {
    const Position neighbours[] = {{position.x, position.y + 1},
                                   {position.x, position.y - 1},
                                   {position.x + 1, position.y},
                                   {position.x - 1, position.y}};
    int count = 0;
    for (const Position& neighbour : neighbours) {
        if (!containsGridPos(neighbour)) {
            continue;
        }
        const Atom* atom = getAtomAtGridPos(neighbour);
        if (atom == nullptr || atom->getType() != AtomType::Wall) {
            count += 1;
        }
    }
    // An inner cell without walls around it gives 4 and a corner 2; a corner with one wall beside
    // it counts 1 and is raised to 2.
    return std::max(count, 2);
}

int Grid::getNumberOfAtomsToExplode() const {
    int count = 0;
    for (const std::unique_ptr<Atom>& atom : atoms) {
        // Unlike isSolved(), this also counts burst atoms that still await removal.
        if (atom != nullptr && atom->canExplode()) {
            count += 1;
        }
    }
    return count;
}

int Grid::getNumberOfPlayerAtoms(int player) const {
    int count = 0;
    for (const std::unique_ptr<Atom>& atom : atoms) {
        if (atom != nullptr && atom->getType() == AtomType::Player &&
            static_cast<const PlayerAtom*>(atom.get())->getPlayer() == player) {
            count += 1;
        }
    }
    return count;
}

void Grid::createView() {
    destroyView();
    ViewFactory* factory = getViewFactory();
    if (factory == nullptr) {
        return;
    }
    view = factory->createGridView();
    if (view == nullptr) {
        return;
    }
    view->retain();
    view->setGrid(this);
    // Announces the atoms placed before the view existed; addAtomAtGridPos announces later ones.
    for (const std::unique_ptr<Atom>& atom : atoms) {
        if (atom != nullptr) {
            view->atomCreated(atom.get());
        }
    }
}

void Grid::destroyView() {
    if (view == nullptr) {
        return;
    }
    // The view may outlive this release if something else retains it, so it first lets go of the
    // board.
    view->setGrid(nullptr);
    view->release();
    view = nullptr;
    // The shots moved one unit at a time meanwhile; their counted quiet moves are stale.
    forgetQuietMoves();
}

void Grid::setStepping(Stepping newStepping) {
    stepping = newStepping;
    forgetQuietMoves();
}

void Grid::adjustSizeToContent() {
    // The clone keeps the atoms while destroy() empties this board; shots in flight are lost and
    // maxChain returns to 0.
    const std::unique_ptr<Grid> content = clone();
    destroy();
    bool found = false;
    Position low;
    Position high;
    for (int x = 0; x < content->size.x; ++x) {
        for (int y = 0; y < content->size.y; ++y) {
            if (content->getAtomAtGridPos({x, y}) == nullptr) {
                continue;
            }
            if (!found) {
                low = high = {x, y};
                found = true;
            }
            low = {std::min(low.x, x), std::min(low.y, y)};
            high = {std::max(high.x, x), std::max(high.y, y)};
        }
    }
    // Atoms at (2, 1) and (4, 5) give a board of 3 by 5 and move to (0, 0) and (2, 4). Without
    // atoms, low and high stay (0, 0) and the board becomes a single empty cell.
    createWithSize({high.x - low.x + 1, high.y - low.y + 1});
    for (int x = 0; x < content->size.x; ++x) {
        for (int y = 0; y < content->size.y; ++y) {
            if (const Atom* atom = content->getAtomAtGridPos({x, y})) {
                // Copied for this board rather than moved over, since the clone's atoms report
                // their bursts to the clone and are deleted with it.
                addAtomAtGridPos(atom->copy(this), {x - low.x, y - low.y});
            }
        }
    }
}
