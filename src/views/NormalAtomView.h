#pragma once

#include "views/AtomView.h"

namespace engine {
class Sprite;
}

// The ordinary cell: one picture per life, a spin when hit, a burst with a bell note.
class NormalAtomView : public AtomView {
public:
    static NormalAtomView* create();

    void setAtom(Atom* atom) override;
    void atomGotProton() override;
    void atomLifeChanged() override;
    void atomExploded() override;

    // The picture of the current life, or null.
    engine::Sprite* getSprite() const { return sprite; }

private:
    engine::Sprite* sprite = nullptr;
};
