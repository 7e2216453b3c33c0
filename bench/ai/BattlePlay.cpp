/*
 * Plays one battle between computer seats on a clone of the given board, keeping a copy of the
 * board from before each move. Each turn takes a tap from the AI, plays it through Battle and
 * steps the grid until Battle gives a verdict, which decides whether the turn passes on.
 */
#include "BattlePlay.h"

#include "ai/AI.h"
#include "rules/Battle.h"

#include <random>

namespace {
// Beyond this the battle is abandoned: no game between sensible players lasts that long.
constexpr int moveLimit = 1000;
constexpr int stepLimitPerMove = 100000;
} // namespace

PlayedBattle playBattle(const Grid& board, int seatCount, std::uint32_t seed) {
    PlayedBattle played;
    std::unique_ptr<Grid> play = board.clone();
    std::mt19937 random(seed);
    // The shift drops one of the generator's 32 bits, so a draw is at most 2147483647 and stays
    // non-negative even where long has 32 bits.
    const AI::RandomSource draw = [&random] { return static_cast<long>(random() >> 1); };
    Battle battle;
    // Seats from seatCount up start eliminated: with seatCount 2, seats 0 and 1 play.
    for (int seat = 0; seat < Battle::seatCount; ++seat) {
        battle.setSeat(
            seat, {.eliminated = seat >= seatCount, .isComputer = true, .aiLevel = AI::Expert});
    }
    for (int move = 0; move < moveLimit && battle.getWinner() < 0; ++move) {
        const int mover = battle.getCurrentPlayer();
        played.positions.push_back({play->clone(), mover});
        if (!battle.play(*play, AI(mover, AI::Expert, draw).getBestTap(play.get()))) {
            break;
        }
        Battle::Verdict verdict = Battle::Verdict::Running;
        for (int step = 0; step < stepLimitPerMove && verdict == Battle::Verdict::Running; ++step) {
            play->step();
            verdict = battle.judge(*play);
        }
        if (verdict == Battle::Verdict::Running) {
            break;
        }
        if (verdict == Battle::Verdict::NextTurn) {
            battle.nextPlayer();
        }
    }
    played.winner = battle.getWinner();
    return played;
}
