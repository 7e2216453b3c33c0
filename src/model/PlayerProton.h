#pragma once

#include "model/Proton.h"

// The battle shot: it goes one cell only. There it claims an empty cell for its player, or
// captures what stands there for its player and hits it.
class PlayerProton : public Proton {
public:
    explicit PlayerProton(Grid* grid) : Proton(grid) {}

    ProtonType getType() const override { return ProtonType::Player; }
    void step() override;

    int getPlayer() const { return player; }
    void setPlayer(int newPlayer);

private:
    int player = 0;
};
