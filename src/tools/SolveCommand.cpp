#include "model/Grid.h"
#include "puzzle/Solver.h"
#include "puzzle/SolverState.h"
#include "tools/CommandLine.h"
#include "tools/LevelText.h"
#include "tools/NamedLevels.h"
#include "tools/ToolConsole.h"

#include <algorithm>
#include <iomanip>

namespace {
void printHelp(std::ostream& out) {
    out << "Usage: quillora-tools solve FILE [--max-depth D]\n\n"
           "Solves the board of a level file afresh with the exhaustive solver, deepening\n"
           "from one touch to at most D (default: the number of touches the level records),\n"
           "and prints the touches found, their maxChain, the touch sequences tried, chained\n"
           "and solved at each depth of the last search, and the difficulty they give. FILE\n"
           "may also be PACK:INDEX, level INDEX (from 0) of a pack. Exits with 1 when there is\n"
           "no solution within D touches.\n\n"
           "  --max-depth D   the most touches to try, 1 to "
        << deepestSearch << "\n";
}
} // namespace

int runSolveCommand(const std::vector<std::string>& words, ToolConsole& console) {
    const CommandLine line(words, {"max-depth"});
    if (const std::optional<int> status = answerHelpOrProblem(line, console, "solve", printHelp)) {
        return *status;
    }
    if (line.getPositionals().size() != 1) {
        return complain(console, "solve", "takes one level file", exitUsage);
    }
    std::vector<NamedLevel> levels;
    std::string problem;
    const std::string& argument = line.getPositionals().front();
    if (argument.ends_with(".pack")) {
        return complain(console, "solve", "takes one level: FILE or PACK:INDEX", exitUsage);
    }
    if (!loadNamedLevels(argument, levels, problem)) {
        return complain(console, "solve", problem, exitFailure);
    }
    const NamedLevel& level = levels.front();
    const SolverState& recorded = *level.puzzle->getSolution();
    int maxDepth = std::clamp(recorded.getDepth(), 1, deepestSearch);
    if (const auto text = line.getOption("max-depth")) {
        const auto parsed = parseWholeNumber(*text, 1, deepestSearch);
        if (!parsed) {
            return complain(console, "solve",
                            "--max-depth takes a whole number from 1 to " +
                                std::to_string(deepestSearch) + ", not '" + *text + "'",
                            exitUsage);
        }
        maxDepth = *parsed;
    }

    const Grid& board = *level.puzzle->getGrid();
    std::ostream& out = console.out;
    out << level.name << ": " << board.getSize().x << " x " << board.getSize().y << " board, "
        << counted(board.getNumberOfAtomsToExplode(), "cell", "cells") << " to burst\n";
    Solver solver;
    if (!solver.solveIDS(&board, maxDepth)) {
        out << "no solution within " << counted(maxDepth, "touch", "touches") << "\n";
        return exitFailure;
    }
    const SolverState& best = *solver.getBest();
    out << "solved in " << counted(best.getDepth(), "touch", "touches") << ": "
        << touchesText(best.getTaps()) << "\n"
        << "maxChain: " << best.getMaxChain() << "\n"
        << "states: " << solver.getStateCount() << " in the last search, "
        << solver.getTotalStateCount() << " in all\n"
        << "depth    tried  chained   solved\n";
    const std::vector<Solver::DepthStat>& stats = solver.getDepthStats();
    for (std::size_t depth = 1; depth < stats.size(); ++depth) {
        out << std::setw(5) << depth << std::setw(9) << stats[depth].tried << std::setw(9)
            << stats[depth].chained << std::setw(9) << stats[depth].solved << "\n";
    }
    out << "difficulty: " << difficultyOf(solver.getBestStats()) << " (recorded "
        << level.puzzle->getDifficulty() << ")\n";
    if (best.getTaps() != recorded.getTaps() || best.getMaxChain() != recorded.getMaxChain()) {
        out << "recorded solution: " << counted(recorded.getDepth(), "touch", "touches") << ": "
            << touchesText(recorded.getTaps()) << ", maxChain " << recorded.getMaxChain() << "\n";
    }
    return exitSuccess;
}
