/*
 * Holds the table of cell looks and the behaviour of owned cells. The owner travels with a burst:
 * explode hands it to every shot, and PlayerProton passes it on to the cell it reaches. Life is
 * counted in LivingAtom, but it is set anew from the board whenever the cell is placed.
 */
#include "model/PlayerAtom.h"

#include "common/Translation.h"
#include "model/Grid.h"
#include "model/PlayerProton.h"
#include "model/ViewInterfaces.h"

#include <array>
#include <string_view>

namespace {
struct Shape {
    std::string_view name;
    std::string_view icon;
    std::string_view pictureStem;
};

// Indexed by ShapeType, so the rows must keep the enum's order: ShapeFruit is 5 and finds row 5. A
// new shape needs a row here, an enum value and a higher getShapeNbr.
constexpr std::array<Shape, 10> shapes = {{
    {"Normal", "icon_shape_normal.png", "normal"},
    {"Electric", "icon_shape_electric.png", "star"},
    {"Number", "icon_shape_number.png", "number"},
    {"Biology", "icon_shape_cell.png", "cell"},
    {"Atom", "icon_shape_atom.png", "atom"},
    {"Fruit", "icon_shape_fruit.png", "fruit"},
    {"Animals 1", "icon_shape_animal_house.png", "animal_house"},
    {"Animals 2", "icon_shape_animal_forest.png", "animal_forest"},
    {"Buildings", "icon_shape_building.png", "building"},
    {"Smiley", "icon_shape_smiley.png", "smiley"},
}};

// Null for a value outside the table, negative ones included; each caller chooses its own
// fallback.
const Shape* findShape(PlayerAtom::ShapeType shape) {
    const auto index = static_cast<std::int32_t>(shape);
    return index >= 0 && index < static_cast<std::int32_t>(shapes.size()) ? &shapes[index]
                                                                          : nullptr;
}
} // namespace

std::string PlayerAtom::getShapeName(ShapeType shape) {
    const Shape* found = findShape(shape);
    // Translated on each call, since the table holds the untranslated text.
    return found != nullptr ? tr(found->name) : std::string();
}

std::string PlayerAtom::getShapeIcon(ShapeType shape) {
    const Shape* found = findShape(shape);
    return std::string(found != nullptr ? found->icon : shapes[ShapeNormal].icon);
}

std::string PlayerAtom::getShapePictureStem(ShapeType shape) {
    const Shape* found = findShape(shape);
    return found != nullptr ? std::string(found->pictureStem) : std::string();
}

Atom* PlayerAtom::copy(Grid* onGrid) const {
    return copyAs<PlayerAtom>(onGrid);
}

void PlayerAtom::copyState(const Atom* other) {
    // The owner comes first: the view's news of the life may look at it.
    player = static_cast<const PlayerAtom*>(other)->player;
    LivingAtom::copyState(other);
    if (view != nullptr) {
        view->atomPlayerChanged();
    }
}

void PlayerAtom::setGridPosition(const Position& position) {
    Atom::setGridPosition(position);
    // A critical mass of 4 gives life 3. This replaces whatever life the atom had, including one
    // taken earlier by copyState.
    setLife(grid->getCriticalMass(position) - 1);
}

void PlayerAtom::explode() {
    if (destroyed) {
        return;
    }
    markDestroyed();
    life = 0;
    for (const Direction direction : directionsInTurn) {
        // The cast relies on the board making a PlayerProton for this kind.
        if (auto* proton = static_cast<PlayerProton*>(grid->createProton(ProtonType::Player))) {
            proton->setPlayer(player);
            proton->setPosition(worldPosition);
            proton->setDirection(direction);
        }
    }
    if (view != nullptr) {
        view->atomExploded();
    }
}

void PlayerAtom::setPlayer(int newPlayer) {
    if (destroyed) {
        return;
    }
    player = newPlayer;
    if (view != nullptr) {
        view->atomPlayerChanged();
    }
}
