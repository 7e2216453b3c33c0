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

// The literal, or the two literals of a counted text, that a lookup at `at` (on the name of
// its function) is called with; false when it is called with anything else.
bool readLookUp(const std::string& code, std::size_t at, FoundText& text) {
    const bool counted = code.compare(at, 8, "trCount(") == 0;
    if (!counted && code.compare(at, 3, "tr(") != 0) {
        return false;
    }
    std::size_t literal = at + (counted ? 8 : 3);
    if (!readLiterals(code, literal, text.text) || literal >= code.size()) {
        return false;
    }
    if (!counted) {
        return code[literal] == ')';
    }
    ++literal;
    return code[literal - 1] == ',' && readLiterals(code, literal, text.plural) &&
           literal < code.size() && code[literal] == ',';
}

// The quoted text of a line that starts with the keyword, with its continuation lines.
bool readEntryText(std::istringstream& lines, std::string& line, std::size_t& number,
                   const std::string& keyword, std::string& text) {
    if (line.rfind(keyword + " ", 0) != 0) {
        return false;
    }
    std::size_t at = keyword.size() + 1;
    readLiterals(line, at, text);
    // A long text goes on in quoted continuation lines.
    while (lines.peek() == '"' && std::getline(lines, line)) {
        ++number;
        at = 0;
        readLiterals(line, at, text);
    }
    return true;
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
        for (std::size_t at = code.find("tr"); at != std::string::npos;
             at = code.find("tr", at + 1)) {
            if (at > 0 && (isIdentifierChar(code[at - 1]) || code[at - 1] == '.')) {
                continue;
            }
            FoundText text;
            if (readLookUp(code, at, text)) {
                text.place = entry.path().string() + ":" + std::to_string(lineAt(code, at));
                found.push_back(text);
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
        FoundText id;
        if (!readEntryText(lines, line, number, "msgid", id.text)) {
            continue;
        }
        id.place = poFile.string() + ":" + std::to_string(number);
        if (lines.peek() == 'm' && std::getline(lines, line)) {
            ++number;
            readEntryText(lines, line, number, "msgid_plural", id.plural);
        }
        if (!id.text.empty()) {
            ids.push_back(id);
        }
    }
    return ids;
}
