/*
 * Checks the kinds of atoms on a grid: how they lose life and burst, what they send out, and what
 * they report to their views. Most tests place atoms on a small board, clear the events that the
 * placing caused, act, and compare the recorded events in order. Normal and player atoms burst
 * into four shots, electric atoms strike the nearest atom in each direction, and walls only take
 * note of a hit. A burst atom stays on its cell until the grid steps, so pointers to it remain
 * usable until then.
 */
#include "RecordingViews.h"
#include "common/Translation.h"
#include "model/ElectricAtom.h"
#include "model/Grid.h"
#include "model/NormalAtom.h"
#include "model/PlayerAtom.h"
#include "model/PlayerProton.h"
#include "model/WallAtom.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

using ::testing::ElementsAre;

namespace {
// The cast is not checked at run time, so Kind has to be the class that the grid creates for the
// type.
template <class Kind>
Kind* place(Grid& grid, AtomType type, Position at) {
    return static_cast<Kind*>(grid.createAtomAtGridPos(type, at));
}

// Lists the shots in the order the grid holds them, which lets the tests check the order of
// creation too.
std::vector<std::pair<Position, Direction>> shotsOf(const Grid& grid) {
    std::vector<std::pair<Position, Direction>> shots;
    for (const auto& proton : grid.getProtons()) {
        shots.emplace_back(proton->getPosition(), proton->getDirection());
    }
    return shots;
}
} // namespace

TEST(NormalAtom, BurstsOnTheFourthHitIntoFourShots) {
    ViewedBoard board({5, 5});
    auto& [views, grid] = board;
    auto* atom = place<NormalAtom>(grid, AtomType::Normal, {2, 1});
    EXPECT_EQ(atom->getLife(), 4);
    // Leaves out the events of placing the atom, so that the list below starts with the first hit.
    views.events.clear();

    for (int hit = 0; hit < 4; ++hit) {
        atom->gotProton();
    }
    EXPECT_TRUE(atom->isDestroyed());
    EXPECT_EQ(atom->getLife(), 0);
    // Shots are reported before their creator sets where they start.
    EXPECT_THAT(views.events,
                ElementsAre("atom 2,1 gotProton", "atom 2,1 lifeChanged 3", "atom 2,1 gotProton",
                            "atom 2,1 lifeChanged 2", "atom 2,1 gotProton",
                            "atom 2,1 lifeChanged 1", "atom 2,1 gotProton",
                            "grid protonCreated at 0,0", "shot 0 set", "grid protonCreated at 0,0",
                            "shot 1 set", "grid protonCreated at 0,0", "shot 2 set",
                            "grid protonCreated at 0,0", "shot 3 set", "atom 2,1 exploded"));
    // Cells are 15 units apart, so cell (2, 1) starts its shots at (2 * 15, 1 * 15) = (30, 15).
    EXPECT_THAT(shotsOf(grid), ElementsAre(std::pair{Position{30, 15}, Direction::Up},
                                           std::pair{Position{30, 15}, Direction::Right},
                                           std::pair{Position{30, 15}, Direction::Down},
                                           std::pair{Position{30, 15}, Direction::Left}));
    // The burst atom waits on its cell for the next removal pass.
    EXPECT_EQ(grid.getAtomAtGridPos({2, 1}), atom);
    EXPECT_FALSE(grid.isFinished());
    grid.step();
    EXPECT_EQ(grid.getAtomAtGridPos({2, 1}), nullptr);
}

TEST(NormalAtom, SetLifeClampsHighValuesAndBurstsOnZero) {
    ViewedBoard board({3, 3});
    auto& [views, grid] = board;
    auto* atom = place<NormalAtom>(grid, AtomType::Normal, {1, 1});
    views.events.clear();

    atom->setLife(9);
    EXPECT_EQ(atom->getLife(), 4);
    EXPECT_THAT(views.events, ElementsAre("atom 1,1 lifeChanged 4"));

    views.events.clear();
    atom->setLife(0);
    EXPECT_TRUE(atom->isDestroyed());
    EXPECT_EQ(grid.getProtons().size(), 4u);
    // Setting the life to 0 bursts the atom first and reports the new life afterwards. The fourth
    // hit in the test above bursts it without such a report.
    EXPECT_EQ(views.events.back(), "atom 1,1 lifeChanged 0");
    EXPECT_EQ(views.events[views.events.size() - 2], "atom 1,1 exploded");

    // A burst atom ignores every later change of life.
    views.events.clear();
    atom->setLife(3);
    EXPECT_EQ(atom->getLife(), 0);
    EXPECT_TRUE(views.events.empty());
}

