/*
 * Shows the cells and shots the board reports, with a layer of dots and lines beneath them. Board
 * changes only set a dirty flag; the next update rebuilds the whole layer from the grid, so many
 * changes in one frame cost one rebuild. setGrid also notes the cells already present, and
 * atomCreated uses that note to tell them from newly placed ones. The note lasts only until the
 * next update, so the board must report its existing cells before then.
 */
#include "views/GridView.h"

#include "engine/media/nodes/Sprite.h"
#include "model/Grid.h"
#include "views/AtomView.h"

#include <algorithm>

namespace {

// The span of cells holding an atom along one row or column.
struct Span {
    // -1 marks a span with no cell yet.
    int first = -1;
    int last = -1;

    // Indices must arrive in ascending order, because the latest one is taken as the end of the
    // span.
    void add(int index) {
        if (first < 0) {
            first = index;
        }
        last = index;
    }
};

} // namespace

GridView* GridView::create() {
    return engine::create<GridView>();
}

bool GridView::init() {
    if (!Layer::init()) {
        return false;
    }
    gridNode = engine::Node::create();
    // Z-order -1 keeps dots and lines below the shots at 0 and the cells at 1.
    addChild(gridNode, -1);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    scheduleUpdate();
    return true;
}

void GridView::setGrid(Grid* newGrid) {
    grid = newGrid;
    dirty = true;
    // Cleared before the null check, so no cell of the former board is remembered.
    standingCells.clear();
    if (grid == nullptr) {
        removeFromParent();
        return;
    }
    const Position& size = grid->getSize();
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            if (const Atom* atom = grid->getAtomAtGridPos({x, y})) {
                standingCells.push_back(atom);
            }
        }
    }
}

void GridView::showGridDots(bool on) {
    showDots = on;
    dirty = true;
}

void GridView::atomCreated(Atom* atom) {
    atom->createView();
    // The model knows the view only by its interface; the cast reaches the node behind it, and a
    // view that is no node is not added.
    if (auto* view = dynamic_cast<engine::Node*>(atom->getView())) {
        addChild(view, 1);
    }
    const auto standing = std::find(standingCells.begin(), standingCells.end(), atom);
    if (standing != standingCells.end()) {
        // Each standing cell is matched once, so a later report of the same atom counts as a
        // placement.
        standingCells.erase(standing);
        if (auto* view = dynamic_cast<AtomView*>(atom->getView())) {
            view->atomWasOnBoard();
        }
    }
    dirty = true;
}

void GridView::atomDestroyed(Atom*) {
    // Only marks the layer stale; the grid itself is read at the next update.
    dirty = true;
}

void GridView::protonCreated(Proton* proton) {
    proton->createView();
    if (auto* view = dynamic_cast<engine::Node*>(proton->getView())) {
        addChild(view, 0);
    }
}

void GridView::update(float dt) {
    Layer::update(dt);
    // The board reports the cells it held right after handing itself over; any cell reported
    // later is being placed.
    standingCells.clear();
    updateGridNode();
}

void GridView::updateGridNode() {
    if (grid == nullptr || !dirty) {
        return;
    }
    gridNode->removeAllChildren();
    const Position& size = grid->getSize();
    // A negative size would turn into a huge count when cast to size_t, hence the floor at 0.
    std::vector<Span> rows(static_cast<std::size_t>(std::max(size.y, 0)));
    std::vector<Span> columns(static_cast<std::size_t>(std::max(size.x, 0)));
    // Both loops run upwards, so every row receives its x values and every column its y values in
    // the ascending order Span::add needs.
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            if (grid->getAtomAtGridPos({x, y}) != nullptr) {
                rows[static_cast<std::size_t>(y)].add(x);
                columns[static_cast<std::size_t>(x)].add(y);
            } else if (showDots) {
                engine::Sprite* dot = engine::Sprite::create("position.png");
                dot->setBlendMode(engine::BlendMode::Additive);
                dot->setOpacity(150);
                dot->setScale(0.15f);
                dot->setPosition(static_cast<float>(15 * x), static_cast<float>(15 * y));
                gridNode->addChild(dot, 1);
            }
        }
    }
    for (int y = 0; y < size.y; ++y) {
        const Span& row = rows[static_cast<std::size_t>(y)];
        // An empty row has -1 at both ends and a row with one cell has equal ends, so neither gets
        // a line.
        if (row.last > row.first) {
            // Cells at x = 1 and x = 4 give a line of 15 * 3 = 45 units, running across any gaps
            // between them.
            addLine(row.first, y, static_cast<float>(15 * (row.last - row.first)), false);
        }
    }
    for (int x = 0; x < size.x; ++x) {
        const Span& column = columns[static_cast<std::size_t>(x)];
        if (column.last > column.first) {
            addLine(x, column.first, static_cast<float>(15 * (column.last - column.first)), true);
        }
    }
    dirty = false;
}

void GridView::addLine(int firstX, int firstY, float length, bool vertical) {
    engine::Sprite* line = engine::Sprite::create("line.jpg");
    const float width = line->getContentSize().width;
    // Guards the division that stretches the picture to the wanted length.
    if (width <= 0) {
        return;
    }
    line->setBlendMode(engine::BlendMode::Additive);
    line->setOpacity(100);
    line->setScale(length / width, 0.05f);
    line->setPosition(static_cast<float>(15 * firstX), static_cast<float>(15 * firstY));
    if (vertical) {
        // The picture runs along +x; a quarter turn back points it up the column.
        line->setRotation(-90);
    }
    gridNode->addChild(line, 0);
}
