#include "model/Grid.h"
#include "model/PlayerAtom.h"
#include "puzzle/Solver.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

// The solver and battle reactions on the same boards with one-unit ticks and with quick
// ticks, and the deep searches with the memo of solved positions and without it. The closing
// lines give how many times faster the quick ticks are, and the memo.

namespace {
using Stepping = Grid::Stepping;
using Boards = std::vector<std::unique_ptr<Grid>>;

int touchableAtoms(const Grid& board) {
    int count = 0;
    for (int x = 0; x < board.getSize().x; ++x) {
        for (int y = 0; y < board.getSize().y; ++y) {
            const Atom* atom = board.getAtomAtGridPos({x, y});
            count += atom != nullptr && atom->canBeTapped() ? 1 : 0;
        }
    }
    return count;
}

// Boards as the generator draws them for its attempts, accepted or not, one per seed; for the
// deep searches only those with at most mostTouchable atoms to touch, so that the search
// without the memo ends in seconds.
Boards puzzleBoards(int mostTouchable = 63) {
    Boards boards;
    for (std::uint32_t seed = 1; boards.size() < 40; ++seed) {
        std::mt19937 random(seed);
        auto board = std::make_unique<Grid>();
        const int columns = static_cast<int>(random() % 3) + 5;
        const int rows = static_cast<int>(random() % 5) + 5;
        board->createWithSize({columns, rows});
        board->randomize(random);
        if (board->getNumberOfAtomsToExplode() > 0 && touchableAtoms(*board) <= mostTouchable) {
            boards.push_back(std::move(board));
        }
    }
    return boards;
}

// Half-filled 6 x 9 battle boards of two seats; half of the cells are one hit from bursting.
Boards battleBoards() {
    Boards boards;
    std::mt19937 random(2024);
    for (int count = 0; count < 8; ++count) {
        auto board = std::make_unique<Grid>();
        board->createWithSize({6, 9});
        for (int x = 0; x < 6; ++x) {
            for (int y = 0; y < 9; ++y) {
                if (random() % 2 == 0) {
                    continue;
                }
                auto* atom =
                    static_cast<PlayerAtom*>(board->createAtomAtGridPos(AtomType::Player, {x, y}));
                atom->setPlayer(static_cast<int>(random() % 2));
                if (random() % 2 == 0) {
                    atom->setLife(1);
                }
            }
        }
        boards.push_back(std::move(board));
    }
    return boards;
}

Boards withStepping(const Boards& originals, Stepping stepping) {
    Boards boards;
    for (const auto& original : originals) {
        boards.emplace_back(original->copy());
        boards.back()->setStepping(stepping);
    }
    return boards;
}

// Every board solved by deepening to the depth given: solver states per second.
void solveBoards(benchmark::State& state, Stepping stepping) {
    const Boards boards = withStepping(puzzleBoards(), stepping);
    const auto depth = static_cast<int>(state.range(0));
    std::int64_t states = 0;
    for (auto _ : state) {
        for (const auto& board : boards) {
            Solver solver;
            solver.setRemembering(false);
            benchmark::DoNotOptimize(solver.solveIDS(board.get(), depth));
            states += solver.getTotalStateCount();
        }
    }
    state.SetItemsProcessed(states);
}

// Deep searches on quick boards, with the memo or without: the solver states they explain
// (the ones the search without the memo generates) per second. With the memo, its hit rate by
// the touches left below the positions looked up, and its largest table.
void searchDeeply(benchmark::State& state, bool remembering) {
    const auto depth = static_cast<int>(state.range(0));
    const Boards boards = puzzleBoards(depth >= 5 ? 14 : 24);
    std::int64_t states = 0;
    SolverMemo::Figures seen;
    for (auto _ : state) {
        for (const auto& board : boards) {
            Solver solver;
            solver.setRemembering(remembering);
            benchmark::DoNotOptimize(solver.solveIDS(board.get(), depth));
            states += solver.getTotalStateCount();
            const SolverMemo::Figures& figures = solver.getMemoFigures();
            for (std::size_t left = 0; left < figures.hits.size(); ++left) {
                seen.lookups[left] += figures.lookups[left];
                seen.hits[left] += figures.hits[left];
            }
            seen.bytes = std::max(seen.bytes, figures.bytes);
            seen.entries = std::max(seen.entries, figures.entries);
        }
    }
    state.SetItemsProcessed(states);
    if (!remembering) {
        return;
    }
    for (int left = 1; left < depth; ++left) {
        const auto at = static_cast<std::size_t>(left - 1);
        state.counters["hits_left" + std::to_string(left)] =
            seen.lookups[at] > 0 ? static_cast<double>(seen.hits[at]) / seen.lookups[at] : 0.0;
    }
    state.counters["memo_MiB"] = static_cast<double>(seen.bytes) / (1 << 20);
    state.counters["memo_entries"] = static_cast<double>(seen.entries);
}

// What the battle AI does for a decision: every cell of seat 0 touched on a copy, each
// reaction ticked one call at a time until it settles or has removed more than a hundred
// atoms. Reactions per second.
void playBattleMoves(benchmark::State& state, Stepping stepping) {
    const Boards boards = withStepping(battleBoards(), stepping);
    std::int64_t reactions = 0;
    for (auto _ : state) {
        for (const auto& board : boards) {
            for (int x = 0; x < 6; ++x) {
                for (int y = 0; y < 9; ++y) {
                    const auto* mine =
                        dynamic_cast<const PlayerAtom*>(board->getAtomAtGridPos({x, y}));
                    if (mine == nullptr || mine->getPlayer() != 0) {
                        continue;
                    }
                    const std::unique_ptr<Grid> trial(board->copy());
                    trial->getAtomAtGridPos({x, y})->tap();
                    while (!trial->isFinished() && !trial->step() &&
                           trial->getChainCount() <= 100) {
                    }
                    benchmark::DoNotOptimize(trial->getNumberOfPlayerAtoms(0));
                    reactions += 1;
                }
            }
        }
    }
    state.SetItemsProcessed(reactions);
}

BENCHMARK_CAPTURE(solveBoards, one_unit, Stepping::OneUnit)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(solveBoards, quick, Stepping::Quick)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchDeeply, quick, false)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchDeeply, memo, true)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playBattleMoves, one_unit, Stepping::OneUnit)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playBattleMoves, quick, Stepping::Quick)->Unit(benchmark::kMillisecond);

