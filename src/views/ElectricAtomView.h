#pragma once

#include "views/AtomView.h"

namespace engine {
class Sprite;
}

// The electric cell: purple star pictures, a turning burst with a piano note, and a bolt of
// lightning to every cell it strikes.
class ElectricAtomView : public AtomView {
public:
    static ElectricAtomView* create();

    void setAtom(Atom* atom) override;
    void atomLifeChanged() override;
    void atomExploded() override;
    // A bolt from this cell's centre to the struck cell's, `distance` cells away.
    void atomLightning(Direction direction, int distance) override;

    engine::Sprite* getSprite() const { return sprite; }

private:
    engine::Sprite* sprite = nullptr;
};
