#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A string literal of the game's code, with its escapes resolved.
struct SourceLiteral {
    std::string text;
    bool translated = false; // passed straight to tr(...)
    std::string file;
};

// The string literals of one source text. Comments and character literals are skipped, and so
// are literals with byte escapes (\x.., octal), which hold bytes rather than words.
std::vector<SourceLiteral> stringLiterals(const std::string& source, const std::string& file);

// The literals of every .h and .cpp of the game under src/, leaving out the engine, which
// names nothing of the game.
std::vector<SourceLiteral> gameLiterals(const std::filesystem::path& sourceFolder);

// Every msgstr text of the .po catalogues in the folder (none when it does not exist yet).
std::vector<std::string> catalogueTexts(const std::filesystem::path& localeFolder);

// The code points of UTF-8 text; false when it is not valid UTF-8.
bool decodeUtf8(const std::string& text, std::u32string& codePoints);
