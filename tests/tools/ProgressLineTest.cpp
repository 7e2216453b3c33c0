/*
 * Pins the exact text of the generator's progress line and of the rate and duration formats it is
 * built from.
 */
#include "tools/GenerationProgress.h"

#include <gtest/gtest.h>

TEST(ProgressLine, SaysWhatIsDoneAndWhatIsLeft) {
    EXPECT_EQ(progressLine(0, 100, 0, 0, 0.0),
              "0/100 levels, 0 attempts, 0 states/s, 0:00 elapsed, time left unknown");
    // 3.2 million states in 10 s make 320.0k/s; 25 levels took 10 s, so the other 75 need 30 s.
    EXPECT_EQ(progressLine(25, 100, 1, 3'200'000, 10.0),
              "25/100 levels, 1 attempt, 320.0k states/s, 0:10 elapsed, 0:30 left");
    EXPECT_EQ(progressLine(100, 100, 700, 90'000'000, 3723.0),
              "100/100 levels, 700 attempts, 24.2k states/s, 1:02:03 elapsed, done");
}

TEST(ProgressLine, RatesAndDurationsRead) {
    EXPECT_EQ(rateText(950), "950");
    EXPECT_EQ(rateText(12'345), "12.3k");
    EXPECT_EQ(rateText(3'250'000), "3.2M");
    // Part seconds are dropped, not rounded up to 1:00.
    EXPECT_EQ(durationText(59.9), "0:59");
    EXPECT_EQ(durationText(61), "1:01");
    EXPECT_EQ(durationText(36'000), "10:00:00");
}
