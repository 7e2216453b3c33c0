#pragma once

#include "puzzle/SolverOutcome.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

class Grid;
class SolverMemo;
class SolverSearch;

// Threads that share the deep searches of one another. A solver with a crew hands the
// positions one touch below the root of a deep search to it (searchAll); the threads that have
// nothing else to do search them (helpUntilDone), each with a memo of its own, and the solver
// merges the outcomes in its own order, so the results are the same as one thread's.
class SolverCrew {
public:
    // Every worker thread that may hand searches to the crew joins before it starts work.
    void join();
    // A thread that joined but never started.
    void leave();
    // The thread will hand no more searches: it helps the others until every joined thread
    // has left too.
    void helpUntilDone();

    // The outcome below each board, with remaining touches left below it, into outcomes (one
    // for each board). own searches too, from the last board down, while other threads take
    // the first ones; every thread shares memo, which own uses too, since most of the
    // positions met below one board are met below others. Returns once every outcome is in.
    // The boards stay unchanged meanwhile.
    void searchAll(const std::vector<const Grid*>& boards, int remaining,
                   std::vector<SolverOutcome>& outcomes, SolverSearch& own, SolverMemo& memo);

private:
    struct Batch {
        const std::vector<const Grid*>* boards;
        int remaining;
        std::vector<SolverOutcome>* outcomes;
        SolverMemo* memo;
        // Boards below front are taken by helpers, from back on by the owner.
        std::size_t front = 0;
        std::size_t back = 0;
        std::size_t finished = 0;
    };

    std::mutex lock;
    std::condition_variable changed;
    std::deque<Batch*> open;
    int working = 0;
};
