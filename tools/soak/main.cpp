// quillora-soak: computer-only battles on every board and seat count, played headless through
// the game, reporting every battle that has not ended after a bound of frames.

#include "BattleSoak.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* usage =
    "usage: quillora-soak [--battles N] [--first K] [--jobs J] [--frame-limit F] [--each]\n"
    "Plays battles K .. K+N-1 (default 0 .. 32: every board with 2, 3 and 4 seats), each\n"
    "computer-only, at 60 frames a second of game time, spread over J processes (default 1).\n"
    "A battle whose end window has not opened after F frames (default 72000, twenty minutes)\n"
    "is reported as stuck; --each reports every battle. Exits with 1 when any battle was\n"
    "stuck. A battle's number decides its board, seats and strengths and every choice in it,\n"
    "so --first K --battles 1 plays battle K again.\n";

struct Options {
    // 11 boards times 3 seat counts.
    int battles = 33;
    int first = 0;
    int jobs = 1;
    // 20 minutes * 60 seconds * 60 frames.
    long long frameLimit = 72000;
    bool each = false;
};

// Accepts a whole decimal number from low to a billion and leaves value untouched otherwise. The
// upper bound lets callers narrow the result to int, and it also catches overflow, where strtoll
// returns its largest value.
bool readNumber(const char* text, long long low, long long& value) {
    char* end = nullptr;
    const long long read = std::strtoll(text, &end, 10);
    // An empty text leaves end at its start, and "12x" leaves it at the x; both are refused.
    if (end == text || *end != '\0' || read < low || read > 1'000'000'000LL) {
        return false;
    }
    value = read;
    return true;
}

bool readOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        long long value = 0;
        if (name == "--each") {
            options.each = true;
            continue;
        }
        // Options other than --each need a value after them, so a name in last place is an error.
        if (i + 1 >= argc) {
            return false;
        }
        if (name == "--battles" && readNumber(argv[i + 1], 1, value)) {
            options.battles = static_cast<int>(value);
        } else if (name == "--first" && readNumber(argv[i + 1], 0, value)) {
            options.first = static_cast<int>(value);
        } else if (name == "--jobs" && readNumber(argv[i + 1], 1, value) && value <= 64) {
            options.jobs = static_cast<int>(value);
        } else if (name == "--frame-limit" && readNumber(argv[i + 1], 1, value)) {
            options.frameLimit = value;
        } else {
            // An unknown name and a value out of range both end here, as with --jobs 65.
            return false;
        }
        // Steps over the value just read; the loop itself steps over the name.
        ++i;
    }
    return true;
}

// What one process of the soak counted.
struct Tally {
    long long battles = 0;
    long long frames = 0;
    long long stuck = 0;
    // Counted in frames, like the total above it.
    long long longestBattle = 0;
    long long peakKilobytes = 0;
    // Starts as true so that add can combine the shares with a logical and.
    bool started = true;
};

// Plays every jobs-th battle from first + job on, printing each stuck one as it is found.
Tally playShare(const Options& options, int job) {
    Tally tally;
    // One launched game serves the whole share. It is built here, after the fork when there are
    // several jobs, so that no two processes share a game.
    BattleSoak soak;
    if (!soak.isReady()) {
        tally.started = false;
        return tally;
    }
    // With 33 battles from 0 and 4 jobs, job 1 plays 1, 5, 9 and so on up to 29. The largest
    // accepted first and battles add up to two billion, which still fits an int.
    for (int number = options.first + job; number < options.first + options.battles;
         number += options.jobs) {
        const SoakBattle battle = SoakBattle::numbered(number);
        const SoakOutcome outcome = soak.play(battle, options.frameLimit);
        tally.battles += 1;
        tally.frames += outcome.frames;
        tally.longestBattle = std::max(tally.longestBattle, outcome.frames);
        if (!outcome.ended) {
            tally.stuck += 1;
            std::printf("stuck: %s: not ended after %lld frames\n", battle.describe().c_str(),
                        outcome.frames);
        } else if (options.each) {
            std::printf("%s: seat %d won after %lld frames\n", battle.describe().c_str(),
                        outcome.winner, outcome.frames);
        }
    }
    // Read after the last battle, so the peak covers the launch and the whole share. Linux gives
    // ru_maxrss in kilobytes.
    rusage usageNow{};
    getrusage(RUSAGE_SELF, &usageNow);
    tally.peakKilobytes = usageNow.ru_maxrss;
    return tally;
}

