/*
 * Runs the generate subcommand: it checks the options, makes the output directory, and lets worker
 * threads produce one level file per seed while the first thread draws progress and waits for stop
 * signals. The workers share an atomic seed counter, a failure flag, a solver crew and a mutex
 * that lets one file be written at a time. Signals have to be blocked before the first worker
 * starts, and the closing summary is printed after the workers are joined. Problems end up as
 * messages on the console and an exit status.
 */
#include "puzzle/Puzzle.h"
#include "puzzle/SolverCrew.h"
#include "tools/CommandLine.h"
#include "tools/GenerationProgress.h"
#include "tools/ToolConsole.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <mutex>
#include <pthread.h>
#include <random>
#include <signal.h>
#include <system_error>
#include <thread>
#include <vector>

namespace {
// The library may report 0 when it can't tell the number of cores; the default for --jobs has to
// be at least 1.
unsigned coreCount() {
    return std::max(1u, std::thread::hardware_concurrency());
}

// The depth limit and the default thread count come from the same constant and function that
// readSettings uses, so the text and the checks agree.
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

// The end is left out: 3 to 6 means the seeds 3, 4 and 5, and equal bounds mean no seed at all.
struct SeedRange {
    int first = 0;
    int end = 0;
};

std::optional<SeedRange> parseSeeds(const std::string& text) {
    // The search starts at the second character, so at least one character stands before the
    // colon. "-3:4" splits into -3 and 4; in "1:2:3" the second part is "2:3", which the number
    // parser refuses.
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

// Filled by readSettings only after every value has passed its check, so generateLevels doesn't
// check them again.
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
    // This check has to come first: the code below dereferences these four options without asking
    // again whether they are there.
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
    // The default goes through text as well, so that a given and a computed number of jobs meet
    // the same check.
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
    // "--out=" counts as given, so the check for missing options lets it through and the empty
    // value is caught here.
    if (settings.out.empty()) {
        return refuse("--out needs a directory");
    }
    return settings;
}

// The signals that stop a run (an interrupt, a termination, a lost terminal) are held back
// while the workers run and taken by the first thread, which stops the run between two level
// files: no file is left half written, and no temporary file is left behind.
class StopSignals {
public:
    // Threads inherit the mask of the thread that creates them, so an object of this class must
    // exist before the workers do. Otherwise a signal could be delivered to a worker and end the
    // process in the middle of a file.
    StopSignals() {
        sigemptyset(&stopping);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            sigaddset(&stopping, signal);
        }
        pthread_sigmask(SIG_BLOCK, &stopping, &before);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    // Puts the earlier mask back; a stop signal still pending then is delivered under its usual
    // handling, unless that mask blocks it too.
    ~StopSignals() { pthread_sigmask(SIG_SETMASK, &before, nullptr); }

    // The signal that came within the time, or 0.
    int wait(std::chrono::milliseconds time) const {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time);
        // The nanosecond field has to stay below one second, hence the split: 1500 ms becomes 1 s
        // and 500,000,000 ns. A timeout gives -1, which is turned into 0 below.
        const timespec limit = {static_cast<time_t>(seconds.count()),
                                static_cast<long>((time - seconds).count()) * 1000000L};
        const int signal = sigtimedwait(&stopping, nullptr, &limit);
        return signal > 0 ? signal : 0;
    }

    // Ends the process as the signal would have; nothing is written any more.
    [[noreturn]] static void endBy(int signal) {
        // The signal is blocked in this thread, so restoring the default action isn't enough: it
        // must be unblocked before raising it takes effect. A parent process then sees a death by
        // signal. Should the raise return, the exit status follows the shell's custom, 130 for
        // signal 2.
        std::signal(signal, SIG_DFL);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, signal);
        pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
        std::raise(signal);
        std::_Exit(128 + signal);
    }

private:
    sigset_t stopping;
    sigset_t before;
};

struct GenerationRun {
    bool written = false;
    // Why the run could not start or stopped, when it was not an unwritable file.
    std::string problem;
    // Worker threads asked for and started.
    int asked = 0;
    int started = 0;
};

