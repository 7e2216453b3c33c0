#pragma once

#include "model/BoardTypes.h"

class Grid;
class Atom;
class Proton;

// The board, its cells and its shots tell their views what happens through these interfaces;
// the views layer implements them and installs a ViewFactory at start-up. Without a factory
// nothing has a view and every call below is skipped, which is how the solver's and the AI's
// board copies run.
//
// Every view is held by counted reference: the model takes one reference (retain) as soon as
// it gets a view from the factory and gives it back (release) when it lets go of it. A view
// returned by the factory is not yet held by anyone on the model's side.
class CountedView {
public:
    virtual void retain() = 0;
    virtual void release() = 0;

protected:
    virtual ~CountedView() = default;
};

// The view of a whole board. The board calls it, in the order things happen:
// - setGrid(board) right after the view is made, then atomCreated for every atom already on
//   the board, column by column and rows upward; setGrid(nullptr) just before the board lets
//   go of the view.
// - atomCreated once an atom is stored in its cell and positioned; atomDestroyed while the
//   atom still exists, just before it is deleted (clearing the whole board deletes its atoms
//   without this call).
// - protonCreated right after a shot joins the board, before its position, direction and
//   player are set; protonDestroyed while the spent shot still exists, just before deletion.
class GridViewInterface : public CountedView {
public:
    virtual void setGrid(Grid* grid) = 0;
    virtual void atomCreated(Atom* atom) = 0;
    virtual void atomDestroyed(Atom* atom) = 0;
    virtual void protonCreated(Proton* proton) = 0;
    virtual void protonDestroyed(Proton* proton) = 0;
};

// The view of one cell. The atom calls it:
// - setAtom(atom) when the view is made, setAtom(nullptr) when the atom is deleted, just
//   before the reference is released;
// - refresh() whenever the atom moves to a cell: the view's per-frame refresh run at once, so
//   it stands on the atom's world position before anything else happens;
// - on a tap, atomWasTapped() first, then the hit;
// - on a hit, atomGotProton() first (a burst atom too), then atomLifeChanged() or, for the
//   last life, atomExploded();
// - a bursting cell's shots are on the board, positioned, before atomExploded(); an electric
//   cell reports atomExploded() first and then, per direction that meets a cell,
//   atomLightning(direction, distance in cells) after the struck cell has burst;
// - atomLifeChanged() after every change of life made by setLife or by copying a state, even
//   when the life was set to zero and the atom burst;
// - atomPlayerChanged() after a player cell changes hands (or takes a copied owner).
class AtomViewInterface : public CountedView {
public:
    virtual void setAtom(Atom* atom) = 0;
    virtual void refresh() = 0;
    virtual void atomWasTapped() = 0;
    virtual void atomGotProton() = 0;
    virtual void atomLifeChanged() = 0;
    virtual void atomExploded() = 0;
    virtual void atomLightning(Direction direction, int distance) = 0;
    virtual void atomPlayerChanged() = 0;
};

// The view of one shot. The shot calls it:
// - setProton(proton) when the view is made, setProton(nullptr) when the shot is deleted;
// - protonExploded() when the shot leaves the board (a shot absorbed by a cell does not call
//   it);
// - protonPlayerChanged() after a player's shot is given its player.
class ProtonViewInterface : public CountedView {
public:
    virtual void setProton(Proton* proton) = 0;
    virtual void protonExploded() = 0;
    virtual void protonPlayerChanged() = 0;
};

// Makes the view that suits each kind of board, cell and shot. May return null, in which case
// that object simply has no view.
class ViewFactory {
public:
    virtual ~ViewFactory() = default;

    virtual GridViewInterface* createGridView() = 0;
    virtual AtomViewInterface* createAtomView(AtomType type) = 0;
    virtual ProtonViewInterface* createProtonView(ProtonType type) = 0;
};

// Installs the factory that createView uses from now on (not owned); null removes it.
void setViewFactory(ViewFactory* factory);

// The installed factory, or null.
ViewFactory* getViewFactory();