// Counts add up, but the longest battle and the peak memory take the larger value, since they
// describe a single battle and a single process. One share that did not start marks the total as
// not started.
void add(Tally& total, const Tally& part) {
    total.battles += part.battles;
    total.frames += part.frames;
    total.stuck += part.stuck;
    total.longestBattle = std::max(total.longestBattle, part.longestBattle);
    total.peakKilobytes = std::max(total.peakKilobytes, part.peakKilobytes);
    total.started = total.started && part.started;
}

// Each job plays its share in a process of its own, since the game runs one per process, and
// reports its tally through a pipe.
bool playInProcesses(const Options& options, Tally& total) {
    std::vector<std::pair<pid_t, int>> children;
    for (int job = 0; job < options.jobs; ++job) {
        int ends[2];
        if (pipe(ends) != 0) {
            return false;
        }
        // Text still in the buffer would be copied into the child and printed twice.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child < 0) {
            return false;
        }
        if (child == 0) {
            close(ends[0]);
            const Tally tally = playShare(options, job);
            // The tally crosses as raw bytes, so its fields must stay plain values without
            // pointers or strings. It is small enough for the pipe to hold, so the child can exit
            // before the parent reads.
            const ssize_t written = write(ends[1], &tally, sizeof tally);
            // _exit does not flush stdio, so the last printed lines would be lost without this.
            std::fflush(stdout);
            _exit(written == static_cast<ssize_t>(sizeof tally) ? 0 : 1);
        }
        // With the parent's write end closed, a child that dies before writing gives end of file
        // here instead of a read that waits forever.
        close(ends[1]);
        children.emplace_back(child, ends[0]);
    }
    bool complete = true;
    for (const auto& [child, reading] : children) {
        Tally tally;
        // The read stands before the && so that it still runs after an earlier child has failed. A
        // failed read leaves the tally at its defaults, which add nothing to the total.
        complete =
            read(reading, &tally, sizeof tally) == static_cast<ssize_t>(sizeof tally) && complete;
        close(reading);
        int status = 0;
        waitpid(child, &status, 0);
        // A child whose game did not start still sends its tally and exits with 0; that failure
        // reaches main through started.
        complete = complete && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        add(total, tally);
    }
    return complete;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (!readOptions(argc, argv, options)) {
        std::fputs("quillora-soak: unknown option or bad value\n", stderr);
        std::fputs(usage, stderr);
        return 2;
    }
    // Line buffering shows stuck battles as they are found, even when the output goes to a file or
    // pipe. It is set before the forks so that the children inherit it.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    // Leaves no job without a battle: 8 jobs for 1 battle become 1, which then runs in this
    // process without a fork.
    options.jobs = std::min(options.jobs, options.battles);
    Tally total;
    if (options.jobs == 1) {
        total = playShare(options, 0);
    } else if (!playInProcesses(options, total)) {
        std::fputs("quillora-soak: a soak process did not finish its share\n", stderr);
        return 3;
    }
    if (!total.started) {
        std::fputs("quillora-soak: the game did not start\n", stderr);
        return 3;
    }
    // Frames become seconds at 60 a second, then hours or minutes: 72000 frames are 0.33 hours or
    // 20.0 minutes.
    std::printf("%lld battles, %.2f game-hours, %lld stuck; longest battle %.1f game-minutes; "
                "peak memory %lld MiB a process\n",
                total.battles, static_cast<double>(total.frames) / 60 / 3600, total.stuck,
                static_cast<double>(total.longestBattle) / 60 / 60, total.peakKilobytes / 1024);
    return total.stuck == 0 ? 0 : 1;
}