TEST(NormalAtom, TapOnABurstAtomIsOnlySeen) {
    ViewedBoard board({3, 3});
    auto& [views, grid] = board;
    auto* atom = place<NormalAtom>(grid, AtomType::Normal, {1, 1});
    // Two taps use up this life: the first leaves 1, the second bursts the atom.
    atom->setLife(2);
    views.events.clear();
    atom->tap();
    EXPECT_THAT(views.events,
                ElementsAre("atom 1,1 wasTapped", "atom 1,1 gotProton", "atom 1,1 lifeChanged 1"));
    atom->tap();
    views.events.clear();
    const std::size_t shots = grid.getProtons().size();

    // The tap and the hit are still reported, but neither the life nor the number of shots
    // changes.
    atom->tap();
    EXPECT_THAT(views.events, ElementsAre("atom 1,1 wasTapped", "atom 1,1 gotProton"));
    EXPECT_EQ(atom->getLife(), 0);
    EXPECT_EQ(grid.getProtons().size(), shots);
}

TEST(Atom, RandomLifeIsTheLowTwoBitsOfOneDrawPlusOne) {
    Grid grid;
    grid.createWithSize({2, 1});
    auto* normal = place<NormalAtom>(grid, AtomType::Normal, {0, 0});
    auto* electric = place<ElectricAtom>(grid, AtomType::Electric, {1, 0});
    std::mt19937 random(2024);
    // A second generator with the same seed predicts the draws. Low bits 0 to 3 give lives 1 to 4,
    // so a draw ending in binary 10 gives 3.
    std::mt19937 expected(2024);
    for (int i = 0; i < 5; ++i) {
        normal->randomize(random);
        EXPECT_EQ(normal->getLife(), static_cast<int>(expected() & 3) + 1);
        electric->randomize(random);
        EXPECT_EQ(electric->getLife(), static_cast<int>(expected() & 3) + 1);
    }
    // Equal generators mean that each randomize took exactly one draw. An extra draw would shift
    // the lives of everything randomized after it.
    EXPECT_EQ(random, expected);

    // Walls and player atoms must leave the generator untouched, so their presence on a board does
    // not change what the other atoms get.
    WallAtom wall(&grid);
    PlayerAtom player(&grid);
    wall.randomize(random);
    player.randomize(random);
    EXPECT_EQ(random, expected);
}

// Electric atom at (2, 2) of an open 5 x 5 board, a normal atom two cells up, a wall two to
// the right.
TEST(ElectricAtom, StrikesTheNearestAtomInEachDirection) {
    ViewedBoard board({5, 5});
    auto& [views, grid] = board;
    auto* electric = place<ElectricAtom>(grid, AtomType::Electric, {2, 2});
    auto* normal = place<NormalAtom>(grid, AtomType::Normal, {2, 4});
    Atom* wall = grid.createAtomAtGridPos(AtomType::Wall, {4, 2});
    views.events.clear();

    electric->explode();
    EXPECT_TRUE(electric->isDestroyed());
    EXPECT_EQ(electric->getLife(), 0);
    EXPECT_EQ(normal->getLife(), 0);
    EXPECT_TRUE(normal->isDestroyed());
    EXPECT_FALSE(wall->isDestroyed());
    EXPECT_EQ(views.events.front(), "atom 2,2 exploded");
    // The lightning names its direction and its length in cells: from (2, 2) to (2, 4) is 2. The
    // wall is struck as well but stays whole. Nothing lies below or to the left, so no lightning
    // goes there.
    EXPECT_THAT(
        views.eventsStartingWith("atom 2,2"),
        ElementsAre("atom 2,2 exploded", "atom 2,2 lightning Up 2", "atom 2,2 lightning Right 2"));
    // The struck atom bursts, without a hit, before the lightning toward it is shown.
    const auto burst = std::find(views.events.begin(), views.events.end(), "atom 2,4 exploded");
    const auto lightning =
        std::find(views.events.begin(), views.events.end(), "atom 2,2 lightning Up 2");
    EXPECT_LT(burst, lightning);
    EXPECT_TRUE(views.eventsStartingWith("atom 2,4 gotProton").empty());
    // These four shots start at (30, 60), the cell of the normal atom. The electric atom itself
    // sends out none.
    EXPECT_THAT(shotsOf(grid), ElementsAre(std::pair{Position{30, 60}, Direction::Up},
                                           std::pair{Position{30, 60}, Direction::Right},
                                           std::pair{Position{30, 60}, Direction::Down},
                                           std::pair{Position{30, 60}, Direction::Left}));
}

