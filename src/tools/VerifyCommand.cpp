/*
 * Runs the verify command, which checks a pack and reports all the faults it finds instead of
 * stopping at the first. The file is read within a size limit and parsed, then each level that was
 * read goes through checkLevel. Failures go to err one by one, followed by any problem of the pack
 * as a whole and a count. The success line on out appears only when neither a level nor the pack
 * has a problem.
 */
#include "puzzle/LevelCheck.h"
#include "puzzle/LevelFiles.h"
#include "tools/CommandLine.h"
#include "tools/LevelText.h"
#include "tools/Printable.h"
#include "tools/ToolConsole.h"

namespace {
void printHelp(std::ostream& out) {
    out << "Usage: quillora-tools verify PACK\n\n"
           "Checks every level of a pack: it reads whole; its recorded touches, replayed one\n"
           "at a time on a copy of its board with every chain reaction run to its end, leave\n"
           "the board solved after exactly as many touches as recorded, and not before; the\n"
           "last touch bursts every burstable cell in one chain reaction; and the recorded\n"
           "maxChain is what the touches give. A pack without levels fails. Prints every\n"
           "failure, one a line, and exits with 1 if there is any.\n";
}
} // namespace

int runVerifyCommand(const std::vector<std::string>& words, ToolConsole& console) {
    const CommandLine line(words, {});
    if (const std::optional<int> status = answerHelpOrProblem(line, console, "verify", printHelp)) {
        return *status;
    }
    if (line.getPositionals().size() != 1) {
        return complain(console, "verify", "takes one pack file", exitUsage);
    }
    const std::string& path = line.getPositionals().front();
    std::string problem;
    const std::optional<std::string> bytes =
        readBoundedFile(path, largestPackBytes, "pack", problem);
    if (!bytes) {
        return complain(console, "verify", problem, exitFailure);
    }
    // The parser reports trouble with the pack separately from trouble with single levels, so both
    // have to be looked at before the pack can pass.
    const PackContents pack = parsePack(*bytes);
    int failed = 0;
    for (std::size_t index = 0; index < pack.levels.size(); ++index) {
        const PackLevel& level = pack.levels[index];
        std::vector<std::string> problems;
        // A level that did not parse has no puzzle to replay, so its parse message takes the place
        // of the check's findings.
        if (level.puzzle == nullptr) {
            problems.push_back("does not read: " + level.problem);
        } else {
            problems = checkLevel(*level.puzzle);
        }
        for (const std::string& problem : problems) {
            sayProblem(console, "verify",
                       path + ": level " + std::to_string(index) + ": " + problem);
        }
        // Counts levels, not messages: a level with three problems prints three lines but adds one
        // to the total.
        failed += problems.empty() ? 0 : 1;
    }
    // Reported after the levels, so those that could be read are still checked when the pack
    // itself has a problem.
    if (!pack.problem.empty()) {
        sayProblem(console, "verify", path + ": " + pack.problem);
    }
    if (failed > 0) {
        sayProblem(console, "verify",
                   path + ": " + std::to_string(failed) + " of " +
                       counted(static_cast<std::int64_t>(pack.levels.size()), "level", "levels") +
                       " failed");
    }
    // The pack's own problem fails the run even if failed is 0, which covers a pack whose readable
    // levels all pass.
    if (failed > 0 || !pack.problem.empty()) {
        return exitFailure;
    }
    console.out << printable(path) << ": "
                << counted(static_cast<std::int64_t>(pack.levels.size()), "level", "levels")
                << ", all sound\n";
    return exitSuccess;
}
