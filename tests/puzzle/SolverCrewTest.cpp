/*
 * Generates levels from fixed seeds, first on one thread and then on several that share a
 * SolverCrew, and expects the same records and state counts. Each seed has its own random
 * generator, level and counter, so the order in which threads take seeds cannot affect a result.
 */
#include "puzzle/SolverCrew.h"

#include "model/Grid.h"
#include "puzzle/GenerationObserver.h"
#include "puzzle/Puzzle.h"
#include "puzzle/Solver.h"
#include "puzzle/SolverState.h"

#include <atomic>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

namespace {
// Adds up the solver states of all attempts for one level, including those that were not kept.
struct StateCounter : GenerationObserver {
    void attemptMade(std::int64_t solverStates) override { states += solverStates; }
    void levelSaved(int, const std::string&, const Puzzle&) override {}
    void levelNotSaved(int, const std::string&) override {}

    std::atomic<std::int64_t> states{0};
};

std::string recordOf(const Puzzle& puzzle) {
    std::ostringstream out;
    puzzle.write(out);
    return out.str();
}
} // namespace

// Two threads generate levels of three touches with the crew while two more only help: every
// level, and every count of solver states, is what one thread alone makes.
TEST(SolverCrew, SharedSearchesMakeTheLevelsOfOneThread) {
    constexpr int seeds = 8;
    std::vector<std::string> alone(seeds);
    std::vector<std::int64_t> aloneStates(seeds);
    for (int seed = 0; seed < seeds; ++seed) {
        std::mt19937 random(static_cast<std::uint32_t>(seed));
        Puzzle level;
        StateCounter counter;
        level.generate(random, 3, 900, &counter);
        alone[static_cast<std::size_t>(seed)] = recordOf(level);
        aloneStates[static_cast<std::size_t>(seed)] = counter.states;
    }

    SolverCrew crew;
    std::vector<std::string> shared(seeds);
    std::vector<std::int64_t> sharedStates(seeds);
    std::atomic<int> nextSeed{0};
    std::vector<std::thread> threads;
    for (int worker = 0; worker < 4; ++worker) {
        // Called before the thread starts, so no worker can reach helpUntilDone without having
        // joined.
        crew.join();
        threads.emplace_back([&, worker] {
            // Workers 0 and 1 generate; 2 and 3 skip the loop and go straight to helping.
            while (worker < 2) {
                // Hands each seed to exactly one thread; a number of 8 or more ends the loop.
                const int seed = nextSeed.fetch_add(1);
                if (seed >= seeds) {
                    break;
                }
                std::mt19937 random(static_cast<std::uint32_t>(seed));
                Puzzle level;
                StateCounter counter;
                level.generate(random, 3, 900, &counter, &crew);
                // Needs no lock: each thread writes only the elements of its own seeds, and the
                // vectors are read after all threads are joined.
                shared[static_cast<std::size_t>(seed)] = recordOf(level);
                sharedStates[static_cast<std::size_t>(seed)] = counter.states;
            }
            crew.helpUntilDone();
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(shared, alone);
    EXPECT_EQ(sharedStates, aloneStates);
}
