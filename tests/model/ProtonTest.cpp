/*
 * Pins how normal and player shots fly and what they do when they reach a cell. The helpers put a
 * shot or a player atom on the board; the tests then call step a chosen number of times and look
 * at the cell, the owner, the life or the recorded events. A shot moves one world unit per step
 * and acts at a cell's centre, so going from one centre to the next takes 15 steps. A normal shot
 * passes over empty cells and hits the next atom, while a player shot claims an empty cell or
 * captures an opponent's atom.
 */
#include "RecordingViews.h"
#include "model/Grid.h"
#include "model/NormalAtom.h"
#include "model/PlayerAtom.h"
#include "model/PlayerProton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {
// The grid owns the shot and deletes it once it hits or leaves the board, so the pointer must not
// be used after that. Position and direction have to be set before the first step.
Proton* fire(Grid& grid, ProtonType type, Position from, Direction direction) {
    Proton* proton = grid.createProton(type);
    proton->setPosition(from);
    proton->setDirection(direction);
    return proton;
}

PlayerProton* firePlayer(Grid& grid, int player, Position from, Direction direction) {
    // The cast is valid because a shot of type Player was asked for. Its player becomes the owner
    // of whatever it claims.
    auto* proton = static_cast<PlayerProton*>(grid.createProton(ProtonType::Player));
    proton->setPlayer(player);
    proton->setPosition(from);
    proton->setDirection(direction);
    return proton;
}

// Replaces what is on the cell, which must lie on the board: creation elsewhere gives null.
PlayerAtom* placePlayer(Grid& grid, Position at, int player, int life) {
    auto* atom = static_cast<PlayerAtom*>(grid.createAtomAtGridPos(AtomType::Player, at));
    atom->setPlayer(player);
    atom->setLife(life);
    return atom;
}
} // namespace

TEST(NormalProton, FliesOverEmptyCellsToTheNextAtom) {
    Grid grid;
    grid.createWithSize({5, 1});
    grid.createAtomAtGridPos(AtomType::Normal, {0, 0});
    auto* target = static_cast<NormalAtom*>(grid.createAtomAtGridPos(AtomType::Normal, {3, 0}));
    // The shot starts on the first atom's own centre but moves before it acts, so that atom is not
    // hit.
    const Proton* shot = fire(grid, ProtonType::Normal, {0, 0}, Direction::Right);
    // The target's centre is at 3 * 15 = 45, so 44 steps leave the shot one unit short and the
    // life untouched.
    for (int i = 0; i < 44; ++i) {
        grid.step();
    }
    EXPECT_EQ(grid.getProtons().front().get(), shot);
    EXPECT_EQ(shot->getPosition(), (Position{44, 0}));
    EXPECT_EQ(target->getLife(), 4);
    grid.step();
    EXPECT_EQ(target->getLife(), 3);
    EXPECT_TRUE(grid.getProtons().empty());
}

TEST(NormalProton, LeavesTheBoardOnItsEleventhStepPastTheLastCentre) {
    ViewedBoard board({2, 2});
    auto& [views, grid] = board;
    const Proton* shot = fire(grid, ProtonType::Normal, {0, 15}, Direction::Left);
    // The rectangle starts at -10 and includes that value, so the tenth step is still on the board
    // and -11 is the first position outside.
    for (int i = 0; i < 10; ++i) {
        grid.step();
    }
    EXPECT_EQ(grid.getProtons().front().get(), shot);
    EXPECT_EQ(shot->getPosition(), (Position{-10, 15}));
    EXPECT_TRUE(views.eventsStartingWith("shot 0 exploded").empty());
    EXPECT_TRUE(grid.step());
    // Nothing was cleared, so the list begins with the board's own view. Creation is reported at
    // 0,0 because fire sets the position afterwards. The shot tells of its end before the board
    // does, and its view is let go last.
    EXPECT_THAT(views.events, ElementsAre("grid set", "grid protonCreated at 0,0", "shot 0 set",
                                          "shot 0 exploded at -11,15",
                                          "grid protonDestroyed at -11,15", "shot 0 unset"));
}

