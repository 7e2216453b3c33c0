#pragma once

#include "model/Proton.h"

// The puzzle shot: it flies across empty cells and burst cells still on the board, and is
// absorbed by the first live cell whose centre it reaches.
class NormalProton : public Proton {
public:
    explicit NormalProton(Grid* grid) : Proton(grid) {}

    ProtonType getType() const override { return ProtonType::Normal; }
    void step() override;
};
