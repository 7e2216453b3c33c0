#include "puzzle/Puzzle.h"
#include "tools/CommandLine.h"
#include "tools/GenerationProgress.h"
#include "tools/ToolConsole.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <limits>
#include <thread>
#include <vector>

namespace {
unsigned coreCount() {
    return std::max(1u, std::thread::hardware_concurrency());
}

void printHelp(std::ostream& out) {
    out << "Usage: quillora-tools generate --max-depth D --min-difficulty M --seeds FIRST:END\n"
           "                               --out DIR [--jobs N]\n\n"
           "Makes one level file for every seed from FIRST up to END, END itself left out:\n"
           "a random board that the solver clears in at most D touches, whose last touch\n"
           "bursts every burstable cell in one chain reaction, and whose difficulty (the\n"
           "share, per mille, of the touch sequences of the solution's length that set off a\n"
           "chain reaction without clearing the board) is at least M. A seed tries boards\n"
           "until one passes, so a high M with a small D can take very long.\n\n"
           "Each level is written to DIR (made when missing) as\n"
           "T<touches>_A<cells>_D<difficulty>_<seed>.lvl, under a temporary name first. The\n"
           "same seeds always give the same files, whatever the number of jobs.\n\n"
           "  --max-depth D       the most touches a solution may take, 1 to "
        << deepestSearch
        << "\n"
           "  --min-difficulty M  the least difficulty, 0 to 1000\n"
           "  --seeds FIRST:END   the seeds, FIRST included and END left out\n"
           "  --out DIR           the directory of the level files\n"
           "  --jobs N            worker threads (default: one per core, here "
        << coreCount()
        << ")\n\n"
           "On a terminal a live line shows the levels done, the boards tried, the solver's\n"
           "states per second, the time spent and the time left; otherwise a line is printed\n"
           "for every level written.\n";
}

struct SeedRange {
    int first = 0;
    int end = 0;
};

std::optional<SeedRange> parseSeeds(const std::string& text) {
    const std::size_t colon = text.find(':', 1);
    if (colon == std::string::npos) {
        return std::nullopt;
    }
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    const auto first = parseWholeNumber(text.substr(0, colon), lowest, highest);
    const auto end = parseWholeNumber(text.substr(colon + 1), lowest, highest);
    if (!first || !end || *first > *end) {
        return std::nullopt;
    }
    return SeedRange{*first, *end};
}

struct Settings {
    int maxDepth = 0;
    int minDifficulty = 0;
    SeedRange seeds;
    std::string out;
    int jobs = 0;
};

// Reads the options; on a problem, says it and gives the exit status.
std::optional<Settings> readSettings(const CommandLine& line, ToolConsole& console, int& status) {
    const auto refuse = [&](const std::string& problem) {
        status = complain(console, "generate", problem, exitUsage);
        return std::nullopt;
    };
    if (!line.getPositionals().empty()) {
        return refuse("unexpected argument '" + line.getPositionals().front() + "'");
    }
    for (const char* name : {"max-depth", "min-difficulty", "seeds", "out"}) {
        if (!line.getOption(name)) {
            return refuse(std::string("--") + name + " is missing");
        }
    }
    Settings settings;
    const auto maxDepth = parseWholeNumber(*line.getOption("max-depth"), 1, deepestSearch);
    if (!maxDepth) {
        return refuse("--max-depth takes a whole number from 1 to " +
                      std::to_string(deepestSearch) + ", not '" + *line.getOption("max-depth") +
                      "'");
    }
    const auto minDifficulty = parseWholeNumber(*line.getOption("min-difficulty"), 0, 1000);
    if (!minDifficulty) {
        return refuse("--min-difficulty takes a whole number from 0 to 1000, not '" +
                      *line.getOption("min-difficulty") + "'");
    }
    const auto seeds = parseSeeds(*line.getOption("seeds"));
    if (!seeds) {
        return refuse("--seeds takes FIRST:END, two whole numbers with FIRST at most END, not '" +
                      *line.getOption("seeds") + "'");
    }
    const std::string jobsText = line.getOption("jobs").value_or(std::to_string(coreCount()));
    const auto jobs = parseWholeNumber(jobsText, 1, 4096);
    if (!jobs) {
        return refuse("--jobs takes a whole number from 1 to 4096, not '" + jobsText + "'");
    }
    settings.maxDepth = *maxDepth;
    settings.minDifficulty = *minDifficulty;
    settings.seeds = *seeds;
    settings.out = *line.getOption("out");
    settings.jobs = *jobs;
    if (settings.out.empty()) {
        return refuse("--out needs a directory");
    }
    return settings;
}

// Makes the levels of the seed range on `jobs` threads, each thread taking the next seed not
// yet taken; every seed's file depends on its seed alone.
bool generateLevels(const Settings& settings, GenerationProgress& progress, bool live) {
    const std::int64_t end = settings.seeds.end;
    const std::int64_t count = end - settings.seeds.first;
    std::atomic<std::int64_t> nextSeed{settings.seeds.first};
    std::atomic<bool> failed{false};
    std::atomic<int> running{0};
    const auto work = [&] {
        while (!failed) {
            const std::int64_t seed = nextSeed.fetch_add(1);
            if (seed >= end) {
                break;
            }
            const int level = static_cast<int>(seed);
            if (!Puzzle::generateAndSave(settings.maxDepth, settings.minDifficulty, level,
                                         level + 1, settings.out, &progress)) {
                failed = true;
            }
        }
        running -= 1;
    };
    const auto threads = static_cast<int>(std::min<std::int64_t>(settings.jobs, count));
    running = threads;
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i) {
        workers.emplace_back(work);
    }
    while (live && running > 0) {
        progress.drawLiveLine();
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    return !failed;
}
} // namespace

int runGenerateCommand(const std::vector<std::string>& words, ToolConsole& console) {
    const CommandLine line(words, {"max-depth", "min-difficulty", "seeds", "out", "jobs"});
    if (const std::optional<int> status =
            answerHelpOrProblem(line, console, "generate", printHelp)) {
        return *status;
    }
    int status = exitSuccess;
    const std::optional<Settings> settings = readSettings(line, console, status);
    if (!settings) {
        return status;
    }
    std::error_code failure;
    std::filesystem::create_directories(settings->out, failure);
    if (!std::filesystem::is_directory(settings->out, failure)) {
        return complain(console, "generate", "cannot make the directory " + settings->out,
                        exitFailure);
    }
    const std::int64_t count =
        std::int64_t{settings->seeds.end} - std::int64_t{settings->seeds.first};
    GenerationProgress progress(console.out, count, console.terminal);
    const bool written = generateLevels(*settings, progress, console.terminal);
    progress.finish();
    if (!written) {
        return complain(console, "generate", "cannot write " + progress.getUnwritablePath(),
                        exitFailure);
    }
    return exitSuccess;
}
