#pragma once

#include "model/Atom.h"

// The ordinary cell: four hits burst it, and it bursts by firing a shot in each direction.
class NormalAtom : public Atom {
public:
    explicit NormalAtom(Grid* grid) : Atom(grid, AtomType::Normal) {}

    AtomType getType() const override { return AtomType::Normal; }
    Atom* copy(Grid* grid) const override;
    void copyState(const Atom* other) override;
    void randomize(std::mt19937& random) override;
    void gotProton() override;
    void explode() override;
    void write(std::ostream& out) const override;
    void read(std::istream& in) override;

    // Hits still needed to burst: 1..4 while alive, 0 once burst.
    int getLife() const { return life; }
    // Values above 4 become 4; a value below 1 bursts the atom.
    void setLife(int value);

private:
    int life = 4;
};