TEST(NormalProton, FliesThroughAnAtomThatBurstButIsStillOnTheBoard) {
    Grid grid;
    grid.createWithSize({3, 1});
    auto* burst = static_cast<NormalAtom*>(grid.createAtomAtGridPos(AtomType::Normal, {1, 0}));
    auto* behind = static_cast<NormalAtom*>(grid.createAtomAtGridPos(AtomType::Normal, {2, 0}));
    burst->setLife(1);
    // With one life left the tap bursts the atom, which stays on its cell until the next step
    // removes it.
    burst->tap();
    const Proton* shot = fire(grid, ProtonType::Normal, {14, 0}, Direction::Right);
    grid.step();
    // 15 is the burst atom's centre, where a live atom would have stopped the shot.
    EXPECT_EQ(shot->getPosition(), (Position{15, 0}));
    EXPECT_FALSE(shot->isDestroyed());
    EXPECT_EQ(grid.getAtomAtGridPos({1, 0}), nullptr);
    // The burst atom's own shot gets to 30 in step 15 and this one in step 16, so both hits fall
    // within the loop and take the life from 4 to 2.
    for (int i = 0; i < 15; ++i) {
        grid.step();
    }
    // Hit once by that shot and once by the burst atom's own shot to the right.
    EXPECT_EQ(behind->getLife(), 2);
}

TEST(NormalProton, WallAbsorbsIt) {
    Grid grid;
    grid.createWithSize({2, 1});
    Atom* wall = grid.createAtomAtGridPos(AtomType::Wall, {1, 0});
    fire(grid, ProtonType::Normal, {0, 0}, Direction::Right);
    for (int i = 0; i < 15; ++i) {
        grid.step();
    }
    // The shot is used up at the wall's centre, and the wall stays the same object, neither
    // replaced nor burst.
    EXPECT_TRUE(grid.getProtons().empty());
    EXPECT_EQ(grid.getAtomAtGridPos({1, 0}), wall);
    EXPECT_FALSE(wall->isDestroyed());
}

