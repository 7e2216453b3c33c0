#pragma once

#include "engine/core/Layer.h"
#include "model/ViewInterfaces.h"

#include <vector>

class Grid;

// Draws one board in its world space (15 units a cell): the views of its cells and shots, and
// beneath them a dot on every empty cell and faint lines joining the cells of each row and
// column. Dots and lines are rebuilt on the frame after the board's content changes.
class GridView : public engine::Layer, public GridViewInterface {
public:
    static GridView* create();
    bool init() override;

    void retain() override { engine::Layer::retain(); }
    void release() override { engine::Layer::release(); }

    // With no board, the view also leaves the screen.
    void setGrid(Grid* grid) override;
    void showGridDots(bool on);

    void atomCreated(Atom* atom) override;
    void atomDestroyed(Atom* atom) override;
    void protonCreated(Proton* proton) override;
    void protonDestroyed(Proton*) override {}

    void update(float dt) override;
    // Rebuilds the dots and lines when the board changed since they were drawn.
    void updateGridNode();

    Grid* getGrid() const { return grid; }
    bool areGridDotsShown() const { return showDots; }
    // The node holding the dots (z-order 1) and the lines (z-order 0).
    engine::Node* getGridNode() const { return gridNode; }

private:
    void addLine(int firstX, int firstY, float length, bool vertical);

    Grid* grid = nullptr;
    // The cells the board already held when it was handed over, until the board has reported
    // them: they stand on the board as they are, unlike cells being placed.
    std::vector<const Atom*> standingCells;
    engine::Node* gridNode = nullptr;
    bool showDots = true;
    bool dirty = true;
};
