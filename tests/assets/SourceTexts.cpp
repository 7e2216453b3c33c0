/*
 * Collects the texts of C++ sources and .po catalogues and decodes UTF-8 into code points.
 * gameLiterals picks the files and hands each to stringLiterals, a single forward scan that deals
 * with comments, character literals and raw strings before ordinary quotes, so a quote inside one
 * of those does not open a literal. Ordinary literals and catalogue lines both go through
 * unescape, and what it rejects is left out. File lists are sorted, because directory iteration
 * has no fixed order.
 */
#include "SourceTexts.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace {

std::string readText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool isIdentifier(char c) {
    // The cast is needed because isalnum is undefined for negative values, which the bytes of
    // non-ASCII text are where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Whether the literal opening at quote is the first argument of a call to tr.
bool followsTr(const std::string& source, std::size_t quote) {
    std::size_t i = quote;
    while (i > 0 && std::isspace(static_cast<unsigned char>(source[i - 1]))) {
        --i;
    }
    // The test for i < 3 comes first, as i - 3 would wrap around on an unsigned index.
    if (i < 3 || source.compare(i - 3, 3, "tr(") != 0) {
        return false;
    }
    // The character before tr must not belong to a name, so str("x") and ptr("x") are not taken
    // for translations. With i == 3 the call opens the source and nothing stands before it.
    return i == 3 || !isIdentifier(source[i - 4]);
}

// Resolves the escapes of a literal body; false for byte escapes.
bool unescape(const std::string& body, std::string& text) {
    text.clear();
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] != '\\') {
            text += body[i];
            continue;
        }
        // A backslash at the very end has nothing to escape.
        if (++i == body.size()) {
            return false;
        }
        switch (body[i]) {
        case 'n':
            text += '\n';
            break;
        case 't':
            text += '\t';
            break;
        case '\\':
        case '"':
        case '\'':
        case '?':
            text += body[i];
            break;
        // Hex, octal and other escapes reject the whole body. The output may then hold a partial
        // text, so callers use it only when the result is true.
        default:
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<SourceLiteral> stringLiterals(const std::string& source, const std::string& file) {
    std::vector<SourceLiteral> literals;
    std::size_t i = 0;
    while (i < source.size()) {
        if (source.compare(i, 2, "//") == 0) {
            i = source.find('\n', i);
            // Without a further newline the comment runs to the end of the source, and nothing is
            // left to scan.
            if (i == std::string::npos) {
                break;
            }
            continue;
        }
        if (source.compare(i, 2, "/*") == 0) {
            const std::size_t end = source.find("*/", i + 2);
            // An unclosed block comment swallows the rest of the source.
            i = end == std::string::npos ? source.size() : end + 2;
            continue;
        }
        if (source[i] == '\'' &&
            (i == 0 || !std::isxdigit(static_cast<unsigned char>(source[i - 1])))) {
            // A character literal; digit separators (1'000) are not one.
            for (++i; i < source.size() && source[i] != '\''; ++i) {
                // The escaped character is skipped too, so the quote in '\'' does not end the
                // literal early.
                if (source[i] == '\\') {
                    ++i;
                }
            }
            ++i;
            continue;
        }
        // An R that ends a longer name is no raw prefix, but the 8 in u8R is let through.
        if (source[i] == 'R' && i + 1 < source.size() && source[i + 1] == '"' &&
            (i == 0 || !isIdentifier(source[i - 1]) || source[i - 1] == '8')) {
            const std::size_t open = source.find('(', i + 2);
            if (open == std::string::npos) {
                break;
            }
            // The closing mark repeats the delimiter found between the quote and the parenthesis.
            // For R"x(raw "text")x" it is )x", so the inner quotes do not end the literal.
            std::string closing = ")";
            closing += source.substr(i + 2, open - i - 2);
            closing += '"';
            const std::size_t end = source.find(closing, open);
            const std::size_t last = end == std::string::npos ? source.size() : end;
            // Raw text has no escapes to resolve and is stored as it stands, marked as not
            // translated.
            literals.push_back({source.substr(open + 1, last - open - 1), false, file});
            i = end == std::string::npos ? source.size() : end + closing.size();
            continue;
        }
        if (source[i] == '"') {
            std::size_t end = i + 1;
            while (end < source.size() && source[end] != '"' && source[end] != '\n') {
                // An escape advances by two, so \" does not close the literal. A backslash as the
                // last character of the source takes end one past the size, which the check below
                // catches before the body is cut out.
                end += source[end] == '\\' ? 2 : 1;
            }
            std::string text;
            if (end <= source.size() && unescape(source.substr(i + 1, end - i - 1), text)) {
                literals.push_back({text, followsTr(source, i), file});
            }
            i = end + 1;
            continue;
        }
        ++i;
    }
    return literals;
}

std::vector<SourceLiteral> gameLiterals(const std::filesystem::path& sourceFolder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceFolder)) {
        // The path is taken relative to the source folder so that its first part can be tested:
        // engine/core/Scene.h is left out, while a folder named engine deeper down is not.
        const auto relative = std::filesystem::relative(entry.path(), sourceFolder);
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp") &&
            *relative.begin() != "engine") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<SourceLiteral> literals;
    for (const auto& path : files) {
        const auto found = stringLiterals(readText(path), path.string());
        literals.insert(literals.end(), found.begin(), found.end());
    }
    return literals;
}

