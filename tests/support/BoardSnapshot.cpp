/*
 * Turns boards into comparable numbers or readable text, and draws random boards, touches and
 * shots for tests. The random helpers take their numbers from the caller's generator through
 * below, apart from Grid::randomize, which is handed the generator itself. Adding, removing or
 * reordering a draw therefore changes whatever the same seed produces afterwards. The snapshot and
 * the text share lifeOf and ownerOf, where -1 means that the kind has no such value.
 */
#include "BoardSnapshot.h"

#include "model/ElectricAtom.h"
#include "model/NormalAtom.h"
#include "model/PlayerAtom.h"
#include "model/PlayerProton.h"

#include <sstream>

namespace {
int lifeOf(const Atom& atom) {
    // The type tag decides the cast, so a new kind with a life needs its own case here or its life
    // is reported as -1.
    switch (atom.getType()) {
    case AtomType::Normal:
        return static_cast<const NormalAtom&>(atom).getLife();
    case AtomType::Electric:
        return static_cast<const ElectricAtom&>(atom).getLife();
    case AtomType::Player:
        return static_cast<const PlayerAtom&>(atom).getLife();
    default:
        return -1;
    }
}

int ownerOf(const Atom& atom) {
    return atom.getType() == AtomType::Player ? static_cast<const PlayerAtom&>(atom).getPlayer()
                                              : -1;
}

int ownerOf(const Proton& proton) {
    return proton.getType() == ProtonType::Player
               ? static_cast<const PlayerProton&>(proton).getPlayer()
               : -1;
}

// Gives 0 to bound - 1, and bound must be above zero. The standard fixes the output of mt19937 but
// not that of uniform_int_distribution, so the plain remainder repeats for a seed on any standard
// library.
int below(std::mt19937& random, int bound) {
    return static_cast<int>(random() % static_cast<std::uint32_t>(bound));
}
} // namespace

std::vector<int> snapshotOf(const Grid& grid) {
    const Position& size = grid.getSize();
    std::vector<int> numbers = {size.x, size.y, grid.getChainCount(), grid.getMaxChain()};
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            const Atom* atom = grid.getAtomAtGridPos({x, y});
            if (atom == nullptr) {
                // An empty cell takes one number and an occupied one six, so boards that differ in
                // occupancy can give lists of different lengths.
                numbers.push_back(-1);
                continue;
            }
            // The atom's own idea of its position is stored too, so an atom that disagrees with
            // the slot it sits in makes the snapshots differ.
            numbers.insert(numbers.end(), {static_cast<int>(atom->getType()), lifeOf(*atom),
                                           ownerOf(*atom), atom->isDestroyed() ? 1 : 0,
                                           atom->getGridPosition().x, atom->getGridPosition().y});
        }
    }
    // Shots are taken in the grid's own order, so two boards with the same shots in another order
    // compare as different.
    for (const auto& proton : grid.getProtons()) {
        numbers.insert(numbers.end(),
                       {static_cast<int>(proton->getType()), proton->getPosition().x,
                        proton->getPosition().y, static_cast<int>(proton->getDirection()),
                        ownerOf(*proton), proton->isDestroyed() ? 1 : 0});
    }
    return numbers;
}

std::string describe(const Grid& grid) {
    std::ostringstream text;
    const Position& size = grid.getSize();
    text << size.x << "x" << size.y << " chain " << grid.getChainCount() << " max "
         << grid.getMaxChain() << "\n";
    // Rows are printed from the highest y down, so the text looks like the board, whereas the
    // snapshot goes column by column from y = 0.
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) {
            const Atom* atom = grid.getAtomAtGridPos({x, y});
            if (atom == nullptr) {
                text << " .... ";
                continue;
            }
            text << " " << static_cast<int>(atom->getType()) << ":" << lifeOf(*atom) << ":"
                 << ownerOf(*atom) << (atom->isDestroyed() ? "*" : " ");
        }
        text << "\n";
    }
    for (const auto& proton : grid.getProtons()) {
        text << "shot " << static_cast<int>(proton->getType()) << " at " << proton->getPosition().x
             << "," << proton->getPosition().y << " heading "
             << static_cast<int>(proton->getDirection()) << " of " << ownerOf(*proton) << "\n";
    }
    return text.str();
}

void drawPuzzleBoard(Grid& grid, std::mt19937& random) {
    // The remainders 0 to 2 and 0 to 4 give 5 to 7 columns and 5 to 9 rows.
    const int columns = below(random, 3) + 5;
    const int rows = below(random, 5) + 5;
    grid.createWithSize({columns, rows});
    grid.randomize(random);
}

void drawBattleBoard(Grid& grid, std::mt19937& random) {
    // Braces evaluate from left to right, so the width is drawn before the height, each from 2 to
    // 7.
    grid.createWithSize({below(random, 6) + 2, below(random, 6) + 2});
    const Position& size = grid.getSize();
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            // Of the ten outcomes 0 to 4 make a player cell, 5 a wall and 6 a normal cell; 7 to 9
            // leave the cell empty.
            const int pick = below(random, 10);
            if (pick < 5) {
                auto* atom =
                    static_cast<PlayerAtom*>(grid.createAtomAtGridPos(AtomType::Player, {x, y}));
                atom->setPlayer(below(random, 4));
                atom->setLife(below(random, 3) + 1);
            } else if (pick == 5) {
                grid.createAtomAtGridPos(AtomType::Wall, {x, y});
            } else if (pick == 6) {
                static_cast<NormalAtom*>(grid.createAtomAtGridPos(AtomType::Normal, {x, y}))
                    ->setLife(below(random, 2) + 1);
            }
        }
    }
}

Atom* pickTouch(const Grid& grid, std::mt19937& random) {
    std::vector<Atom*> live;
    const Position& size = grid.getSize();
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            Atom* atom = grid.getAtomAtGridPos({x, y});
            if (atom != nullptr && !atom->isDestroyed() && atom->canBeTapped()) {
                live.push_back(atom);
            }
        }
    }
    // With no candidate the generator is not advanced, and below is not called with a bound of
    // zero.
    return live.empty() ? nullptr : live[static_cast<std::size_t>(below(random, int(live.size())))];
}

void fireStrayShots(Grid& grid, std::mt19937& random) {
    const Position& worldMax = grid.getWorldMax();
    // Fires none, one or two shots.
    for (int count = below(random, 3); count > 0; --count) {
        const auto type = static_cast<ProtonType>(below(random, 3));
        Proton* proton = grid.createProton(type);
        // Most of them on a cell's row or column or both, the others anywhere, off the board
        // included.
        Position at = {below(random, worldMax.x + 31) - 15, below(random, worldMax.y + 31) - 15};
        // Both coordinates start between -15 and the board's maximum plus 15. Alignment 0 snaps x,
        // 1 snaps y, 2 snaps both and 3 leaves the point as drawn.
        const int alignment = below(random, 4);
        if (alignment == 0 || alignment == 2) {
            // The remainder keeps the sign of x, so this rounds towards zero: 37 becomes 30 and -7
            // becomes 0.
            at.x -= at.x % 15;
        }
        if (alignment == 1 || alignment == 2) {
            at.y -= at.y % 15;
        }
        proton->setPosition(at);
        proton->setDirection(static_cast<Direction>(below(random, 4)));
        // Only this kind is a PlayerProton, so the cast is valid for no other type.
        if (type == ProtonType::Player) {
            static_cast<PlayerProton*>(proton)->setPlayer(below(random, 4));
        }
    }
}
