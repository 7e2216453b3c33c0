#include "puzzle/LevelFiles.h"
#include "puzzle/Puzzle.h"
#include "tools/CommandLine.h"
#include "tools/LevelText.h"
#include "tools/ToolConsole.h"

namespace {
void printHelp(std::ostream& out) {
    out << "Usage: quillora-tools pack DIR OUT\n\n"
           "Binds the level files that DIR/list.txt names, one file name a line relative to\n"
           "DIR and in pack order, into the pack OUT, which the game loads its levels from.\n"
           "Empty lines are skipped; every other line is taken exactly as written, spaces\n"
           "included. The pack is written under a temporary name and renamed into place, and\n"
           "only when the list and every level on it read whole.\n";
}
} // namespace

int runPackCommand(const std::vector<std::string>& words, ToolConsole& console) {
    const CommandLine line(words, {});
    if (const std::optional<int> status = answerHelpOrProblem(line, console, "pack", printHelp)) {
        return *status;
    }
    const std::vector<std::string>& arguments = line.getPositionals();
    if (arguments.size() != 2) {
        return complain(console, "pack", "takes a source directory and a pack file, DIR OUT",
                        exitUsage);
    }
    std::string problem;
    if (!Puzzle::createPack(arguments[0], arguments[1], &problem)) {
        return complain(console, "pack", problem, exitFailure);
    }
    const std::size_t levels = parsePack(readWholeFile(arguments[1]).value_or("")).levels.size();
    console.out << "wrote " << arguments[1] << ": "
                << counted(static_cast<std::int64_t>(levels), "level", "levels") << "\n";
    return exitSuccess;
}
