/*
 * Keeps the counts of a generation run and turns them into text. Workers report attempts and
 * finished levels; the counters are atomic, while a mutex guards the output stream and the first
 * unwritable path. With a live line, saved levels are only counted and the caller redraws;
 * otherwise each saved level prints its own line.
 */
#include "tools/GenerationProgress.h"

#include "model/Grid.h"
#include "puzzle/Puzzle.h"
#include "puzzle/SolverState.h"
#include "tools/LevelText.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {
// The attempts made for the level a thread is working on.
thread_local std::int64_t attemptsOfThisLevel = 0;
} // namespace

// Fractions are cut off and negative times count as zero. 3723 seconds give 1, 62 % 60 = 2 and 3,
// so "1:02:03"; below an hour the minutes aren't padded.
std::string durationText(double seconds) {
    const auto whole = static_cast<long long>(std::max(0.0, seconds));
    std::array<char, 32> text{};
    if (whole >= 3600) {
        std::snprintf(text.data(), text.size(), "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                      whole % 60);
    } else {
        std::snprintf(text.data(), text.size(), "%lld:%02lld", whole / 60, whole % 60);
    }
    return text.data();
}

// The shortening to thousands begins at 10,000, so 9500 stays "9500" while 12,345 becomes "12.3k".
std::string rateText(double perSecond) {
    std::array<char, 32> text{};
    if (perSecond >= 1e6) {
        std::snprintf(text.data(), text.size(), "%.1fM", perSecond / 1e6);
    } else if (perSecond >= 1e4) {
        std::snprintf(text.data(), text.size(), "%.1fk", perSecond / 1e3);
    } else {
        std::snprintf(text.data(), text.size(), "%.0f", perSecond);
    }
    return text.data();
}

std::string progressLine(std::int64_t done, std::int64_t total, std::int64_t attempts,
                         std::int64_t states, double elapsedSeconds) {
    std::string line = std::to_string(done) + "/" + std::to_string(total) + " levels, " +
                       counted(attempts, "attempt", "attempts") + ", ";
    line += (elapsedSeconds > 0 ? rateText(static_cast<double>(states) / elapsedSeconds)
                                : std::string("0")) +
            " states/s, " + durationText(elapsedSeconds) + " elapsed, ";
    if (done >= total) {
        line += "done";
    } else if (done == 0) {
        line += "time left unknown";
    } else {
        // Assumes the remaining levels take as long as the average so far: 12 of 100 in 42 s is
        // 3.5 s each, and 88 * 3.5 = 308 s gives "5:08". The branch above keeps zero out of the
        // division.
        line += durationText(elapsedSeconds / done * (total - done)) + " left";
    }
    return line;
}

GenerationProgress::GenerationProgress(std::ostream& out, std::int64_t total, bool live)
    : out(out), total(total), live(live) {}

void GenerationProgress::attemptMade(std::int64_t solverStates) {
    attempts += 1;
    states += solverStates;
    // Needs no lock, being the thread's own; the attempts must be reported on the thread that
    // later reports the level.
    attemptsOfThisLevel += 1;
}

void GenerationProgress::levelSaved(int seed, const std::string& path, const Puzzle& level) {
    // Taking the count from the atomic step itself gives each level its own number, even when two
    // threads finish together.
    const std::int64_t count = done.fetch_add(1) + 1;
    const std::int64_t levelAttempts = attemptsOfThisLevel;
    attemptsOfThisLevel = 0;
    if (live) {
        return;
    }
    const std::lock_guard lock(printing);
    out << std::filesystem::path(path).filename().string() << ": seed " << seed << ", "
        << counted(level.getSolution()->getDepth(), "touch", "touches") << ", "
        << counted(level.getGrid()->getNumberOfAtomsToExplode(), "cell", "cells") << ", difficulty "
        << level.getDifficulty() << ", " << counted(levelAttempts, "attempt", "attempts") << " ("
        << count << "/" << total << ")\n"
        << std::flush;
}

void GenerationProgress::levelNotSaved(int, const std::string& path) {
    // Reset here too, or the thread's next level would inherit these attempts.
    attemptsOfThisLevel = 0;
    const std::lock_guard lock(printing);
    if (unwritablePath.empty()) {
        unwritablePath = path;
    }
}

void GenerationProgress::drawLiveLine() {
    const std::lock_guard lock(printing);
    // Back to the start of the line and clear it, then the line afresh.
    out << "\r\033[K" << progressLine(done, total, attempts, states, elapsedSeconds())
        << std::flush;
}

void GenerationProgress::finish() {
    const std::lock_guard lock(printing);
    if (live) {
        out << "\r\033[K";
    }
    // Ends with a newline, unlike the live line, so the summary stays on the screen.
    out << progressLine(done, total, attempts, states, elapsedSeconds()) << "\n" << std::flush;
}

std::string GenerationProgress::getUnwritablePath() const {
    // Returns a copy made under the lock, as a worker may still be setting the path.
    const std::lock_guard lock(printing);
    return unwritablePath;
}

double GenerationProgress::elapsedSeconds() const {
    // The steady clock doesn't jump when the system time is changed, so the elapsed time can't run
    // backwards.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