// Makes the levels of the seed range on `jobs` threads, each thread taking the next seed not
// yet taken; every seed's file depends on its seed alone. A thread with no seed left shares
// the deep searches of the others, which gives the same levels.
GenerationRun generateLevels(const Settings& settings, GenerationProgress& progress,
                             ToolConsole& console) {
    // Seeds are counted in 64 bits because the counter runs past the end, once for each worker
    // that finds no seed left, and the end may be the largest int. The full int range also holds
    // more seeds than an int can count.
    const std::int64_t end = settings.seeds.end;
    const std::int64_t count = end - settings.seeds.first;
    std::atomic<std::int64_t> nextSeed{settings.seeds.first};
    std::atomic<bool> failed{false};
    std::atomic<int> running{0};
    // Held while a level file is written, so that a stop never falls in the middle of one.
    std::mutex writing;
    SolverCrew crew;
    const auto fail = [&](const std::string& problem) {
        // Out of memory, say: there is no sound result to merge any more. Stop at once,
        // between two level files.
        const std::lock_guard guard(writing);
        // The lock is held until the process ends, so no other worker can begin a file. Taking it
        // can't block on this thread's own guard, which was released when the exception left the
        // loop.
        complain(console, "generate", problem, exitFailure);
        console.err.flush();
        std::_Exit(exitFailure);
    };
    const auto work = [&] {
        try {
            while (!failed) {
                const std::int64_t seed = nextSeed.fetch_add(1);
                if (seed >= end) {
                    break;
                }
                const int level = static_cast<int>(seed);
                // The generator is seeded from the level's number alone, so the order in which
                // threads take seeds doesn't matter. Negative seeds wrap: -1 becomes 4294967295.
                std::mt19937 random(static_cast<std::uint32_t>(level));
                Puzzle puzzle;
                puzzle.generate(random, settings.maxDepth, settings.minDifficulty, &progress,
                                &crew);
                // Taken only after the long generation, so that workers wait for each other just
                // while files are written.
                const std::lock_guard guard(writing);
                if (!puzzle.saveGenerated(level, settings.out, &progress)) {
                    // The other workers finish the seed they have and then leave the loop at its
                    // test of the flag.
                    failed = true;
                }
            }
            crew.helpUntilDone();
        } catch (const std::exception& problem) {
            // An exception that left a thread's function would terminate the program without this
            // message.
            fail(std::string("stopped: ") + problem.what());
        }
        running -= 1;
    };

    GenerationRun run;
    // No more threads than seeds: 8 jobs for the seeds 1:4 give 3 threads, and an empty range
    // gives none.
    run.asked = static_cast<int>(std::min<std::int64_t>(settings.jobs, count));
    const StopSignals signals;
    std::vector<std::thread> workers;
    for (int i = 0; i < run.asked; ++i) {
        // The worker is counted before its thread exists. Counted later, a quick worker could
        // finish first, or the waiting loop could see zero too early. The catch takes both counts
        // back when the thread can't be created.
        crew.join();
        running += 1;
        try {
            workers.emplace_back(work);
        } catch (const std::system_error& problem) {
            crew.leave();
            running -= 1;
            run.problem = problem.what();
            // The threads already started carry on with the whole range, as seeds aren't divided
            // up in advance.
            break;
        }
    }
    run.started = static_cast<int>(workers.size());
    if (run.started == 0 && run.asked > 0) {
        return run;
    }
    while (running > 0) {
        if (console.terminal) {
            progress.drawLiveLine();
        }
        // The wait also sets the pace of the live line, about four redraws a second; the end of
        // the last worker may be noticed up to 250 ms late.
        if (const int signal = signals.wait(std::chrono::milliseconds(250))) {
            // Waits for a file being written, then keeps the lock for good so that no worker
            // starts another one before the process ends.
            writing.lock();
            progress.finish();
            StopSignals::endBy(signal);
        }
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    run.written = !failed;
    return run;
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
    // The result is tested rather than the error of the call above, so a directory that was there
    // already is fine.
    if (!std::filesystem::is_directory(settings->out, failure)) {
        return complain(console, "generate", "cannot make the directory " + settings->out,
                        exitFailure);
    }
    // Both ends are widened before subtracting, as the difference of two ints may not fit an int.
    const std::int64_t count =
        std::int64_t{settings->seeds.end} - std::int64_t{settings->seeds.first};
    GenerationProgress progress(console.out, count, console.terminal);
    const GenerationRun run = generateLevels(*settings, progress, console);
    if (run.started == 0 && run.asked > 0) {
        return complain(console, "generate", "cannot start a worker thread: " + run.problem,
                        exitFailure);
    }
    // Fewer threads than asked for is only a notice: the levels don't depend on the number, so the
    // run's status stays unaffected.
    if (run.started < run.asked) {
        complain(console, "generate",
                 "started " + std::to_string(run.started) + " of " + std::to_string(run.asked) +
                     " worker threads (" + run.problem + "); going on with them",
                 exitSuccess);
    }
    progress.finish();
    if (!run.written) {
        return complain(console, "generate", "cannot write " + progress.getUnwritablePath(),
                        exitFailure);
    }
    return exitSuccess;
}
