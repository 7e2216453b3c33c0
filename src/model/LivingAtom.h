#pragma once

#include "model/Atom.h"

// The kinds that hits wear down: NormalAtom, ElectricAtom and PlayerAtom share one life and
// its rules.
class LivingAtom : public Atom {
public:
    void copyState(const Atom* other) override;
    void gotProton() override;
    void write(std::ostream& out) const override;
    void read(std::istream& in) override;

    // Hits still needed to burst: 1..4 while alive, 0 once burst.
    int getLife() const { return life; }
    // Values above 4 become 4; a value below 1 bursts the atom. A burst atom ignores it.
    void setLife(int value);

protected:
    LivingAtom(Grid* grid, AtomType kind, int startingLife)
        : Atom(grid, kind), life(startingLife) {}

    // One draw: life 1..4 from its two lowest bits.
    void randomizeLife(std::mt19937& random);
    void notifyLifeChanged() const;

    int life;
};
