/*
 * Runs the show command, which prints one level or a whole pack as text. The single argument goes
 * to loadNamedLevels, and every level that comes back is rendered by levelText. Nothing is printed
 * on out until loading has succeeded, so a pack with a damaged level yields an error instead of a
 * partial listing.
 */
#include "tools/CommandLine.h"
#include "tools/LevelText.h"
#include "tools/NamedLevels.h"
#include "tools/ToolConsole.h"

namespace {
void printHelp(std::ostream& out) {
    out << "Usage: quillora-tools show FILE | PACK[:INDEX]\n\n"
           "Prints a level as text: its board row by row, the top row first, then its\n"
           "recorded solution (the touched cells in order, as (column, row), row 0 at the\n"
           "bottom), its maxChain and its difficulty. FILE is a level file; PACK:INDEX is\n"
           "level INDEX (from 0) of a pack, and a pack file ending in \".pack\" without an\n"
           "index prints every level in it.\n\n"
           "Cells: N3 an ordinary cell that needs 3 more hits, E1 an electric cell that needs\n"
           "1, ## a blocking cell, . an empty cell.\n";
}
} // namespace

int runShowCommand(const std::vector<std::string>& words, ToolConsole& console) {
    const CommandLine line(words, {});
    if (const std::optional<int> status = answerHelpOrProblem(line, console, "show", printHelp)) {
        return *status;
    }
    if (line.getPositionals().size() != 1) {
        return complain(console, "show", "takes one level: FILE or PACK[:INDEX]", exitUsage);
    }
    std::vector<NamedLevel> levels;
    std::string problem;
    if (!loadNamedLevels(line.getPositionals().front(), levels, problem)) {
        return complain(console, "show", problem, exitFailure);
    }
    // The separator goes before each level except the first, so blank lines stand between levels
    // and none trails the last.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        console.out << (i == 0 ? "" : "\n") << levelText(levels[i].name, *levels[i].puzzle);
    }
    return exitSuccess;
}
