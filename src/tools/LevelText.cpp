/*
 * Renders a level as plain text for the command line. levelText builds the full report and takes
 * its board from boardText, which asks cellText for one short code per grid position. Cells with a
 * life go on to livingCellText. Each function returns a string and leaves printing to its caller.
 */
#include "tools/LevelText.h"

#include "model/Grid.h"
#include "model/LivingAtom.h"
#include "puzzle/Puzzle.h"
#include "puzzle/SolverState.h"

#include <iomanip>
#include <sstream>

namespace {
// The cell's kind and its life, as "N3".
std::string livingCellText(char kind, const Atom* atom) {
    // The cast is unchecked, so this may be called only for atoms whose type cellText has already
    // matched as Normal, Electric or Player.
    std::string text(1, kind);
    text += std::to_string(static_cast<const LivingAtom*>(atom)->getLife());
    return text;
}

std::string cellText(const Atom* atom) {
    if (atom == nullptr) {
        return " .";
    }
    switch (atom->getType()) {
    case AtomType::Normal:
        return livingCellText('N', atom);
    case AtomType::Electric:
        return livingCellText('E', atom);
    case AtomType::Player:
        return livingCellText('P', atom);
    case AtomType::Wall:
        return "##";
    case AtomType::Base:
        break;
    }
    return " ?";
}
} // namespace

std::string boardText(const Grid& grid) {
    const Position& size = grid.getSize();
    std::ostringstream text;
    // Row 0 is the bottom of the board, so the rows are written from size.y - 1 down to 0.
    for (int y = size.y - 1; y >= 0; --y) {
        text << std::setw(2) << y << " |";
        for (int x = 0; x < size.x; ++x) {
            text << " " << cellText(grid.getAtomAtGridPos({x, y}));
        }
        text << "\n";
    }
    // A cell takes three columns, a space and a two-character code, so a board 7 wide gets 21
    // dashes. The column numbers below use setw(3) to end under the same cells.
    text << "   +" << std::string(static_cast<std::size_t>(3 * size.x), '-') << "\n    ";
    for (int x = 0; x < size.x; ++x) {
        text << std::setw(3) << x;
    }
    text << "\n";
    return text.str();
}

std::string levelText(const std::string& name, const Puzzle& level) {
    const Grid& grid = *level.getGrid();
    const SolverState& solution = *level.getSolution();
    std::ostringstream text;
    text << name << ": " << grid.getSize().x << " x " << grid.getSize().y << " board, "
         << counted(grid.getNumberOfAtomsToExplode(), "cell", "cells") << " to burst\n"
         << boardText(grid) << "solution: " << counted(solution.getDepth(), "touch", "touches")
         << ": " << touchesText(solution.getTaps()) << "\n"
         << "maxChain: " << solution.getMaxChain() << "\n"
         << "difficulty: " << level.getDifficulty() << "\n";
    return text.str();
}
