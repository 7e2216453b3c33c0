/*
 * Runs checkLevel on small hand-drawn levels and compares its list of problems. Sound levels must
 * give an empty list, and each faulty one exactly one message, word for word. The levels come from
 * sketchLevel, which stores the touches, the largest chain and the difficulty as given without
 * checking them, so a test can record something false.
 */
#include "puzzle/LevelCheck.h"

#include "LevelFixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(LevelCheck, SoundLevelsPass) {
    // The touch at (0, 0) bursts its cell and the neighbour, which makes the recorded chain of 2
    // correct.
    EXPECT_THAT(checkLevel(*sketchLevel({"N1 N1 ."}, {{0, 0}}, 2, 500)), IsEmpty());
    // Two touches on one cell, the second one bursting both.
    EXPECT_THAT(checkLevel(*sketchLevel({"N2 N1"}, {{0, 0}, {0, 0}}, 2, 0)), IsEmpty());
}

TEST(LevelCheck, EachBrokenPromiseIsNamed) {
    // Messages count touches from 1 but board positions from 0. In "N1 ## N1" the wall keeps the
    // two cells apart, so touching (0, 0) and then (2, 0) gives two chains of 1, and the last
    // touch bursts 1 of 2.
    const struct {
        const char* what;
        std::vector<std::string> rows;
        std::vector<Position> taps;
        int maxChain;
        int difficulty;
        const char* expected;
    } cases[] = {
        {"wrong maxChain",
         {"N1 N1 ."},
         {{0, 0}},
         3,
         0,
         "the recorded maxChain is 3 but the touches give 2"},
        {"a touch on an empty cell",
         {"N1 N1 ."},
         {{2, 0}},
         2,
         0,
         "touch 1 at (2, 0) finds no cell to touch"},
        {"a touch on a wall",
         {"N1 ## N1"},
         {{0, 0}, {1, 0}},
         1,
         0,
         "touch 2 at (1, 0) finds no cell to touch"},
        {"a touch off the board",
         {"N1 N1"},
         {{5, 0}},
         2,
         0,
         "touch 1 at (5, 0) finds no cell to touch"},
        {"too few touches",
         {"N2 ## N1"},
         {{2, 0}},
         1,
         0,
         "the board is not solved after the 1 recorded touch: 1 cell is left"},
        {"solved before the last touch",
         {"N1 N1 ."},
         {{0, 0}, {1, 0}},
         2,
         0,
         "the board is solved before touch 2 at (1, 0)"},
        {"a last touch that bursts only some cells",
         {"N1 ## N1"},
         {{0, 0}, {2, 0}},
         1,
         0,
         "the last touch bursts 1 of the 2 burstable cells"},
        {"nothing to burst", {"## ."}, {{0, 0}}, 0, 0, "the board has no cell to burst"},
        {"no touches", {"N1 ."}, {}, 1, 0, "the solution records 0 touches and lists 0"},
        {"difficulty out of range",
         {"N1 N1 ."},
         {{0, 0}},
         2,
         1200,
         "the difficulty 1200 is outside 0 to 1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // ElementsAre with one string also demands that nothing else is reported: a touch that
        // finds no cell must not add a second complaint about the board left unsolved.
        EXPECT_THAT(checkLevel(*sketchLevel(c.rows, c.taps, c.maxChain, c.difficulty)),
                    ElementsAre(c.expected));
    }
}
