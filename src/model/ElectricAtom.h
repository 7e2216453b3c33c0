#pragma once

#include "model/LivingAtom.h"

// The electric cell: it bursts without shots, striking the nearest cell in each direction at
// once; a struck cell bursts whatever its life, and walls and burst cells stop the lightning.
class ElectricAtom : public LivingAtom {
public:
    explicit ElectricAtom(Grid* grid) : LivingAtom(grid, AtomType::Electric, 4) {}

    AtomType getType() const override { return AtomType::Electric; }
    Atom* copy(Grid* grid) const override;
    void randomize(std::mt19937& random) override;
    void explode() override;

private:
    void strike(Direction direction);
};
