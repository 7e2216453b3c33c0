#pragma once

#include "model/Atom.h"

// The electric cell: it bursts without shots, striking the nearest cell in each direction at
// once; a struck cell bursts whatever its life, and walls and burst cells stop the lightning.
class ElectricAtom : public Atom {
public:
    explicit ElectricAtom(Grid* grid) : Atom(grid, AtomType::Electric) {}

    AtomType getType() const override { return AtomType::Electric; }
    Atom* copy(Grid* grid) const override;
    void copyState(const Atom* other) override;
    void randomize(std::mt19937& random) override;
    void gotProton() override;
    void explode() override;
    void write(std::ostream& out) const override;
    void read(std::istream& in) override;

    int getLife() const { return life; }
    void setLife(int value);

private:
    void strike(Direction direction);

    int life = 4;
};
