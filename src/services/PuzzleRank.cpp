#include "services/PuzzleRank.h"

namespace {
// The most attempts for each rank, from the given level index on; 0 means rank 0 cannot be
// earned there. Rank 0 needs no power-up, rank 1 at most rank1PowerUps.
struct RankRow {
    int firstLevel;
    int rank0Attempts;
    int rank1Attempts;
    int rank1PowerUps;
    int rank2Attempts;
};

constexpr RankRow rows[] = {
    {91, 5, 30, 3, 100}, {71, 3, 20, 2, 50}, {50, 2, 10, 1, 30},
    {30, 1, 5, 1, 20},   {20, 0, 3, 0, 15},  {5, 0, 1, 0, 10},
};
} // namespace

int rankOfFirstWin(int level, int attempts, int powerUps) {
    if (level < 5) {
        // The first levels only tell rank 2 from rank 3: five attempts on the first, one fewer
        // on each next one.
        return attempts <= 5 - level ? 2 : 3;
    }
    const RankRow* row = rows;
    while (level < row->firstLevel) {
        ++row;
    }
    if (row->rank0Attempts > 0 && attempts <= row->rank0Attempts && powerUps == 0) {
        return 0;
    }
    if (attempts <= row->rank1Attempts && powerUps <= row->rank1PowerUps) {
        return 1;
    }
    return attempts <= row->rank2Attempts ? 2 : 3;
}
