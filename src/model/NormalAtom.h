#pragma once

#include "model/LivingAtom.h"

// The ordinary cell: four hits burst it, and it bursts by firing a shot in each direction.
class NormalAtom : public LivingAtom {
public:
    explicit NormalAtom(Grid* grid) : LivingAtom(grid, AtomType::Normal, 4) {}

    AtomType getType() const override { return AtomType::Normal; }
    Atom* copy(Grid* grid) const override;
    void randomize(std::mt19937& random) override;
    void explode() override;
};
