/*
 * Fills a board at random, with optional left-right and up-down symmetry. Cells are drawn only
 * from the part that mirroring cannot produce, and each atom placed there is then copied to its
 * image cells. The generator's draws are taken in a fixed order, so reordering them changes the
 * board a given seed yields.
 */
#include "model/Grid.h"

#include <algorithm>
#include <cstdint>

void Grid::randomize(std::mt19937& random) {
    const bool mirrorX = (random() & 1) == 0;
    const bool mirrorY = (random() & 1) == 0;
    int lastX = size.x - 1;
    int lastY = size.y - 1;
    // The halved bound keeps the middle column of an odd width: size 7 leaves x 0..3, size 6
    // leaves x 0..2.
    if (mirrorX) {
        lastX /= 2;
    }
    if (mirrorY) {
        lastY /= 2;
    }
    std::vector<Position> candidates;
    for (int x = 0; x <= lastX; ++x) {
        for (int y = 0; y <= lastY; ++y) {
            candidates.push_back({x, y});
        }
    }
    const auto candidateCount = static_cast<std::uint32_t>(candidates.size());
    // Fewer than three candidate cells cannot hold the three atoms every board starts from.
    if (candidateCount < 3) {
        return;
    }

    // Gives 3 up to candidateCount, so the placing loop, which uses up one candidate per round,
    // cannot run out of cells.
    std::uint32_t total = random() % (candidateCount - 2) + 3;
    std::uint32_t electric = random() % (std::min<std::uint32_t>(total, 4) + 1);
    std::uint32_t walls = random() % (std::min<std::uint32_t>(total, 16) + 1);
    if (mirrorX) {
        total /= 2;
        electric /= 2;
        walls /= 2;
    }
    if (mirrorY) {
        total /= 2;
        electric /= 2;
        walls /= 2;
    }

    for (std::uint32_t j = 0; j < total; ++j) {
        const std::uint32_t k = random() % static_cast<std::uint32_t>(candidates.size());
        const Position p = candidates[k];
        // With electric 2, walls 3 and total 9, rounds 0-1 are electric, 2-4 walls and 5-8 normal.
        const AtomType kind = j < electric           ? AtomType::Electric
                              : j < electric + walls ? AtomType::Wall
                                                     : AtomType::Normal;
        Atom* atom = createAtomAtGridPos(kind, p);
        atom->randomize(random);
        const auto mirrorInto = [&](const Position& image) {
            // An atom on a middle line is its own image, so the occupied cell is skipped there.
            if (getAtomAtGridPos(image) == nullptr) {
                addAtomAtGridPos(atom->copy(this), image);
            }
        };
        if (mirrorX) {
            mirrorInto({size.x - 1 - p.x, p.y});
        }
        if (mirrorY) {
            mirrorInto({p.x, size.y - 1 - p.y});
            if (mirrorX) {
                mirrorInto({size.x - 1 - p.x, size.y - 1 - p.y});
            }
        }
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(k));
    }
    adjustSizeToContent();
}
