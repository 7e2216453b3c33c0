/*
 * Sorts command words into options, positionals and a help flag in one pass, and parses whole
 * numbers strictly. Parsing stops at the first problem, and what was collected before it stays.
 */
#include "tools/CommandLine.h"

#include <charconv>

CommandLine::CommandLine(const std::vector<std::string>& words,
                         const std::set<std::string>& valueOptions) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--help" || word == "-h") {
            help = true;
            continue;
        }
        if (!word.starts_with("--")) {
            positionals.push_back(word);
            continue;
        }
        const std::size_t equals = word.find('=');
        // Only the first equals sign separates: "--out=a=b" has it at 5, so the name is the 3
        // characters from 2 and the value is "a=b".
        const std::string name =
            word.substr(2, equals == std::string::npos ? word.npos : equals - 2);
        if (valueOptions.count(name) == 0) {
            problem = "unknown option " + word;
            return;
        }
        if (options.count(name) != 0) {
            problem = "--" + name + " is given twice";
            return;
        }
        if (equals != std::string::npos) {
            options[name] = word.substr(equals + 1);
        } else if (i + 1 < words.size()) {
            // The next word is taken as the value whatever it looks like, even with leading
            // dashes, and the loop then skips it.
            i += 1;
            options[name] = words[i];
        } else {
            problem = "--" + name + " needs a value";
            return;
        }
    }
}

std::optional<std::string> CommandLine::getOption(const std::string& name) const {
    const auto found = options.find(name);
    if (found == options.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<int> parseWholeNumber(const std::string& text, int lowest, int highest) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12x" stops before the end, and a number too big for int sets the error. A minus sign is
    // accepted, a plus sign or space isn't.
    if (text.empty() || error != std::errc() || stop != end || value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}
