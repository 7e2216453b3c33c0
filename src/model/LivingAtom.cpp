#include "model/LivingAtom.h"

#include "model/BinaryStream.h"
#include "model/ViewInterfaces.h"

void LivingAtom::copyState(const Atom* other) {
    Atom::copyState(other);
    life = static_cast<const LivingAtom*>(other)->life;
    notifyLifeChanged();
}

void LivingAtom::gotProton() {
    if (view != nullptr) {
        view->atomGotProton();
    }
    if (destroyed) {
        return;
    }
    const int before = life;
    life -= 1;
    if (before == 1) {
        explode();
    } else {
        notifyLifeChanged();
    }
}

void LivingAtom::write(std::ostream& out) const {
    writeInt32(out, life);
}

void LivingAtom::read(std::istream& in) {
    std::int32_t stored = 4;
    readInt32(in, stored);
    // Only the solver's generator writes boards, always with lives 1..4; a damaged record
    // with a spent life keeps the cell alive rather than bursting it while the board loads.
    setLife(stored < 1 ? 1 : stored);
}

void LivingAtom::setLife(int value) {
    if (destroyed) {
        return;
    }
    life = value;
    if (value < 1) {
        explode();
    }
    if (life > 4) {
        life = 4;
    }
    notifyLifeChanged();
}

void LivingAtom::randomizeLife(std::mt19937& random) {
    const std::uint32_t draw = random();
    setLife(static_cast<int>(draw & 3) + 1);
}

void LivingAtom::notifyLifeChanged() const {
    if (view != nullptr) {
        view->atomLifeChanged();
    }
}
