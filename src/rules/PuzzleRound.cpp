/*
 * Counts touches and power-ups for one puzzle level and judges the board once it has come to rest.
 * replay sets the touches, tap spends them or places an armed bomb, and judge is then asked every
 * frame. judge does not end the level itself: it repeats its verdict until the caller calls
 * endLevel.
 */
#include "rules/PuzzleRound.h"

#include "model/ElectricAtom.h"
#include "model/Grid.h"

void PuzzleRound::newLevel() {
    hintsShown = 0;
    powerUpsUsed = 0;
}

void PuzzleRound::replay(int length) {
    solutionLength = length;
    levelOver = false;
    bombMode = false;
    settleTime = 0;
    touchesLeft = length;
}

PuzzleRound::Tap PuzzleRound::tap(Grid& board, const Position& position) {
    if (!board.isFinished()) {
        return Tap::Refused;
    }
    // The bomb comes before the touch count is looked at, so it costs no touch and can be placed
    // with none left.
    if (bombMode) {
        if (!board.containsGridPos(position)) {
            return Tap::Refused;
        }
        // Clears the position first, so that the electric cell can be created there.
        board.destroyAtomAtGridPos(position.x, position.y);
        auto* bomb =
            static_cast<ElectricAtom*>(board.createAtomAtGridPos(AtomType::Electric, position));
        bomb->setLife(1);
        bombMode = false;
        return Tap::BombPlaced;
    }
    Atom* atom = board.getAtomAtGridPos(position);
    if (atom == nullptr || !atom->canBeTapped() || touchesLeft <= 0) {
        return Tap::Refused;
    }
    touchesLeft -= 1;
    atom->tap();
    return Tap::Touched;
}

PuzzleRound::Verdict PuzzleRound::judge(const Grid& board, float dt) {
    if (levelOver || !board.isFinished()) {
        return Verdict::None;
    }
    // Settling is never cleared but by a replay: after one more touch the next verdict comes on
    // the first frame the board is finished.
    const bool solved = board.isSolved();
    // A solved board wins even when the last touch was spent on it.
    if (!solved && touchesLeft != 0) {
        return Verdict::None;
    }
    settleTime += dt;
    if (settleTime <= settleDelay) {
        return Verdict::None;
    }
    return solved ? Verdict::Solved : Verdict::Failed;
}

void PuzzleRound::showNextHint() {
    powerUpsUsed += 1;
    hintsShown += 1;
}

void PuzzleRound::addTouch() {
    touchesLeft += 1;
    powerUpsUsed += 1;
    levelOver = false;
}

void PuzzleRound::armBomb() {
    bombMode = true;
    powerUpsUsed += 1;
}

int PuzzleRound::getOfferedHintStep() const {
    // With a solution of 3 touches, 0 hints shown offers step 1, 1 offers step 2, and 2 offers
    // nothing.
    return hintsShown < solutionLength - 1 ? hintsShown + 1 : 0;
}

int PuzzleRound::getPowerUpBaseCost() const {
    if (solutionLength == 1) {
        return 7;
    }
    return solutionLength <= 3 ? 6 : 5;
}
