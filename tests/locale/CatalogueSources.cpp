#include "CatalogueSources.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace {

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool isIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

void skipSpaces(const std::string& code, std::size_t& at) {
    while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at])) != 0) {
        ++at;
    }
}

// Reads the quoted literal that starts at `at` (on its opening quote) into `out` and moves past
// its closing quote; false when it does not close.
bool readLiteral(const std::string& code, std::size_t& at, std::string& out) {
    for (++at; at < code.size(); ++at) {
        const char c = code[at];
        if (c == '"') {
            ++at;
            return true;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++at == code.size()) {
            return false;
        }
        switch (code[at]) {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        default:
            out += code[at];
        }
    }
    return false;
}

// Adjacent literals, as the compiler joins them; false unless at least one is there.
bool readLiterals(const std::string& code, std::size_t& at, std::string& out) {
    bool found = false;
    skipSpaces(code, at);
    while (at < code.size() && code[at] == '"') {
        if (!readLiteral(code, at, out)) {
            return false;
        }
        found = true;
        skipSpaces(code, at);
    }
    return found;
}

std::size_t lineAt(const std::string& code, std::size_t at) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < at; ++i) {
        line += code[i] == '\n' ? 1 : 0;
    }
    return line;
}

} // namespace

std::vector<FoundText> textsLookedUpIn(const std::filesystem::path& folder) {
    std::vector<FoundText> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        const std::string code = readText(entry.path());
        for (std::size_t at = code.find("tr("); at != std::string::npos;
             at = code.find("tr(", at + 1)) {
            if (at > 0 && (isIdentifierChar(code[at - 1]) || code[at - 1] == '.')) {
                continue;
            }
            std::size_t literal = at + 3;
            std::string text;
            if (readLiterals(code, literal, text) && literal < code.size() &&
                code[literal] == ')') {
                found.push_back(
                    {text, entry.path().string() + ":" + std::to_string(lineAt(code, at))});
            }
        }
    }
    return found;
}

std::vector<FoundText> messageIdsOf(const std::filesystem::path& poFile) {
    std::vector<FoundText> ids;
    std::istringstream lines(readText(poFile));
    std::string line;
    std::size_t number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (line.rfind("msgid ", 0) != 0) {
            continue;
        }
        std::size_t at = 6;
        std::string id;
        readLiterals(line, at, id);
        // A long msgid goes on in quoted continuation lines.
        while (lines.peek() == '"' && std::getline(lines, line)) {
            ++number;
            at = 0;
            readLiterals(line, at, id);
        }
        if (!id.empty()) {
            ids.push_back({id, poFile.string() + ":" + std::to_string(number)});
        }
    }
    return ids;
}