// The console report, and after it the quick rate of each pair over its one-unit rate (over
// the medians when the runs are repeated).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // A single run's rate, or with repetitions the median's, which then takes its place.
        for (const Run& run : runs) {
            const auto rate = run.counters.find("items_per_second");
            if (run.error_occurred || rate == run.counters.end()) {
                continue;
            }
            if (run.run_type == Run::RT_Iteration) {
                rates.try_emplace(run.run_name.str(), rate->second.value);
            } else if (run.aggregate_name == "median") {
                rates[run.run_name.str()] = rate->second.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const {
        printRatios("/quick", "/one_unit", "quick ticks", "one-unit ticks");
        printRatios("/memo", "/quick", "the memo", "the quick search without it");
    }

private:
    // Each faster run's rate over its pair's.
    void printRatios(const std::string& faster, const std::string& slower, const char* fasterName,
                     const char* slowerName) const {
        for (const auto& [name, fastRate] : rates) {
            const std::size_t at = name.find(faster);
            if (at == std::string::npos) {
                continue;
            }
            const std::string rest = name.substr(at + faster.size());
            const std::string pair = name.substr(0, at) + rest;
            const auto slow = rates.find(name.substr(0, at) + slower + rest);
            if (slow != rates.end() && slow->second > 0) {
                std::printf("%s: %s %.1f times as fast as %s (%.0f/s against %.0f/s)\n",
                            pair.c_str(), fasterName, fastRate / slow->second, slowerName, fastRate,
                            slow->second);
            }
        }
    }

    std::map<std::string, double> rates;
};
} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
