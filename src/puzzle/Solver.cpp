#include "puzzle/Solver.h"

#include "model/Grid.h"

#include <algorithm>
#include <memory>

Solver::~Solver() {
    delete best;
}

bool Solver::solveIDS(const Grid* grid, int limitOfDepth) {
    for (int limit = 1; limit <= limitOfDepth; ++limit) {
        if (solveDFS(grid, limit)) {
            return true;
        }
    }
    return false;
}

bool Solver::solveDFS(const Grid* grid, int limit) {
    if (grid->isSolved()) {
        return false;
    }
    delete best;
    best = nullptr;
    stateCount = 0;
    maxDepth = limit;
    depthStats.assign(static_cast<std::size_t>(std::max(limit + 1, 0)), DepthStat{});

    std::vector<std::unique_ptr<SolverState>> stack;
    stack.push_back(std::make_unique<SolverState>(grid));
    while (!stack.empty()) {
        const std::unique_ptr<SolverState> state = std::move(stack.back());
        stack.pop_back();
        if (state->getDepth() >= maxDepth) {
            continue;
        }
        Position from = {-1, -1};
        while (const Atom* atom = state->findNextAtom(from)) {
            from = atom->getGridPosition();
            if (!atom->canBeTapped()) {
                continue;
            }
            std::unique_ptr<SolverState> child(state->copy());
            child->addTap(from);
            if (tryTouch(*child)) {
                stack.push_back(std::move(child));
            }
            stateCount += 1;
        }
    }

    if (best == nullptr) {
        return false;
    }
    bestStats = depthStats[static_cast<std::size_t>(best->getDepth())];
    return true;
}

bool Solver::tryTouch(SolverState& child) {
    Grid* board = child.getGrid();
    board->getAtomAtGridPos(child.getTaps().back())->tap();
    int deepestChain = 0;
    while (!board->isFinished()) {
        board->step();
        deepestChain = std::max(deepestChain, board->getChainCount());
    }

    DepthStat& stat = depthStats[static_cast<std::size_t>(child.getDepth())];
    stat.tried += 1;
    if (deepestChain != 0) {
        stat.chained += 1;
    }
    child.setMaxChain(board->getMaxChain());
    if (!board->isSolved()) {
        return true;
    }

    const bool beaten =
        best != nullptr &&
        (best->getDepth() < child.getDepth() ||
         (best->getDepth() == child.getDepth() && best->getMaxChain() >= child.getMaxChain()));
    if (!beaten) {
        delete best;
        best = child.copy();
        maxDepth = std::min(maxDepth, child.getDepth());
    }
    stat.solved += 1;
    return false;
}
