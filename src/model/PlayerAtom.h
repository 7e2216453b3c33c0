#pragma once

#include "model/LivingAtom.h"

#include <string>

// A cell owned by a battle player. Placed on a cell, it needs one hit less than the cell's
// critical mass to burst; it bursts into four one-cell shots of its player.
class PlayerAtom : public LivingAtom {
public:
    // The looks a player can give their cells.
    enum ShapeType : std::int32_t {
        ShapeNormal = 0,
        ShapeElectric = 1,
        ShapeNumber = 2,
        ShapeBiology = 3,
        ShapeAtom = 4,
        ShapeFruit = 5,
        ShapeAnimals1 = 6,
        ShapeAnimals2 = 7,
        ShapeBuildings = 8,
        ShapeSmiley = 9,
    };

    static int getShapeNbr() { return 10; }
    // The shape's name in the player's language; empty for an unknown shape.
    static std::string getShapeName(ShapeType shape);
    // The shape's icon frame; the normal shape's icon for an unknown shape.
    static std::string getShapeIcon(ShapeType shape);
    // The stem of the shape's four life pictures (stem + "_01.png" .. "_04.png"); empty for an
    // unknown shape.
    static std::string getShapePictureStem(ShapeType shape);

    explicit PlayerAtom(Grid* grid) : LivingAtom(grid, AtomType::Player, 3) {}

    AtomType getType() const override { return AtomType::Player; }
    Atom* copy(Grid* grid) const override;
    void copyState(const Atom* other) override;
    void setGridPosition(const Position& position) override;
    void explode() override;

    int getPlayer() const { return player; }
    // A burst cell keeps its last owner.
    void setPlayer(int newPlayer);

private:
    int player = 0;
};
