/*
 * Checks the rank given for a first win against a table of levels, attempts and power-ups, where a
 * lower rank is better. Rows sit on both sides of each limit, so moving a limit by one fails a
 * row.
 */
#include "services/PuzzleRank.h"

#include <gtest/gtest.h>

TEST(PuzzleRank, EachRowAtItsBoundaries) {
    // On level 49, five attempts with one power-up still give rank 1. A second power-up or a sixth
    // attempt gives 2, and the 21st attempt gives 3.
    const struct {
        int level, attempts, powerUps, rank;
    } cases[] = {
        // The first five levels: five attempts on level 0, one fewer on each next one.
        {0, 1, 0, 2},
        {0, 5, 3, 2},
        {0, 6, 0, 3},
        {2, 3, 0, 2},
        {2, 4, 0, 3},
        {4, 1, 0, 2},
        {4, 2, 0, 3},
        // 5-19: rank 1 at once without power-ups; never rank 0.
        {5, 1, 0, 1},
        {5, 1, 1, 2},
        {19, 2, 0, 2},
        {19, 10, 0, 2},
        {19, 11, 0, 3},
        // 20-29
        {20, 3, 0, 1},
        {20, 3, 1, 2},
        {20, 4, 0, 2},
        {29, 15, 9, 2},
        {29, 16, 0, 3},
        // 30-49
        {30, 1, 0, 0},
        {35, 1, 1, 1},
        {35, 1, 2, 2},
        {49, 2, 0, 1},
        {49, 5, 1, 1},
        {49, 5, 2, 2},
        {49, 6, 0, 2},
        {49, 20, 0, 2},
        {49, 21, 0, 3},
        // 50-70
        {50, 2, 0, 0},
        {50, 3, 0, 1},
        {70, 10, 1, 1},
        {70, 10, 2, 2},
        {70, 30, 0, 2},
        {70, 31, 0, 3},
        // 71-90
        {71, 3, 0, 0},
        {71, 4, 0, 1},
        {90, 20, 2, 1},
        {90, 20, 3, 2},
        {90, 50, 0, 2},
        {90, 51, 0, 3},
        // 91 and on
        {91, 5, 0, 0},
        {95, 6, 0, 1},
        {99, 30, 3, 1},
        {99, 30, 4, 2},
        {95, 31, 0, 2},
        {99, 100, 0, 2},
        {95, 101, 0, 3},
    };
    for (const auto& c : cases) {
        // All rows share this line, so the message has to name the inputs of the failing one.
        EXPECT_EQ(rankOfFirstWin(c.level, c.attempts, c.powerUps), c.rank)
            << "level " << c.level << ", attempt " << c.attempts << ", power-ups " << c.powerUps;
    }
}