TEST(ElectricAtom, NeighbourStrikesBackOntoTheBurstAtomWithoutEffect) {
    ViewedBoard board({4, 1});
    auto& [views, grid] = board;
    auto* first = place<ElectricAtom>(grid, AtomType::Electric, {1, 0});
    auto* second = place<ElectricAtom>(grid, AtomType::Electric, {2, 0});
    // With one life left, a single tap is enough to burst it.
    first->setLife(1);
    views.events.clear();

    first->tap();
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_TRUE(second->isDestroyed());
    // The strikes are nested: the first atom bursts and strikes the second, which bursts and
    // strikes back before the first one's lightning is reported. The first is already burst by
    // then, so the strike back changes nothing and the two do not set each other off without end.
    EXPECT_THAT(views.events,
                ElementsAre("atom 1,0 wasTapped", "atom 1,0 gotProton", "atom 1,0 exploded",
                            "atom 2,0 exploded", "atom 2,0 lightning Left 1",
                            "atom 1,0 lightning Right 1"));
    EXPECT_TRUE(grid.getProtons().empty());

    // Both are removed in the next step, which also leaves the board still.
    EXPECT_TRUE(grid.step());
    EXPECT_EQ(grid.getChainCount(), 0);
    // Both bursts belong to one chain, hence 2, although the running count is back at 0 after the
    // step.
    EXPECT_EQ(grid.getMaxChain(), 2);
}

TEST(PlayerAtom, PlacedLifeIsOneBelowTheCriticalMass) {
    Grid grid;
    grid.createWithSize({5, 8});
    struct Case {
        Position at;
        int life;
    };
    // The critical mass is the number of neighbouring cells: 2 in a corner, 3 at an edge and 4
    // inside, which gives lives of 1, 2 and 3.
    for (const Case& c : {Case{{0, 0}, 1}, Case{{0, 3}, 2}, Case{{2, 3}, 3}}) {
        EXPECT_EQ(place<PlayerAtom>(grid, AtomType::Player, c.at)->getLife(), c.life)
            << describe(c.at);
    }
    Grid walled;
    walled.createWithSize({5, 8});
    walled.createAtomAtGridPos(AtomType::Wall, {1, 0});
    // The wall beside the corner still counts as a neighbour. Otherwise the life here would be 0
    // and not 1.
    EXPECT_EQ(place<PlayerAtom>(walled, AtomType::Player, {0, 0})->getLife(), 1);
}

TEST(PlayerAtom, BurstsIntoShotsOfItsPlayer) {
    ViewedBoard board({3, 3});
    auto& [views, grid] = board;
    // A corner atom is placed with life 1, so the single tap below bursts it.
    auto* atom = place<PlayerAtom>(grid, AtomType::Player, {0, 0});
    atom->setPlayer(3);
    views.events.clear();

    atom->tap();
    // Four shots leave even from a corner, where two of the directions point off the board.
    ASSERT_EQ(grid.getProtons().size(), 4u);
    for (const auto& proton : grid.getProtons()) {
        EXPECT_EQ(proton->getType(), ProtonType::Player);
        EXPECT_EQ(static_cast<const PlayerProton*>(proton.get())->getPlayer(), 3);
        EXPECT_EQ(proton->getPosition(), (Position{0, 0}));
    }
    // A shot gets its place before its player, so a view sees it set while the player is not yet
    // reported.
    EXPECT_THAT(views.eventsStartingWith("shot 0"),
                ElementsAre("shot 0 set", "shot 0 playerChanged 3"));
    EXPECT_EQ(views.events.back(), "atom 0,0 exploded");
}

TEST(PlayerAtom, BurstAtomKeepsItsPlayer) {
    ViewedBoard board({2, 2});
    auto& [views, grid] = board;
    auto* atom = place<PlayerAtom>(grid, AtomType::Player, {0, 0});
    atom->setPlayer(1);
    EXPECT_EQ(views.events.back(), "atom 0,0 playerChanged 1");
    atom->explode();
    views.events.clear();
    atom->setPlayer(2);
    EXPECT_EQ(atom->getPlayer(), 1);
    EXPECT_TRUE(views.events.empty());
    // The burst atom is still on its cell, so it goes on counting for player 1 until the grid
    // removes it.
    EXPECT_EQ(grid.getNumberOfPlayerAtoms(1), 1);
    EXPECT_EQ(grid.getNumberOfPlayerAtoms(2), 0);
}

