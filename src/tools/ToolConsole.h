#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Where a command prints: its results on out, its complaints on err. On a terminal the
// generator keeps a live progress line instead of printing a line per level.
struct ToolConsole {
    std::ostream& out;
    std::ostream& err;
    bool terminal = false;
};

// The most touches the commands let the solver search for.
inline constexpr int deepestSearch = 16;

// Exit statuses of every command.
inline constexpr int exitSuccess = 0;
// The input is damaged or unreadable, an output cannot be written, or a check failed.
inline constexpr int exitFailure = 1;
// The command line itself is wrong.
inline constexpr int exitUsage = 2;

// One line on err, "quillora-tools COMMAND: problem", with the problem made printable.
void sayProblem(ToolConsole& console, const std::string& command, const std::string& problem);
// sayProblem, pointing to the command's help after a usage error; returns the exit status.
int complain(ToolConsole& console, const std::string& command, const std::string& problem,
             int status);

class CommandLine;

// What every command does first: prints its help on out when asked, or complains about
// malformed words. Answers the exit status when the command ends there, nothing when it goes on.
std::optional<int> answerHelpOrProblem(const CommandLine& line, ToolConsole& console,
                                       const std::string& command,
                                       void (*printHelp)(std::ostream&));

// The commands, each given the words after its name.
int runGenerateCommand(const std::vector<std::string>& words, ToolConsole& console);
int runPackCommand(const std::vector<std::string>& words, ToolConsole& console);
int runSolveCommand(const std::vector<std::string>& words, ToolConsole& console);
int runShowCommand(const std::vector<std::string>& words, ToolConsole& console);
int runVerifyCommand(const std::vector<std::string>& words, ToolConsole& console);

// The whole tool, given the words after its own name.
int runTool(const std::vector<std::string>& words, ToolConsole& console);
