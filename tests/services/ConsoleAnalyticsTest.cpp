/*
 * Checks that hits sent to the analytics object wait until a dispatch, then reach the given stream
 * in the order sent, as the lines that JsonLinesAnalytics builds.
 */
#include "services/ConsoleAnalytics.h"

#include <gtest/gtest.h>
#include <sstream>

TEST(ConsoleAnalytics, TheFilesLinesReachTheConsoleAtTheDispatch) {
    std::ostringstream console;
    ConsoleAnalytics analytics(console, [] { return std::string("2024-05-01T10:00:00Z"); });
    analytics.sendScreen("PuzzlePackMenu");
    analytics.sendEvent("Puzzle", "Start", "0_0", 1);
    EXPECT_EQ(console.str(), "");

    analytics.dispatch();
    // The first dispatch emptied the queue, so this one must print nothing more.
    analytics.dispatch();
    EXPECT_EQ(
        console.str(),
        JsonLinesAnalytics::screenLine("2024-05-01T10:00:00Z", "PuzzlePackMenu") + "\n" +
            JsonLinesAnalytics::eventLine("2024-05-01T10:00:00Z", "Puzzle", "Start", "0_0", 1) +
            "\n");
}
