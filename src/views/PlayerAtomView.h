#pragma once

#include "views/AtomView.h"

namespace engine {
class Sprite;
}

// A battle player's cell: the player's chosen shape, tinted in the player's colour, and a
// burst that plays the player's instrument.
class PlayerAtomView : public AtomView {
public:
    static PlayerAtomView* create();

    void setAtom(Atom* atom) override;
    void atomGotProton() override;
    void atomLifeChanged() override;
    void atomExploded() override;
    // Redraws the cell in its new owner's shape and tints it to the owner's colour.
    void atomPlayerChanged() override;
    // A cell that stood on the board before its view takes its owner's colour at once; a cell
    // being placed has no owner yet and tints to the one it is given.
    void atomWasOnBoard() override;

    engine::Sprite* getSprite() const { return sprite; }

private:
    engine::Sprite* sprite = nullptr;
};
