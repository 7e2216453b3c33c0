/*
 * Plays battles up front, sorts the positions they met into settings by board, seat count and
 * phase, and registers one benchmark for each setting that has positions. The settings point into
 * the battles and the benchmarks point to the settings, so both vectors must outlive the run. Each
 * iteration of timeDecisions takes the next position and decides it under both steppings; the
 * quick time is also the one the library reports.
 */
#include "BattlePlay.h"
#include "ai/AI.h"
#include "rules/BattleBoardCatalogue.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

// The cost of one Expert decision on every battle board, at the early, middle and late
// positions (the first, second and last third of the moves) of battles played between Expert
// computer players with two and four seats. Each position is timed several times, with the
// boards taking quick ticks and, for comparison, one-unit ticks. The counters give the 50th and
// 99th percentiles and the slowest decision in microseconds for both, and how many times
// faster the quick ticks decide in total.
namespace {
constexpr int battlesPerSetting = 8;
constexpr int timingsPerPosition = 3;
constexpr std::array<const char*, 3> phaseNames = {"early", "middle", "late"};

struct Setting {
    std::string name;
    std::vector<const DecisionPosition*> positions;
};

// Takes its own copy to sort, so the caller's order is kept. The index is rounded down: for 24
// samples and 0.99 it is 0.99 * 23 = 22.77, so 22, the second largest. There must be at least one
// sample.
double percentile(std::vector<double> samples, double fraction) {
    std::sort(samples.begin(), samples.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
    return samples[index];
}

// The clock covers getBestTap only; setting the stepping and making the AI come before it. The
// stepping stays set on the shared board, so each call sets the one it needs.
double secondsToDecide(const DecisionPosition& position, Grid::Stepping stepping) {
    position.board->setStepping(stepping);
    const AI ai(position.player, AI::Expert);
    const auto start = std::chrono::steady_clock::now();
    const Position move = ai.getBestTap(position.board.get());
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(move);
    return std::chrono::duration<double>(end - start).count();
}

void report(benchmark::State& state, const std::string& prefix, const std::vector<double>& us) {
    state.counters[prefix + "p50_us"] = percentile(us, 0.50);
    state.counters[prefix + "p99_us"] = percentile(us, 0.99);
    state.counters[prefix + "max_us"] = *std::max_element(us.begin(), us.end());
}

void timeDecisions(benchmark::State& state, const Setting* setting) {
    std::vector<double> quick;
    std::vector<double> oneUnit;
    double quickTotal = 0;
    double oneUnitTotal = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const DecisionPosition& position = *setting->positions[next];
        // Wraps round the positions, so 10 positions and 30 iterations time each position three
        // times.
        next = (next + 1) % setting->positions.size();
        const double literal = secondsToDecide(position, Grid::Stepping::OneUnit);
        const double fast = secondsToDecide(position, Grid::Stepping::Quick);
        state.SetIterationTime(fast);
        quick.push_back(fast * 1e6);
        oneUnit.push_back(literal * 1e6);
        quickTotal += fast;
        oneUnitTotal += literal;
    }
    report(state, "", quick);
    report(state, "one_unit_", oneUnit);
    // A ratio of totals, so slow decisions weigh more than they would in a mean of ratios: 6 s
    // against 2 s gives 3.
    state.counters["speedup"] = oneUnitTotal / quickTotal;
    state.counters["positions"] = static_cast<double>(setting->positions.size());
}
} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::vector<std::unique_ptr<Grid>> boards;
    for (const BattleBoardPlan& plan : battleBoardCatalogue()) {
        boards.push_back(std::make_unique<Grid>());
        plan.buildOn(*boards.back());
    }
    std::vector<PlayedBattle> battles;
    std::vector<Setting> settings;
    // Two seat counts for each board: 11 boards would make 11 * 2 * 8 = 176 battles.
    battles.reserve(boards.size() * 2 * battlesPerSetting);
    for (std::size_t b = 0; b < boards.size(); ++b) {
        for (const int seats : {2, 4}) {
            std::array<Setting, 3> phases;
            for (int game = 0; game < battlesPerSetting; ++game) {
                // Gives each battle a seed of its own: board 3, four seats, game 5 makes 3000 +
                // 400 + 5 = 3405.
                const auto seed = static_cast<std::uint32_t>(1000 * b + 100 * seats + game);
                battles.push_back(playBattle(*boards[b], seats, seed));
                const std::vector<DecisionPosition>& positions = battles.back().positions;
                for (std::size_t i = 0; i < positions.size(); ++i) {
                    // Integer division splits a battle in three: of 10 positions, 0 to 3 are
                    // early, 4 to 6 middle and 7 to 9 late. A battle with a single position adds
                    // only to early.
                    phases[i * 3 / positions.size()].positions.push_back(&positions[i]);
                }
            }
            for (std::size_t phase = 0; phase < phases.size(); ++phase) {
                phases[phase].name = "Expert/board" + std::to_string(b) + "/seats" +
                                     std::to_string(seats) + "/" + phaseNames[phase];
                settings.push_back(std::move(phases[phase]));
            }
        }
    }
    for (const Setting& setting : settings) {
        // timeDecisions takes a remainder by the number of positions and reads percentiles, and
        // both need at least one.
        if (setting.positions.empty()) {
            continue;
        }
        benchmark::RegisterBenchmark(setting.name.c_str(), timeDecisions, &setting)
            ->Iterations(static_cast<benchmark::IterationCount>(setting.positions.size()) *
                         timingsPerPosition)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
