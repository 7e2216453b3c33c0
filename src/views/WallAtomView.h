#pragma once

#include "views/AtomView.h"

// The blocking cell: a fixed block that flashes and drums when a shot hits it.
class WallAtomView : public AtomView {
public:
    static WallAtomView* create();
    bool init() override;

    void atomGotProton() override;
};
