/*
 * Replays a level's recorded touches on a copy of its board and describes each fault it finds. The
 * records are checked first, then the replay runs, then its outcome is compared with the record. A
 * fault that makes the rest meaningless ends the check at once, while a bad difficulty, a partial
 * last burst or a wrong maxChain is noted and the check goes on, so one level can give several
 * problems.
 */
#include "puzzle/LevelCheck.h"

#include "model/Grid.h"
#include "puzzle/LevelWording.h"
#include "puzzle/Puzzle.h"
#include "puzzle/SolverState.h"

#include <memory>

std::vector<std::string> checkLevel(const Puzzle& level) {
    std::vector<std::string> problems;
    // The level must already hold both a solution and a board.
    const SolverState& solution = *level.getSolution();
    const std::vector<Position>& taps = solution.getTaps();
    const std::unique_ptr<Grid> board = level.getGrid()->clone();
    board->setStepping(Grid::Stepping::OneUnit);
    // Counted before the first touch, because the last touch is measured against this full number
    // at the end.
    const int burstable = board->getNumberOfAtomsToExplode();
    if (burstable == 0) {
        problems.push_back("the board has no cell to burst");
        return problems;
    }
    if (solution.getDepth() < 1 || taps.size() != static_cast<std::size_t>(solution.getDepth())) {
        problems.push_back("the solution records " + std::to_string(solution.getDepth()) +
                           " touches and lists " + std::to_string(taps.size()));
        return problems;
    }
    if (level.getDifficulty() < 0 || level.getDifficulty() > 1000) {
        problems.push_back("the difficulty " + std::to_string(level.getDifficulty()) +
                           " is outside 0 to 1000");
    }

    int burstByLastTouch = 0;
    for (std::size_t touch = 0; touch < taps.size(); ++touch) {
        const std::string which =
            "touch " + std::to_string(touch + 1) + " at " + touchesText({taps[touch]});
        // Tested before each touch, so spare touches are caught: if two of three recorded touches
        // solve the board, the third is reported.
        if (board->isSolved()) {
            problems.push_back("the board is solved before " + which);
            return problems;
        }
        Atom* atom = board->getAtomAtGridPos(taps[touch]);
        if (atom == nullptr || !atom->canBeTapped()) {
            problems.push_back(which + " finds no cell to touch");
            return problems;
        }
        const int standing = board->getNumberOfAtomsToExplode();
        atom->tap();
        // The board must come to rest first, or the count below would miss cells still to burst
        // and the next touch would meet a moving board.
        board->runToStill();
        // Overwritten on each pass, so after the loop it holds the last touch's count alone.
        burstByLastTouch = standing - board->getNumberOfAtomsToExplode();
    }
    if (!board->isSolved()) {
        problems.push_back(
            "the board is not solved after the " +
            counted(static_cast<std::int64_t>(taps.size()), "recorded touch", "recorded touches") +
            ": " + counted(board->getNumberOfAtomsToExplode(), "cell is", "cells are") + " left");
        return problems;
    }
    // With 12 burstable cells, an earlier touch that bursts 2 leaves at most 10 for the last one,
    // and the level is reported even though it ends solved.
    if (burstByLastTouch != burstable) {
        problems.push_back("the last touch bursts " + std::to_string(burstByLastTouch) +
                           " of the " + std::to_string(burstable) + " burstable cells");
    }
    if (board->getMaxChain() != solution.getMaxChain()) {
        problems.push_back("the recorded maxChain is " + std::to_string(solution.getMaxChain()) +
                           " but the touches give " + std::to_string(board->getMaxChain()));
    }
    return problems;
}
