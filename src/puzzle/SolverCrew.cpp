#include "puzzle/SolverCrew.h"

#include "model/Grid.h"
#include "puzzle/SolverMemo.h"
#include "puzzle/SolverSearch.h"

#include <memory>

void SolverCrew::join() {
    const std::lock_guard guard(lock);
    working += 1;
}

void SolverCrew::leave() {
    const std::lock_guard guard(lock);
    working -= 1;
    changed.notify_all();
}

void SolverCrew::helpUntilDone() {
    SolverMemo memo;
    auto search = std::make_unique<SolverSearch>(&memo);
    unsigned lastBatch = 0;
    std::unique_lock guard(lock);
    working -= 1;
    changed.notify_all();
    while (true) {
        changed.wait(guard, [&] { return !open.empty() || working == 0; });
        if (open.empty()) {
            return;
        }
        Batch& batch = *open.front();
        const std::size_t index = batch.front;
        batch.front += 1;
        if (batch.front >= batch.back) {
            open.pop_front();
        }
        guard.unlock();
        const Grid& board = *(*batch.boards)[index];
        if (batch.number != lastBatch) {
            // A new search: a memo for its positions.
            lastBatch = batch.number;
            const Position& size = board.getSize();
            memo.start(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y),
                       batch.remaining);
        }
        search->exploreBelow(board, batch.remaining, (*batch.outcomes)[index]);
        guard.lock();
        batch.finished += 1;
        changed.notify_all();
    }
}

void SolverCrew::searchAll(const std::vector<const Grid*>& boards, int remaining,
                           std::vector<SolverOutcome>& outcomes, SolverSearch& own) {
    Batch batch{&boards, remaining, &outcomes};
    batch.back = boards.size();
    std::unique_lock guard(lock);
    batch.number = ++batchesMade;
    if (batch.back > 0) {
        open.push_back(&batch);
        changed.notify_all();
    }
    while (batch.front < batch.back) {
        batch.back -= 1;
        const std::size_t index = batch.back;
        if (batch.front >= batch.back) {
            std::erase(open, &batch);
        }
        guard.unlock();
        own.exploreBelow(*boards[index], remaining, outcomes[index]);
        guard.lock();
        batch.finished += 1;
    }
    changed.wait(guard, [&] { return batch.finished == boards.size(); });
}
