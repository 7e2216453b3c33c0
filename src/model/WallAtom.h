#pragma once

#include "model/Atom.h"

// The blocking cell: it cannot be touched or burst, and it stops shots and lightning.
class WallAtom : public Atom {
public:
    explicit WallAtom(Grid* grid) : Atom(grid, AtomType::Wall) {}

    AtomType getType() const override { return AtomType::Wall; }
    Atom* copy(Grid* grid) const override;
    bool canExplode() const override { return false; }
    bool canBeTapped() const override { return false; }
};
