/*
 * Drives the analytics that write each hit as one JSON line to a file in a temporary folder. Hits
 * are sent, then dispatched, and the file is read back to compare its text. A fixed clock makes
 * whole lines predictable, and a second object without one shows the real time format. The last
 * test follows the change to a new file at the size bound and counts open descriptors.
 */
#include "services/JsonLinesAnalytics.h"

#include "TemporaryDirectory.h"
#include "files/RegularFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>

namespace {
std::string fileText(const std::string& path) {
    const std::vector<unsigned char> bytes = readRegularFile(path, std::size_t{1} << 20).bytes;
    return {bytes.begin(), bytes.end()};
}
} // namespace

TEST(JsonLinesAnalytics, EachHitIsOneLineWrittenAtTheDispatch) {
    TemporaryDirectory directory;
    const std::string path = directory.file(JsonLinesAnalytics::fileName);
    JsonLinesAnalytics analytics(directory.path,
                                 [] { return std::string("2024-05-01T10:00:00Z"); });
    analytics.sendScreen("PuzzleScene");
    // The label holds quotes, a backslash and a newline; each must come out escaped, or the hit
    // would break its string or spread over two lines.
    analytics.sendEvent("Puzzle", "Solved", "3_\"7\"\\\n", -2);
    EXPECT_EQ(fileText(path), "");

    analytics.dispatch();
    EXPECT_EQ(fileText(path),
              "{\"time\":\"2024-05-01T10:00:00Z\",\"hit\":\"screen\",\"name\":\"PuzzleScene\"}\n"
              "{\"time\":\"2024-05-01T10:00:00Z\",\"hit\":\"event\",\"category\":\"Puzzle\","
              "\"action\":\"Solved\",\"label\":\"3_\\\"7\\\"\\\\\\n\",\"value\":-2}\n");

    JsonLinesAnalytics later(directory.path);
    later.sendEvent("Battle", "Play", "\x01", 4);
    later.dispatch();
    later.dispatch();
    const std::string text = fileText(path);
    // The file still holds the two earlier hits, so the text is cut at its last brace to leave the
    // newest line.
    const std::string last = text.substr(text.rfind('{'));
    EXPECT_TRUE(
        std::regex_match(last, std::regex("\\{\"time\":\"\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:"
                                          "\\d\\dZ\",\"hit\":\"event\",\"category\":"
                                          "\"Battle\",\"action\":\"Play\",\"label\":"
                                          "\"\\\\u0001\",\"value\":4\\}\n")))
        << last;
}

namespace {
int descriptorsOpenOn(const std::string& path) {
    int count = 0;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        // On Linux each entry here is a link to what a descriptor has open. A link that cannot be
        // read gives an empty path and counts as 0. The match is by spelling, so the path must be
        // absolute.
        count += std::filesystem::read_symlink(entry.path(), ignored) == path ? 1 : 0;
    }
    return count;
}
} // namespace

// The file once grew without end, and was opened again for every dispatch.
TEST(JsonLinesAnalytics, TheFileStaysOpenAndBecomesThePreviousFileAtItsBound) {
    TemporaryDirectory directory;
    const std::string path = directory.file(JsonLinesAnalytics::fileName);
    const std::string previous = directory.file(JsonLinesAnalytics::previousFileName);
    // This text must be gone afterwards: the full file replaces the previous one and is not added
    // to it.
    std::ofstream(previous) << "the oldest hits\n";
    // With its newline this is 19 bytes short of the bound, and the hit below takes 49, so the
    // first dispatch cannot fit it in.
    const std::string nearlyFull = std::string(JsonLinesAnalytics::largestFile - 20, 'x') + "\n";
    std::ofstream(path) << nearlyFull;
    const std::string hit = "{\"time\":\"T\",\"hit\":\"screen\",\"name\":\"BattleScene\"}\n";
    JsonLinesAnalytics analytics(directory.path, [] { return std::string("T"); });

    analytics.sendScreen("BattleScene");
    analytics.dispatch();
    EXPECT_EQ(fileText(previous), nearlyFull);
    EXPECT_EQ(fileText(path), hit);
    EXPECT_EQ(descriptorsOpenOn(path), 1);

    for (int i = 0; i < 100; ++i) {
        analytics.sendScreen("BattleScene");
        analytics.dispatch();
    }
    // The fixed clock gives every line the same 49 bytes, so 101 hits make 4949; a lost or
    // repeated line would change the size.
    EXPECT_EQ(fileText(path).size(), 101 * hit.size());
    EXPECT_EQ(descriptorsOpenOn(path), 1);
}