TEST(PlayerProton, ClaimsOrCapturesTheNextCell) {
    struct Case {
        const char* what;
        int lifeThere; // 0: the cell is empty
        int expectedLife;
        bool bursts;
    };
    // A capture also takes a life: 2 becomes 1, and 1 becomes 0, which bursts the atom. An empty
    // cell is claimed with 2 lives here.
    const Case cases[] = {
        {"empty cell", 0, 2, false},
        {"opponent with two lives", 2, 1, false},
        {"opponent with one life", 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid grid;
        grid.createWithSize({3, 3});
        if (c.lifeThere != 0) {
            placePlayer(grid, {1, 0}, 0, c.lifeThere);
        }
        firePlayer(grid, 2, {0, 0}, Direction::Right);
        // 14 steps leave the shot one unit before the centre, where it must not have claimed
        // anything yet.
        for (int i = 0; i < 14; ++i) {
            grid.step();
        }
        ASSERT_EQ(grid.getNumberOfPlayerAtoms(2), 0);
        grid.step();
        auto* atom = static_cast<PlayerAtom*>(grid.getAtomAtGridPos({1, 0}));
        if (c.bursts) {
            // Removed in the same step; its shots fly for the new owner.
            EXPECT_EQ(atom, nullptr);
            // The new shots have moved only once, so all four are still on the board.
            ASSERT_EQ(grid.getProtons().size(), 4u);
            for (const auto& shot : grid.getProtons()) {
                EXPECT_EQ(static_cast<const PlayerProton*>(shot.get())->getPlayer(), 2);
            }
            // The cell is empty after a burst, so there is no life or owner left to check.
            continue;
        }
        ASSERT_NE(atom, nullptr);
        EXPECT_EQ(atom->getPlayer(), 2);
        EXPECT_EQ(atom->getLife(), c.expectedLife);
        EXPECT_TRUE(grid.getProtons().empty());
        EXPECT_EQ(grid.getNumberOfPlayerAtoms(0), 0);
    }
}

TEST(PlayerProton, CaptureIsShownBeforeTheHit) {
    ViewedBoard board({3, 1});
    auto& [views, grid] = board;
    placePlayer(grid, {1, 0}, 0, 1);
    firePlayer(grid, 1, {0, 0}, Direction::Right);
    views.events.clear();
    for (int i = 0; i < 15; ++i) {
        grid.step();
    }
    const auto atomEvents = views.eventsStartingWith("atom 1,0");
    // Guards begin() + 3 below, which needs at least three events.
    ASSERT_GE(atomEvents.size(), 3u);
    // The owner changes before the hit, so a burst already fires for the new player. Later events,
    // such as the removal, are left out of the comparison.
    EXPECT_THAT(std::vector(atomEvents.begin(), atomEvents.begin() + 3),
                ElementsAre("atom 1,0 playerChanged 1", "atom 1,0 gotProton", "atom 1,0 exploded"));
}

TEST(PlayerProton, WallStopsItUnchanged) {
    Grid grid;
    grid.createWithSize({2, 1});
    Atom* wall = grid.createAtomAtGridPos(AtomType::Wall, {1, 0});
    firePlayer(grid, 1, {0, 0}, Direction::Right);
    for (int i = 0; i < 15; ++i) {
        grid.step();
    }
    EXPECT_TRUE(grid.getProtons().empty());
    EXPECT_EQ(grid.getAtomAtGridPos({1, 0}), wall);
    // A wall is neither claimed nor captured, so the player owns no atom afterwards.
    EXPECT_EQ(grid.getNumberOfPlayerAtoms(1), 0);
}

TEST(PlayerProton, ReplacesABurstAtomStillOnItsCell) {
    Grid grid;
    grid.createWithSize({3, 1});
    grid.createAtomAtGridPos(AtomType::Normal, {1, 0})->explode();
    // The chain count goes back to 0 when the board is still, so without another shot in flight
    // the 0 checked below would prove nothing.
    grid.createProton(ProtonType::Normal); // keeps the board busy; it flies off upward
    firePlayer(grid, 3, {14, 0}, Direction::Right);
    grid.step();
    const Atom* claimed = grid.getAtomAtGridPos({1, 0});
    ASSERT_NE(claimed, nullptr);
    EXPECT_EQ(claimed->getType(), AtomType::Player);
    // The cell must hold a new atom, not the burst one under another owner.
    EXPECT_FALSE(claimed->isDestroyed());
    EXPECT_EQ(static_cast<const PlayerAtom*>(claimed)->getPlayer(), 3);
    // Replaced outside the removal pass, so the burst atom is not counted.
    EXPECT_EQ(grid.getChainCount(), 0);
}

TEST(PlayerProton, TwoShotsOnOneEmptyCellInOneStep) {
    ViewedBoard board({3, 3});
    auto& [views, grid] = board;
    // Both shots start 15 units from (15, 15) and arrive in the same step, acting in the order
    // they were fired.
    firePlayer(grid, 1, {0, 15}, Direction::Right);
    firePlayer(grid, 3, {15, 30}, Direction::Down);
    views.events.clear();
    for (int i = 0; i < 15; ++i) {
        grid.step();
    }
    const auto* atom = static_cast<const PlayerAtom*>(grid.getAtomAtGridPos({1, 1}));
    ASSERT_NE(atom, nullptr);
    EXPECT_EQ(atom->getPlayer(), 3);
    EXPECT_EQ(atom->getLife(), 2);
    // The first shot creates the atom for player 1; the second finds it there and captures it, so
    // there is only one hit. The lives fit a claim that starts one below the critical mass: 4 - 1
    // = 3 on this middle cell, then 2 after the hit.
    EXPECT_THAT(views.eventsStartingWith("atom 1,1"),
                ElementsAre("atom 1,1 set", "atom 1,1 playerChanged 1", "atom 1,1 playerChanged 3",
                            "atom 1,1 gotProton", "atom 1,1 lifeChanged 2"));
}

TEST(PlayerProton, FiredOffTheBoardFromAnEdgeCellBurstsOnItsEleventhStep) {
    Grid grid;
    grid.createWithSize({2, 2});
    // The start is the centre of the top right cell. The board reaches to 15 + 10 = 25, so the
    // tenth step is still inside and the eleventh, at 26, is not.
    firePlayer(grid, 0, {15, 15}, Direction::Up);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(grid.step());
    }
    EXPECT_TRUE(grid.step());
    // The shot has moved off before it acts, so even the empty cell it started from is not
    // claimed.
    EXPECT_EQ(grid.getNumberOfPlayerAtoms(0), 0);
}
