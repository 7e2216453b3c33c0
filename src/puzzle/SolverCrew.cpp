/*
 * Spreads the searches below a list of boards over several threads. An owner in searchAll queues a
 * batch and takes boards from its back, while helpers in helpUntilDone take them from the front
 * until the two meet. One mutex covers the queue, the batches and the count of working threads,
 * and it is released during each search.
 */
#include "puzzle/SolverCrew.h"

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
    auto search = std::make_unique<SolverSearch>();
    std::unique_lock guard(lock);
    // A helper no longer counts as working, so once the last thread gets here and the queue is
    // empty, they all return.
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
        search->setMemo(batch.memo);
        search->exploreBelow(*(*batch.boards)[index], batch.remaining, (*batch.outcomes)[index]);
        guard.lock();
        batch.finished += 1;
        changed.notify_all();
    }
}

void SolverCrew::searchAll(const std::vector<const Grid*>& boards, int remaining,
                           std::vector<SolverOutcome>& outcomes, SolverSearch& own,
                           SolverMemo& memo) {
    memo.setShared(true);
    Batch batch{&boards, remaining, &outcomes, &memo};
    batch.back = boards.size();
    std::unique_lock guard(lock);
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
    // The batch lives in this stack frame and helpers still write to it after their searches, so
    // returning earlier would leave them a dangling reference.
    changed.wait(guard, [&] { return batch.finished == boards.size(); });
    memo.setShared(false);
}
