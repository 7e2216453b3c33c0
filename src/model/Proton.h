#pragma once

#include "model/BlockPool.h"
#include "model/BoardTypes.h"

#include <cstdint>

class Grid;
class ProtonViewInterface;

// A shot fired by a bursting cell. It starts on the centre of the cell that fired it and moves
// one world unit per board step; leaving the board's world rectangle spends it. A plain Proton
// is never fired by the game; NormalProton and PlayerProton are.
class Proton {
public:
    explicit Proton(Grid* grid);
    Proton(const Proton&) = delete;
    Proton& operator=(const Proton&) = delete;
    // Lets go of the view, which then leaves the screen.
    virtual ~Proton();

    // Shots live in the block pool, like atoms: every burst makes four of them.
    static void* operator new(std::size_t size) { return takePoolBlock(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        givePoolBlockBack(block, size);
    }

    virtual ProtonType getType() const { return ProtonType::Base; }
    // Makes the view of this kind through the installed factory, if there is one.
    virtual void createView();
    virtual void step();

    ProtonViewInterface* getView() const { return view; }
    bool isDestroyed() const { return destroyed; }
    const Position& getPosition() const { return position; }
    void setPosition(const Position& worldPosition) {
        position = worldPosition;
        quietMoves = 0;
        flightStamp = -1;
    }
    Direction getDirection() const { return direction; }
    void setDirection(Direction newDirection) {
        direction = newDirection;
        quietMoves = 0;
        flightStamp = -1;
    }

protected:
    friend class Grid;

    // The one-unit move of step(), without the edge check.
    void moveOneUnit() { moveUnits(1); }
    void moveUnits(int units);

    Grid* grid;
    ProtonViewInterface* view = nullptr;
    bool destroyed = false;
    Position position;
    Direction direction = Direction::Up;
    // Moves the board's quick tick knows to be uneventful: they neither reach a cell where
    // anything can happen nor leave the board, so they need no look at the board.
    int quietMoves = 0;
    // The board's layout (Grid::layoutVersion) those moves were counted on.
    std::uint32_t quietLayout = 0;
    // Within Grid::runToStill: the tick after which position was last brought up to date (-1
    // for a shot that has not moved in the run yet), and the tick of its next move that may
    // matter.
    int flightStamp = -1;
    int flightDue = 0;
};
