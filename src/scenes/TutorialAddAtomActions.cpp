/*
 * Puts normal, electric and wall cells on the board that the delegate supplies. Each step does its
 * whole work on entering and marks itself finished, so the script drops it within the same update.
 * Without a board or a created cell, the step still finishes and the script goes on.
 */
#include "scenes/TutorialAddAtomActions.h"

#include "model/ElectricAtom.h"
#include "model/Grid.h"
#include "model/NormalAtom.h"
#include "scenes/TutorialDelegate.h"

namespace {

// The new cell, or null when the screen has no board or the position is off it.
template <typename AtomKind>
AtomKind* addAtom(const TutorialDelegate& delegate, AtomType type, const Position& position) {
    Grid* grid = delegate.tutorialGetGrid();
    if (grid == nullptr) {
        return nullptr;
    }
    // The cast is unchecked, so the template argument must match the type: NormalAtom with
    // AtomType::Normal, for instance.
    return static_cast<AtomKind*>(grid->createAtomAtGridPos(type, position));
}

} // namespace

TutorialAddNormalAtomAction::TutorialAddNormalAtomAction(TutorialDelegate& delegate,
                                                         const Position& position, int life)
    : delegate(delegate), position(position), life(life) {}

void TutorialAddNormalAtomAction::onEnter() {
    TutorialAction::onEnter();
    if (auto* atom = addAtom<NormalAtom>(delegate, AtomType::Normal, position)) {
        atom->setLife(life);
    }
    // This has to come after the base onEnter, which clears the flag.
    finished = true;
}

TutorialAddElectricAtomAction::TutorialAddElectricAtomAction(TutorialDelegate& delegate,
                                                             const Position& position, int life)
    : delegate(delegate), position(position), life(life) {}

void TutorialAddElectricAtomAction::onEnter() {
    TutorialAction::onEnter();
    if (auto* atom = addAtom<ElectricAtom>(delegate, AtomType::Electric, position)) {
        atom->setLife(life);
    }
    finished = true;
}

TutorialAddWallAtomAction::TutorialAddWallAtomAction(TutorialDelegate& delegate,
                                                     const Position& position)
    : delegate(delegate), position(position) {}

void TutorialAddWallAtomAction::onEnter() {
    TutorialAction::onEnter();
    // A wall is given no life, so the returned cell is not needed.
    addAtom<Atom>(delegate, AtomType::Wall, position);
    finished = true;
}
