#pragma once

#include "model/BoardTypes.h"

class Grid;

// The rules of playing one puzzle level: as many touches as the level's recorded solution,
// no move while a chain reaction runs, the bomb that replaces the next touch by an electric
// cell, the solution steps shown as hints, and the verdict once the finished board has stood
// still for a moment: solved, or lost when no touch is left. The board is the caller's, who
// steps it and asks for the verdict after every step.
class PuzzleRound {
public:
    // How long a finished board stands still before it is judged.
    static constexpr float settleDelay = 0.2f;

    enum class Verdict { None, Solved, Failed };
    // What a tap on the board did.
    enum class Tap { Refused, Touched, BombPlaced };

    // A new level: no hint shown, no power-up used yet.
    void newLevel();
    // The level from its first touch, with the touches its solution takes; the hints already
    // shown stay, and so does the count of power-ups.
    void replay(int solutionLength);

    // A tap on a board position: accepted only on a still board, where it places an armed bomb
    // or spends a touch on a cell that can be tapped.
    Tap tap(Grid& board, const Position& position);
    // The verdict on the board after a frame of dt seconds; None until the board has been
    // finished and still for longer than settleDelay, and while the level is over.
    Verdict judge(const Grid& board, float dt);
    // The verdict is out: nothing is judged until play goes on.
    void endLevel() { levelOver = true; }

    // Power-ups, once paid for.
    // One more solution step shown.
    void showNextHint();
    // One more touch on the board as it stands; play goes on after a lost verdict.
    void addTouch();
    // The next accepted tap places the bomb.
    void armBomb();

    // A hint is left to show.
    bool canShowHint() const { return hintsShown < solutionLength; }
    // The step the power-up window offers as its hint, counted from 1; 0 when at most one step
    // is left unshown, which the last touch finds anyway.
    int getOfferedHintStep() const;
    // A bomb is offered only where the solution takes more than one touch.
    bool canOfferBomb() const { return solutionLength > 1; }
    // The price level of the power-ups: dearer for the shorter solutions.
    int getPowerUpBaseCost() const;

    int getSolutionLength() const { return solutionLength; }
    int getTouchesLeft() const { return touchesLeft; }
    int getHintsShown() const { return hintsShown; }
    int getPowerUpsUsed() const { return powerUpsUsed; }
    bool isBombMode() const { return bombMode; }
    bool isLevelOver() const { return levelOver; }
    float getSettleTime() const { return settleTime; }

private:
    int solutionLength = 0;
    int touchesLeft = 0;
    int hintsShown = 0;
    int powerUpsUsed = 0;
    bool bombMode = false;
    bool levelOver = false;
    float settleTime = 0;
};