TEST(PlayerAtom, CopiesKeepLifeAndPlayerWhateverTheirCell) {
    Grid grid;
    grid.createWithSize({3, 3});
    auto* atom = place<PlayerAtom>(grid, AtomType::Player, {1, 1});
    atom->setPlayer(2);
    // The placed life would be 3 in the middle of this board. Setting 1 makes a copy that worked
    // the life out again from its cell stand out.
    atom->setLife(1);
    Grid* copied = grid.copy();
    const auto* twin = static_cast<const PlayerAtom*>(copied->getAtomAtGridPos({1, 1}));
    EXPECT_EQ(twin->getLife(), 1);
    EXPECT_EQ(twin->getPlayer(), 2);
    EXPECT_EQ(twin->getWorldPosition(), (Position{15, 15}));
    // The copy belongs to the caller, and the twin belongs to the copy, so it must not be used
    // after this.
    delete copied;
}

namespace {
// A small catalogue that knows two texts. The pointer it returns leads into its own map, so it is
// valid only while the catalogue lives and the entry stays. A missing key gives null.
class ShapeNames : public TranslationCatalog {
public:
    const std::string* find(std::string_view key) const override {
        const auto found = texts.find(std::string(key));
        return found != texts.end() ? &found->second : nullptr;
    }
    std::map<std::string, std::string> texts = {{"Fruit", "Fruits"}, {"Animals 1", "Animaux 1"}};
};
} // namespace

TEST(PlayerAtom, ShapeCatalogue) {
    EXPECT_EQ(PlayerAtom::getShapeNbr(), 10);
    EXPECT_EQ(PlayerAtom::getShapeName(PlayerAtom::ShapeBiology), "Biology");
    EXPECT_EQ(PlayerAtom::getShapeIcon(PlayerAtom::ShapeBiology), "icon_shape_cell.png");
    EXPECT_EQ(PlayerAtom::getShapePictureStem(PlayerAtom::ShapeElectric), "star");
    EXPECT_EQ(PlayerAtom::getShapeIcon(PlayerAtom::ShapeAnimals2), "icon_shape_animal_forest.png");
    EXPECT_EQ(PlayerAtom::getShapeName(PlayerAtom::ShapeSmiley), "Smiley");

    // The first number past the ten shapes and one below zero. Both fall back to empty names and
    // the normal icon, so a shape number out of range does not read past the table.
    for (const int unknown : {10, -1}) {
        const auto shape = static_cast<PlayerAtom::ShapeType>(unknown);
        EXPECT_EQ(PlayerAtom::getShapeName(shape), "");
        EXPECT_EQ(PlayerAtom::getShapeIcon(shape), "icon_shape_normal.png");
        EXPECT_EQ(PlayerAtom::getShapePictureStem(shape), "");
    }

    ShapeNames french;
    setTranslationCatalog(&french);
    EXPECT_EQ(PlayerAtom::getShapeName(PlayerAtom::ShapeFruit), "Fruits");
    EXPECT_EQ(PlayerAtom::getShapeName(PlayerAtom::ShapeAnimals1), "Animaux 1");
    // The catalogue has no text for this shape, so the built-in name is kept.
    EXPECT_EQ(PlayerAtom::getShapeName(PlayerAtom::ShapeAtom), "Atom");
    // The catalogue is set for the whole program and french is a local object, so it has to be
    // taken out before the test ends. The checks above do not return early, so this line is
    // reached even when one fails.
    setTranslationCatalog(nullptr);
}

TEST(WallAtom, NeitherTappableNorBurstableAndTakesHitsUnchanged) {
    ViewedBoard board({1, 1});
    auto& [views, grid] = board;
    Atom* wall = grid.createAtomAtGridPos(AtomType::Wall, {0, 0});
    EXPECT_FALSE(wall->canBeTapped());
    EXPECT_FALSE(wall->canExplode());
    views.events.clear();
    // The hit is reported to the view, but no change of life or burst follows it.
    wall->gotProton();
    EXPECT_THAT(views.events, ElementsAre("atom 0,0 gotProton"));
    EXPECT_FALSE(wall->isDestroyed());
}
