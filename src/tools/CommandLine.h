#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The words after a subcommand: options "--name value" or "--name=value", the flag "--help",
// and the positional words in order. Anything malformed leaves a problem to report.
class CommandLine {
public:
    // valueOptions are the option names (without the dashes) that take a value.
    CommandLine(const std::vector<std::string>& words, const std::set<std::string>& valueOptions);

    bool wantsHelp() const { return help; }
    // Empty when the words were well formed.
    const std::string& getProblem() const { return problem; }
    const std::vector<std::string>& getPositionals() const { return positionals; }
    std::optional<std::string> getOption(const std::string& name) const;

private:
    bool help = false;
    std::string problem;
    std::vector<std::string> positionals;
    std::map<std::string, std::string> options;
};

// A whole decimal number within [lowest, highest], nothing before or after it.
std::optional<int> parseWholeNumber(const std::string& text, int lowest, int highest);
