/*
 * Makes random levels and saves them. generate draws a board, lets a fresh Solver look for its
 * shortest solution and starts again until chain and difficulty both pass; generateAndSave does
 * this once per seed and hands each level to saveGenerated, which names the file after the level's
 * own figures. Since the engine is the one source of chance, the order of the draws is part of
 * what a seed means.
 */
#include "model/Grid.h"
#include "puzzle/FileReplacement.h"
#include "puzzle/GenerationObserver.h"
#include "puzzle/Puzzle.h"
#include "puzzle/Solver.h"
#include "puzzle/SolverState.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <sstream>

namespace {
// With the directory "levels/" and the file name "/T03.lvl", the final slash is dropped and the
// path is "levels/T03.lvl", not one with two slashes.
std::string levelPath(const std::string& directory, const std::string& fileName) {
    // The file name starts with its own separator.
    if (!directory.empty() && directory.back() == '/') {
        return directory.substr(0, directory.size() - 1) + fileName;
    }
    return directory + fileName;
}
} // namespace

void Puzzle::generate(std::mt19937& random, int maxDepth, int minDifficulty,
                      GenerationObserver* observer, SolverCrew* crew) {
    grid = std::make_unique<Grid>();
    while (true) {
        // Boards are 5 to 7 columns wide and 5 to 9 rows high. Adding, removing or reordering a
        // draw changes the level that every seed gives.
        const int columns = static_cast<int>(random() % 3) + 5;
        const int rows = static_cast<int>(random() % 5) + 5;
        grid->createWithSize({columns, rows});
        grid->randomize(random);
        const int burstable = grid->getNumberOfAtomsToExplode();
        if (burstable <= 0) {
            if (observer != nullptr) {
                observer->attemptMade(0);
            }
            continue;
        }
        Solver solver;
        solver.setCrew(crew);
        const bool solved = solver.solveIDS(grid.get(), maxDepth);
        if (observer != nullptr) {
            observer->attemptMade(solver.getTotalStateCount());
        }
        // The last touch of a level must burst every burstable cell in one chain reaction.
        if (!solved || solver.getBest()->getMaxChain() != burstable) {
            continue;
        }
        // The solver and its best state end with this pass of the loop, so the puzzle keeps a
        // copy. A level that then proves too easy stays in the members only until a later pass
        // overwrites it.
        solution.reset(solver.getBest()->copy());
        difficulty = difficultyOf(solver.getBestStats());
        if (difficulty >= minDifficulty) {
            return;
        }
    }
}

bool Puzzle::generateAndSave(int maxDepth, int minDifficulty, int firstSeed, int endSeed,
                             const std::string& directory, GenerationObserver* observer) {
    for (int seed = firstSeed; seed < endSeed; ++seed) {
        std::mt19937 random(static_cast<std::uint32_t>(seed));
        Puzzle level;
        level.generate(random, maxDepth, minDifficulty, observer);
        if (!level.saveGenerated(seed, directory, observer)) {
            return false;
        }
    }
    return true;
}

bool Puzzle::saveGenerated(int seed, const std::string& directory,
                           GenerationObserver* observer) const {
    std::ostringstream record;
    write(record);
    const std::string path = levelPath(directory, getLevelFileName(seed));
    if (!replaceFile(path, record.str())) {
        if (observer != nullptr) {
            observer->levelNotSaved(seed, path);
        }
        return false;
    }
    if (observer != nullptr) {
        observer->levelSaved(seed, path, *this);
    }
    return true;
}

std::string Puzzle::getLevelFileName(int seed) const {
    const int touches = solution != nullptr ? solution->getDepth() : 0;
    const int burstable = grid != nullptr ? grid->getNumberOfAtomsToExplode() : 0;
    std::array<char, 128> name{};
    // The widths are minimums: 3 touches, 12 burstable cells, difficulty 875 and seed 42 give
    // "/T03_A12_D0875_42.lvl", and longer numbers simply take more room.
    std::snprintf(name.data(), name.size(), "/T%02d_A%02d_D%04d_%d.lvl", touches, burstable,
                  difficulty, seed);
    return name.data();
}
