#pragma once

#include "model/BoardTypes.h"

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

    virtual ProtonType getType() const { return ProtonType::Base; }
    // Makes the view of this kind through the installed factory, if there is one.
    virtual void createView();
    virtual void step();

    ProtonViewInterface* getView() const { return view; }
    bool isDestroyed() const { return destroyed; }
    const Position& getPosition() const { return position; }
    void setPosition(const Position& worldPosition) { position = worldPosition; }
    Direction getDirection() const { return direction; }
    void setDirection(Direction newDirection) { direction = newDirection; }

protected:
    Grid* grid;
    ProtonViewInterface* view = nullptr;
    bool destroyed = false;
    Position position;
    Direction direction = Direction::Up;
};
