#pragma once

#include "model/Atom.h"
#include "model/BoardTypes.h"
#include "model/Proton.h"

#include <istream>
#include <ostream>
#include <random>
#include <vector>

class GridViewInterface;

// The board: a rectangle of cells, each empty or holding one atom, and the shots in flight.
// It owns both and advances a chain reaction by one tick per step(). Cell (x, y) is centred on
// world position (15x, 15y); the world rectangle reaches 10 units beyond the outer centres.
class Grid {
public:
    Grid() = default;
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;
    ~Grid();

    // Clears the board, then makes size.x columns of size.y empty cells.
    void createWithSize(const Position& size);
    void computeWorldRect();
    // Deletes every atom (without telling the view) and every shot; counters back to 0. The
    // view and the world rectangle stay.
    void destroy();
    void load() { destroy(); }
    // The same cells in the same state and the same maxChain, without view, shots or running
    // chain count; the caller owns it.
    Grid* copy() const;

    bool containsGridPos(const Position& position) const;
    bool containsWorldPos(const Position& position) const;
    // The cell nearest to a world position (division truncating toward zero; not range checked).
    Position pickGridAtWorldPos(const Position& position) const;
    Atom* getAtomAtGridPos(const Position& position) const;
    // Only a world position exactly on a cell centre has an atom.
    Atom* getAtomAtWorldPos(const Position& position) const;
    Atom* pickAtomAtWorldPos(const Position& position) const;

    // Takes the atom and places it, replacing what stood there; outside the board the caller
    // keeps it.
    void addAtomAtGridPos(Atom* atom, const Position& position);
    // Null, and no change, for an unknown kind or a position off the board.
    Atom* createAtomAtGridPos(AtomType type, const Position& position);
    // The cell must lie on the board.
    void destroyAtomAtGridPos(int x, int y);
    // The shot joins the board before its creator sets its position and direction.
    Proton* createProton(ProtonType type);

    // One tick: atoms step, shots move (shots fired meanwhile move in the same tick), burst
    // atoms are removed and counted. Returns whether the board is now still.
    bool step();
    // Still: no shot in flight and no burst atom waiting for removal.
    bool isFinished() const;
    // Every atom that can burst has burst.
    bool isSolved() const;
    // The hits a player atom needs on this cell: its neighbours on the board that are not
    // walls, and at least 2. The position must lie on the board.
    int getCriticalMass(const Position& position) const;
    int getNumberOfAtomsToExplode() const;
    int getNumberOfPlayerAtoms(int player) const;

    void createView();
    void destroyView();
    GridViewInterface* getView() const { return view; }

    // The board record of the puzzle files.
    void write(std::ostream& out) const;
    void read(std::istream& in);
    // Crops the board to the cells that hold atoms.
    void adjustSizeToContent();
    // Fills a freshly sized board with random atoms, mirrored or not; the same engine state
    // always gives the same board.
    void randomize(std::mt19937& random);

    const Position& getSize() const { return size; }
    const Position& getWorldMin() const { return worldMin; }
    const Position& getWorldMax() const { return worldMax; }
    const std::vector<Proton*>& getProtons() const { return protons; }
    // Atoms removed since the board was last still.
    int getChainCount() const { return chainCount; }
    // The largest chainCount reached since the board was last cleared.
    int getMaxChain() const { return maxChain; }

private:
    void moveProtons();
    void removeDestroyedAtoms();

    GridViewInterface* view = nullptr;
    std::vector<std::vector<Atom*>> atoms;
    std::vector<Proton*> protons;
    Position size;
    Position worldMin;
    Position worldMax;
    int maxChain = 0;
    int chainCount = 0;
};
