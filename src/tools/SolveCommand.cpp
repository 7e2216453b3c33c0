/*
 * Solves a recorded level's board afresh and prints the result beside what the level records.
 * runSolveCommand loads one level, settles the depth limit, checks the board's size and then
 * starts the search through solveShowingProgress. On a terminal that helper runs a second thread
 * which redraws a status line until the search ends. The solver must outlive the report, since the
 * best state, the depth figures and the memo figures are all read from it afterwards.
 */
#include "model/Grid.h"
#include "puzzle/Solver.h"
#include "puzzle/SolverState.h"
#include "tools/CommandLine.h"
#include "tools/GenerationProgress.h"
#include "tools/LevelText.h"
#include "tools/NamedLevels.h"
#include "tools/ToolConsole.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <iomanip>
#include <mutex>
#include <thread>

namespace {
// The largest board the levels are made on, and the one the puzzle screen is laid out for.
constexpr int widestBoard = 7;
constexpr int tallestBoard = 9;

void printHelp(std::ostream& out) {
    out << "Usage: quillora-tools solve FILE [--max-depth D]\n\n"
           "Solves the board of a level file afresh with the exhaustive solver, deepening\n"
           "from one touch to at most D (default: the number of touches the level records),\n"
           "and prints the touches found, their maxChain, the touch sequences tried, chained\n"
           "and solved at each depth of the last search, and the difficulty they give. FILE\n"
           "may also be PACK:INDEX, level INDEX (from 0) of a pack. Exits with 1 when there is\n"
           "no solution within D touches. Boards larger than the game shows ("
        << widestBoard << " columns\n"
        << "and " << tallestBoard
        << " rows) are refused. The search remembers the positions it has solved; the\n"
           "memory that took and how often it helped, by the touches left below a\n"
           "position, come last. On a terminal a live line shows the search going on.\n\n"
           "  --max-depth D   the most touches to try, 1 to "
        << deepestSearch << "\n";
}
// The search, with a live line on a terminal: the touches being tried, the states of the
// searches done and the time spent.
bool solveShowingProgress(Solver& solver, const Grid& board, int maxDepth, ToolConsole& console) {
    // Without a terminal the search runs with no thread and no report, which keeps the cursor
    // codes out of redirected output.
    if (!console.terminal) {
        return solver.solveIDS(&board, maxDepth);
    }
    // The lock guards done, limit and states, which the searching and drawing threads share. The
    // report callback and the thread capture them by reference, so the thread has to be joined
    // before this function returns.
    std::mutex lock;
    std::condition_variable wake;
    bool done = false;
    int limit = 0;
    std::int64_t states = 0;
    solver.setDeepeningReport([&](int deepening, std::int64_t statesSoFar) {
        const std::lock_guard guard(lock);
        limit = deepening;
        states = statesSoFar;
    });
    const auto start = std::chrono::steady_clock::now();
    std::thread liveLine([&] {
        std::unique_lock guard(lock);
        // The wait gives up the lock while it sleeps. It returns false after 250 ms without done,
        // which draws the line again, and true once done is set, which ends the loop. A search
        // that finishes sooner than the first timeout shows no status line.
        while (!wake.wait_for(guard, std::chrono::milliseconds(250), [&] { return done; })) {
            const double elapsed =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // The carriage return and the erase code replace the previous text in place. As no
            // newline follows, the flush is needed for the line to appear at once.
            console.out << "\r\033[Ksearching " << counted(limit, "touch", "touches") << ", "
                        << states << " states before, " << durationText(elapsed) << " elapsed"
                        << std::flush;
        }
        console.out << "\r\033[K" << std::flush;
    });
    const bool solved = solver.solveIDS(&board, maxDepth);
    {
        // Setting done under the lock keeps the change from falling between the thread's test of
        // it and its going to sleep. The notification would then be missed, and the thread would
        // sleep on until its timeout.
        const std::lock_guard guard(lock);
        done = true;
    }
    wake.notify_all();
    // After the join the status line has been erased and nothing else writes to out, so the caller
    // can print its results without the two mixing.
    liveLine.join();
    return solved;
}

// Prints how much the solver remembered and how often that helped; a memo of zero bytes prints
// nothing.
void printMemo(std::ostream& out, const SolverMemo::Figures& memo) {
    if (memo.bytes == 0) {
        return;
    }
    out << "memo: " << counted(static_cast<std::int64_t>(memo.entries), "position", "positions")
        << " in " << std::fixed << std::setprecision(1);
    // From 1048576 bytes up the size is given in MiB, below that in KiB: 1572864 bytes print as
    // "1.5 MiB" and 1536 bytes as "1.5 KiB".
    if (memo.bytes >= std::size_t{1} << 20) {
        out << static_cast<double>(memo.bytes) / (1 << 20) << " MiB";
    } else {
        out << static_cast<double>(memo.bytes) / (1 << 10) << " KiB";
    }
    out << ", hits by touches left:";
    for (std::size_t left = 0; left < memo.lookups.size(); ++left) {
        // Slots without lookups are skipped, which also avoids dividing by zero. Slot 0 stands for
        // one touch left, so 3 hits in 4 lookups there print as "1: 75%".
        if (memo.lookups[left] > 0) {
            out << " " << left + 1 << ": " << std::setprecision(0)
                << 100.0 * static_cast<double>(memo.hits[left]) /
                       static_cast<double>(memo.lookups[left])
                << "%";
        }
    }
    // The stream belongs to the caller, so the fixed notation and precision set above are put back
    // to the stream defaults.
    out << "\n" << std::defaultfloat << std::setprecision(6);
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
    // A bare pack name would load every level in it, while this command works on a single one, so
    // it is refused before anything is read.
    if (argument.ends_with(".pack")) {
        return complain(console, "solve", "takes one level: FILE or PACK:INDEX", exitUsage);
    }
    if (!loadNamedLevels(argument, levels, problem)) {
        return complain(console, "solve", problem, exitFailure);
    }
    // With bare packs ruled out, a successful load has added exactly one level, so front() is
    // valid.
    const NamedLevel& level = levels.front();
    const SolverState& recorded = *level.puzzle->getSolution();
    // The recorded depth is forced into the range the solver may be asked for: 0 becomes 1, and 20
    // becomes 16. An explicit --max-depth replaces this value and is refused, not clamped, when
    // out of range.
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
    // Checked before the search starts, so an oversized board costs no solving time. A board of
    // exactly 7 by 9 passes.
    if (board.getSize().x > widestBoard || board.getSize().y > tallestBoard) {
        return complain(console, "solve",
                        level.name + " has a " + std::to_string(board.getSize().x) + " x " +
                            std::to_string(board.getSize().y) +
                            " board; the game shows boards of at most " +
                            std::to_string(widestBoard) + " columns and " +
                            std::to_string(tallestBoard) + " rows",
                        exitFailure);
    }
    std::ostream& out = console.out;
    // Flushed so that the heading is visible while a long search runs.
    out << level.name << ": " << board.getSize().x << " x " << board.getSize().y << " board, "
        << counted(board.getNumberOfAtomsToExplode(), "cell", "cells") << " to burst\n"
        << std::flush;
    Solver solver;
    const bool solved = solveShowingProgress(solver, board, maxDepth, console);
    // Finding no solution counts as a failure in the exit status, yet the memo figures are still
    // printed, since the search did its work.
    if (!solved) {
        out << "no solution within " << counted(maxDepth, "touch", "touches") << "\n";
        printMemo(out, solver.getMemoFigures());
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
    // The index is the depth in touches, so entry 0 is passed over and the table begins at one
    // touch.
    for (std::size_t depth = 1; depth < stats.size(); ++depth) {
        out << std::setw(5) << depth << std::setw(9) << stats[depth].tried << std::setw(9)
            << stats[depth].chained << std::setw(9) << stats[depth].solved << "\n";
    }
    out << "difficulty: " << difficultyOf(solver.getBestStats()) << " (recorded "
        << level.puzzle->getDifficulty() << ")\n";
    // The recorded solution is repeated only when the touches, their order or the maxChain differ
    // from what was just found. A different difficulty alone does not bring it up, as both values
    // stand on the line above.
    if (best.getTaps() != recorded.getTaps() || best.getMaxChain() != recorded.getMaxChain()) {
        out << "recorded solution: " << counted(recorded.getDepth(), "touch", "touches") << ": "
            << touchesText(recorded.getTaps()) << ", maxChain " << recorded.getMaxChain() << "\n";
    }
    printMemo(out, solver.getMemoFigures());
    return exitSuccess;
}