std::vector<std::string> catalogueTexts(const std::filesystem::path& localeFolder) {
    std::vector<std::string> texts;
    // Iterating over a missing folder would throw, so it is answered with an empty list first.
    if (!std::filesystem::is_directory(localeFolder)) {
        return texts;
    }
    std::vector<std::filesystem::path> catalogues;
    for (const auto& entry : std::filesystem::directory_iterator(localeFolder)) {
        if (entry.path().extension() == ".po") {
            catalogues.push_back(entry.path());
        }
    }
    std::sort(catalogues.begin(), catalogues.end());
    for (const auto& path : catalogues) {
        std::istringstream lines(readText(path));
        std::string line;
        bool inMsgstr = false;
        while (std::getline(lines, line)) {
            const std::size_t quote = line.find('"');
            const std::size_t last = line.rfind('"');
            // Matching only the start of the line also accepts plural forms such as msgstr[1],
            // each of which begins a new text. Following lines that open with a quote are added to
            // it, so msgstr "" and then "Language: xx\n" become one text, and any other line ends
            // it.
            if (line.rfind("msgstr", 0) == 0) {
                inMsgstr = true;
                texts.emplace_back();
            } else if (line.empty() || line[0] != '"') {
                inMsgstr = false;
            }
            std::string text;
            if (inMsgstr && quote != std::string::npos && last > quote &&
                unescape(line.substr(quote + 1, last - quote - 1), text)) {
                texts.back() += text;
            }
        }
    }
    return texts;
}

bool decodeUtf8(const std::string& text, std::u32string& codePoints) {
    codePoints.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the sequence length. A continuation byte in this
        // place gives 0 and is refused, as is a sequence cut off by the end of the text.
        const int length = lead < 0x80         ? 1
                           : (lead >> 5) == 6  ? 2
                           : (lead >> 4) == 14 ? 3
                           : (lead >> 3) == 30 ? 4
                                               : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            return false;
        }
        // Keeps the payload bits of the first byte. For é, bytes C3 A9, the length is 2 and the
        // mask 0x7f >> 2 = 0x1f, so C3 leaves 3, and 3 << 6 | 0x29 gives 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next >> 6) != 2) {
                return false;
            }
            code = code << 6 | (next & 0x3f);
        }
        codePoints += code;
        i += static_cast<std::size_t>(length);
    }
    return true;
}
