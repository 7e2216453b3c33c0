#include "services/JsonLinesAnalytics.h"

#include "TemporaryDirectory.h"
#include "services/FileStore.h"

#include <gtest/gtest.h>
#include <regex>

namespace {
std::string fileText(const std::string& path) {
    const std::vector<unsigned char> bytes = FileStore::readWhole(path);
    return {bytes.begin(), bytes.end()};
}
} // namespace

TEST(JsonLinesAnalytics, EachHitIsOneLineWrittenAtTheDispatch) {
    TemporaryDirectory directory;
    const std::string path = directory.file(JsonLinesAnalytics::fileName);
    JsonLinesAnalytics analytics(directory.path,
                                 [] { return std::string("2024-05-01T10:00:00Z"); });
    analytics.sendScreen("PuzzleScene");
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
    const std::string last = text.substr(text.rfind('{'));
    EXPECT_TRUE(
        std::regex_match(last, std::regex("\\{\"time\":\"\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:"
                                          "\\d\\dZ\",\"hit\":\"event\",\"category\":"
                                          "\"Battle\",\"action\":\"Play\",\"label\":"
                                          "\"\\\\u0001\",\"value\":4\\}\n")))
        << last;
}
