#include "BattleBoards.h"
#include "BattlePlay.h"
#include "ai/AI.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

// The cost of one Expert decision on every battle board, at the early, middle and late
// positions of battles played between Expert computer players with two and four seats. Each
// position is timed several times; the counters give the 50th and 99th percentiles and the
// slowest decision in microseconds.
namespace {
constexpr int battlesPerSetting = 8;
constexpr int timingsPerPosition = 3;
constexpr std::array<const char*, 3> phaseNames = {"early", "middle", "late"};

struct Setting {
    std::string name;
    std::vector<const DecisionPosition*> positions;
};

double percentile(std::vector<double> samples, double fraction) {
    std::sort(samples.begin(), samples.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
    return samples[index];
}

void timeDecisions(benchmark::State& state, const Setting* setting) {
    std::vector<double> microseconds;
    std::size_t next = 0;
    for (auto _ : state) {
        const DecisionPosition& position = *setting->positions[next];
        next = (next + 1) % setting->positions.size();
        const AI ai(position.player, AI::Expert);
        const auto start = std::chrono::steady_clock::now();
        const Position move = ai.getBestTap(position.board.get());
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(move);
        const std::chrono::duration<double> elapsed = end - start;
        state.SetIterationTime(elapsed.count());
        microseconds.push_back(elapsed.count() * 1e6);
    }
    state.counters["p50_us"] = percentile(microseconds, 0.50);
    state.counters["p99_us"] = percentile(microseconds, 0.99);
    state.counters["max_us"] = *std::max_element(microseconds.begin(), microseconds.end());
    state.counters["positions"] = static_cast<double>(setting->positions.size());
}
} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::vector<std::unique_ptr<Grid>> boards = makeBattleBoards();
    std::vector<PlayedBattle> battles;
    std::vector<Setting> settings;
    battles.reserve(boards.size() * 2 * battlesPerSetting);
    for (std::size_t b = 0; b < boards.size(); ++b) {
        for (const int seats : {2, 4}) {
            std::array<Setting, 3> phases;
            for (int game = 0; game < battlesPerSetting; ++game) {
                const auto seed = static_cast<std::uint32_t>(1000 * b + 100 * seats + game);
                battles.push_back(playBattle(*boards[b], seats, seed));
                const std::vector<DecisionPosition>& positions = battles.back().positions;
                for (std::size_t i = 0; i < positions.size(); ++i) {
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
