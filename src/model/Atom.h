#pragma once

#include "model/BlockPool.h"
#include "model/BoardTypes.h"

#include <istream>
#include <ostream>
#include <random>

class Grid;
class AtomViewInterface;

// The content of one board cell. A plain Atom is never placed by the game; the kinds that are
// derive from it: WallAtom, and through LivingAtom NormalAtom, ElectricAtom and PlayerAtom.
class Atom {
public:
    explicit Atom(Grid* grid);
    Atom(const Atom&) = delete;
    Atom& operator=(const Atom&) = delete;
    // Lets go of the view, which then leaves the screen.
    virtual ~Atom();

    // Atoms live in the block pool: boards copied by the thousand make and delete them fast.
    // The virtual destructor makes delete pass the size of the atom's own kind.
    static void* operator new(std::size_t size) { return takePoolBlock(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        givePoolBlockBack(block, size);
    }

    virtual AtomType getType() const { return AtomType::Base; }
    // A new atom of the same kind on the given board, in the same state; the caller owns it.
    virtual Atom* copy(Grid* grid) const;
    // Takes over the state of an atom of the same kind.
    virtual void copyState(const Atom* other);
    // Makes the view of this kind through the installed factory, if there is one.
    virtual void createView();
    virtual AtomViewInterface* getView() const { return view; }
    // Called on every board step while the atom is alive; no kind does anything yet.
    virtual void step() {}
    virtual void randomize(std::mt19937& random);
    virtual bool isDestroyed() const { return destroyed; }
    virtual const Position& getGridPosition() const { return gridPosition; }
    virtual const Position& getWorldPosition() const { return worldPosition; }
    virtual void setGridPosition(const Position& position);
    virtual bool canExplode() const { return true; }
    virtual bool canBeTapped() const { return true; }
    // A touch is one hit, announced to the view first.
    virtual void tap();
    virtual void gotProton();
    virtual void explode();
    // The atom's own bytes in the board record (none for a plain atom).
    virtual void write(std::ostream& out) const;
    virtual void read(std::istream& in);

protected:
    // For the kinds, which name themselves so that the board can tell them apart cheaply.
    Atom(Grid* grid, AtomType kind) : grid(grid), kind(kind) {}

    template <class Kind>
    Atom* copyAs(Grid* onGrid) const {
        Atom* atom = new Kind(onGrid);
        atom->copyState(this);
        return atom;
    }

    // Every burst goes through here, so that the board knows it has burst atoms to remove.
    void markDestroyed();

    friend class Grid;

    Grid* grid;
    // What getType() returns.
    AtomType kind = AtomType::Base;
    AtomViewInterface* view = nullptr;
    bool destroyed = false;
    Position gridPosition;
    Position worldPosition;
};
