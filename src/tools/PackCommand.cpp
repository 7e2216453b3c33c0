/*
 * Runs the pack command, which binds a directory's level files into one pack. It parses the words,
 * answers help or malformed input, and insists on two positional arguments. The work itself is
 * left to bindPack, whose result decides between an error with its problem text and a line saying
 * how many levels were written.
 */
#include "puzzle/LevelFiles.h"
#include "puzzle/PackBuilder.h"
#include "tools/CommandLine.h"
#include "tools/LevelText.h"
#include "tools/Printable.h"
#include "tools/ToolConsole.h"

namespace {
void printHelp(std::ostream& out) {
    out << "Usage: quillora-tools pack DIR OUT\n\n"
           "Binds the level files that DIR/list.txt names, one file name a line relative to\n"
           "DIR and in pack order, into the pack OUT, which the game loads its levels from.\n"
           "Empty lines are skipped; every other line is taken exactly as written, spaces\n"
           "included, and must be the plain name of a file in DIR: no folder, no \"..\", no\n"
           "control character, and no carriage return at its end. A pack holds 1 to "
        << largestPackLevels
        << "\n"
           "levels, each one that reads whole and that its recorded touches win, as verify\n"
           "checks. OUT may be neither the list nor one of its levels. The pack is written\n"
           "under a temporary name and renamed into place, and only when all of this holds.\n";
}
} // namespace

int runPackCommand(const std::vector<std::string>& words, ToolConsole& console) {
    // The empty list means that this command declares no options of its own.
    const CommandLine line(words, {});
    // This comes before the argument count, so a request for help is answered even without DIR and
    // OUT.
    if (const std::optional<int> status = answerHelpOrProblem(line, console, "pack", printHelp)) {
        return *status;
    }
    const std::vector<std::string>& arguments = line.getPositionals();
    if (arguments.size() != 2) {
        return complain(console, "pack", "takes a source directory and a pack file, DIR OUT",
                        exitUsage);
    }
    const BoundPack bound = bindPack(arguments[0], arguments[1]);
    if (!bound.written) {
        return complain(console, "pack", bound.problem, exitFailure);
    }
    // Text for out has to go through printable here, whereas complain does that for the messages
    // it sends to err.
    console.out << "wrote " << printable(arguments[1]) << ": "
                << counted(static_cast<std::int64_t>(bound.levels), "level", "levels") << "\n";
    return exitSuccess;
}
