#pragma once

#include "model/Atom.h"
#include "model/BoardTypes.h"
#include "model/Proton.h"

#include <istream>
#include <memory>
#include <ostream>
#include <random>
#include <vector>

class GridViewInterface;

// The board: a rectangle of cells, each empty or holding one atom, and the shots in flight.
// It owns both and advances a chain reaction by one tick per step(). Cell (x, y) is centred on
// world position (15x, 15y); the world rectangle reaches 10 units beyond the outer centres.
class Grid {
public:
    // How a board without a view runs its ticks. Both give the same atoms, shots and counters
    // after every tick. OneUnit is the rule as written: every shot takes its one-unit step and
    // looks at the board, and every cell is visited twice a tick; it stays as the reference
    // that Quick is checked against. Quick lets a shot fly between the cells where something
    // can happen without looking, and visits the cells only after a burst. Boards with a view
    // always take OneUnit ticks. A copy takes the ticks of its original.
    enum class Stepping { Quick, OneUnit };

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
    // copy(), owned.
    std::unique_ptr<Grid> clone() const;
    // Makes target what copy() would return, reusing the atoms and memory it already has.
    void copyInto(Grid& target) const;

    bool containsGridPos(const Position& position) const;
    bool containsWorldPos(const Position& position) const;
    // The cell nearest to a world position (division truncating toward zero; not range checked).
    Position pickGridAtWorldPos(const Position& position) const;
    Atom* getAtomAtGridPos(const Position& position) const;
    // The atom of cell x * size.y + y, or null, unchecked: for scans of every cell in order.
    Atom* getAtomAtIndex(std::size_t index) const { return atoms[index].get(); }
    // Only a world position exactly on a cell centre has an atom.
    Atom* getAtomAtWorldPos(const Position& position) const;
    Atom* pickAtomAtWorldPos(const Position& position) const;

    // Takes the atom and places it, replacing what stood there; outside the board it is deleted.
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
    // Steps until the board is still, exactly as a caller calling step() until isFinished()
    // would, and returns the largest chainCount read after any of those steps (0 when the
    // board was still already). Quick boards skip the ticks in which every shot makes a quiet
    // move, since nothing else can change in them.
    int runToStill();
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

    void setStepping(Stepping newStepping);
    Stepping getStepping() const { return stepping; }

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
    const std::vector<std::unique_ptr<Proton>>& getProtons() const { return protons; }
    // Atoms removed since the board was last still.
    int getChainCount() const { return chainCount; }
    // The largest chainCount reached since the board was last cleared.
    int getMaxChain() const { return maxChain; }
    // Counts maxChain afresh from the next reaction on, keeping the cells: the solver weighs
    // each touch's chain on its own.
    void resetMaxChain() { maxChain = 0; }

private:
    // A new atom of the kind, for this board and on no cell yet; none for a value that names
    // no kind.
    std::unique_ptr<Atom> makeAtom(AtomType type);
    friend class Atom;

    // Atoms tell their board of every burst.
    void atomBurst(const Position& cell) { burstCells.push_back(cell); }
    std::unique_ptr<Atom>& cellAt(int x, int y) {
        return atoms[static_cast<std::size_t>(x) * static_cast<std::size_t>(size.y) +
                     static_cast<std::size_t>(y)];
    }

    void moveProtons();
    void removeDestroyedAtoms();
    void removeBurstCells();

    bool takesQuickSteps() const {
        return view == nullptr && stepping == Stepping::Quick && !holdsForeignAtoms;
    }
    bool stepQuickly();
    int runToStillQuickly();
    void moveProtonsQuickly();
    // Moves the shot at index i down to index kept, which the walks past spent shots fill.
    void keep(std::size_t i, std::size_t& kept) {
        if (i != kept) {
            protons[kept] = std::move(protons[i]);
        }
        kept += 1;
    }
    // How many of the shot's next moves are sure to be uneventful on the board as it stands.
    int countQuietMoves(const Proton& proton) const;
    // Counted quiet moves no longer hold once a cell gains an atom.
    void forgetQuietMoves() { layoutVersion += 1; }

    GridViewInterface* view = nullptr;
    // x-major: the atom of (x, y) at x * size.y + y, or null.
    std::vector<std::unique_ptr<Atom>> atoms;
    std::vector<std::unique_ptr<Proton>> protons;
    Position size;
    Position worldMin;
    Position worldMax;
    int maxChain = 0;
    int chainCount = 0;
    Stepping stepping = Stepping::Quick;
    // The cells of the atoms that burst since the last removal pass (and perhaps more): every
    // burst atom on the board is in one of them.
    std::vector<Position> burstCells;
    // An atom made for another board reports its bursts there, so this board cannot rely on
    // burstCells and takes OneUnit ticks.
    bool holdsForeignAtoms = false;
    std::uint32_t layoutVersion = 0;
};
