#pragma once

#include "model/ViewInterfaces.h"

// Gives every board, cell and shot of the game its view on the engine.
class BoardViewFactory : public ViewFactory {
public:
    GridViewInterface* createGridView() override;
    AtomViewInterface* createAtomView(AtomType type) override;
    ProtonViewInterface* createProtonView(ProtonType type) override;
};

// Installs the game's factory for the boards made from now on; the start-up calls it once.
void installBoardViewFactory();
