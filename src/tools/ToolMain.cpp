/*
 * Holds the entry point of the whole tool and the error handling its commands share. runTool
 * answers the general help and version requests itself, then looks the first word up in a table
 * and passes the remaining words to the matching function. Commands report back through complain
 * and answerHelpOrProblem, which tie each message to an exit status.
 */
#include "tools/CommandLine.h"
#include "tools/Printable.h"
#include "tools/ToolConsole.h"
#include "tools/ToolVersion.h"

#include <array>
#include <string_view>

namespace {
struct Command {
    std::string_view name;
    std::string_view summary;
    int (*run)(const std::vector<std::string>&, ToolConsole&);
};

// Both the dispatch in runTool and the list in the general help walk this table, so a new entry
// appears in both, in this order. The array's size has to be changed with it.
constexpr std::array<Command, 5> commands = {{
    {"generate", "make level files from a range of seeds", runGenerateCommand},
    {"pack", "bind the level files of a list into a pack", runPackCommand},
    {"solve", "solve a level's board afresh and print what the search found", runSolveCommand},
    {"show", "print a level: its board, recorded solution and difficulty", runShowCommand},
    {"verify", "check that every level of a pack is sound", runVerifyCommand},
}};

void printHelp(std::ostream& out) {
    out << "quillora-tools: the authoring command of Quillora's puzzle levels.\n\n"
           "Usage: quillora-tools COMMAND [ARGUMENTS]\n\n"
           "Commands:\n";
    for (const Command& command : commands) {
        // Pads names to a column of 10: "show" gets 6 spaces. A name must not exceed 10
        // characters, because the subtraction is unsigned and would wrap to a huge count.
        out << "  " << command.name << std::string(10 - command.name.size(), ' ') << command.summary
            << "\n";
    }
    out << "\nRun 'quillora-tools COMMAND --help' for what a command takes, and\n"
           "'quillora-tools --version' for the version and the cipher key it was built with.\n";
}

// An empty command stands for the tool itself, as when the command word is unknown.
std::string toolName(const std::string& command) {
    return "quillora-tools" + (command.empty() ? "" : " " + command);
}
} // namespace

void sayProblem(ToolConsole& console, const std::string& command, const std::string& problem) {
    // Escaping the whole problem here lets callers quote paths and arguments raw, and keeps each
    // complaint on one line.
    console.err << toolName(command) << ": " << printable(problem) << "\n";
}

int complain(ToolConsole& console, const std::string& command, const std::string& problem,
             int status) {
    // The pointer to the help is added only for exitUsage, since help on the syntax is no use when
    // a file is damaged.
    sayProblem(console, command,
               status == exitUsage ? problem + " (see '" + toolName(command) + " --help')"
                                   : problem);
    return status;
}

std::optional<int> answerHelpOrProblem(const CommandLine& line, ToolConsole& console,
                                       const std::string& command,
                                       void (*printHelp)(std::ostream&)) {
    // Help is tested first, so it is given with a success status even if other words are
    // malformed.
    if (line.wantsHelp()) {
        printHelp(console.out);
        return exitSuccess;
    }
    if (!line.getProblem().empty()) {
        return complain(console, command, line.getProblem(), exitUsage);
    }
    return std::nullopt;
}

int runTool(const std::vector<std::string>& words, ToolConsole& console) {
    // No words at all is a usage error, so the help goes to err with status 2; help that was asked
    // for goes to out with status 0.
    if (words.empty()) {
        printHelp(console.err);
        return exitUsage;
    }
    if (words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
        printHelp(console.out);
        return exitSuccess;
    }
    if (words[0] == "--version") {
        console.out << toolVersionText();
        return exitSuccess;
    }
    for (const Command& command : commands) {
        if (words[0] == command.name) {
            return command.run({words.begin() + 1, words.end()}, console);
        }
    }
    return complain(console, "", "unknown command '" + words[0] + "'", exitUsage);
}
