#pragma once

#include "puzzle/GenerationObserver.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <string>

// "12/100 levels, 1234 attempts, 3.2M states/s, 0:42 elapsed, 5:30 left".
std::string progressLine(std::int64_t done, std::int64_t total, std::int64_t attempts,
                         std::int64_t states, double elapsedSeconds);
// "0:42", "5:30", "1:02:03".
std::string durationText(double seconds);
// "950", "12.3k", "3.2M".
std::string rateText(double perSecond);

// Counts what the generation threads report and prints a line for every level written
// (when the output is not a terminal), or keeps one live progress line up to date (when it
// is: the caller redraws it with drawLiveLine while the threads run).
class GenerationProgress : public GenerationObserver {
public:
    GenerationProgress(std::ostream& out, std::int64_t total, bool live);

    void attemptMade(std::int64_t solverStates) override;
    void levelSaved(int seed, const std::string& path, const Puzzle& level) override;
    void levelNotSaved(int seed, const std::string& path) override;

    void drawLiveLine();
    // The closing summary; the live line, if any, gives way to it.
    void finish();
    // The first level file that could not be written; empty when none.
    std::string getUnwritablePath() const;
    std::int64_t getDone() const { return done.load(); }

private:
    double elapsedSeconds() const;

    std::ostream& out;
    const std::int64_t total;
    const bool live;
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::atomic<std::int64_t> done{0};
    std::atomic<std::int64_t> attempts{0};
    std::atomic<std::int64_t> states{0};
    mutable std::mutex printing;
    std::string unwritablePath;
};
