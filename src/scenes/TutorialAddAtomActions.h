#pragma once

#include "model/BoardTypes.h"
#include "scenes/TutorialAction.h"

class TutorialDelegate;

// Steps that put a cell on the screen's board, in place of any cell standing there; each takes
// no time.

// An ordinary cell with the given life.
class TutorialAddNormalAtomAction : public TutorialAction {
public:
    TutorialAddNormalAtomAction(TutorialDelegate& delegate, const Position& position, int life);
    void onEnter() override;

private:
    TutorialDelegate& delegate;
    Position position;
    int life;
};

// An electric cell with the given life.
class TutorialAddElectricAtomAction : public TutorialAction {
public:
    TutorialAddElectricAtomAction(TutorialDelegate& delegate, const Position& position, int life);
    void onEnter() override;

private:
    TutorialDelegate& delegate;
    Position position;
    int life;
};

// A blocking cell.
class TutorialAddWallAtomAction : public TutorialAction {
public:
    TutorialAddWallAtomAction(TutorialDelegate& delegate, const Position& position);
    void onEnter() override;

private:
    TutorialDelegate& delegate;
    Position position;
};
