/*
 * Maps each cell and shot type of the model to the view class that draws it, so the model only
 * deals with view interfaces. Types without a class of their own get the plain base view.
 */
#include "views/BoardViewFactory.h"

#include "views/ElectricAtomView.h"
#include "views/GridView.h"
#include "views/NormalAtomView.h"
#include "views/PlayerAtomView.h"
#include "views/ProtonView.h"
#include "views/WallAtomView.h"

GridViewInterface* BoardViewFactory::createGridView() {
    return GridView::create();
}

AtomViewInterface* BoardViewFactory::createAtomView(AtomType type) {
    switch (type) {
    case AtomType::Normal:
        return NormalAtomView::create();
    case AtomType::Electric:
        return ElectricAtomView::create();
    case AtomType::Wall:
        return WallAtomView::create();
    case AtomType::Player:
        return PlayerAtomView::create();
    // A base cell gets a view that follows its atom but adds no picture.
    case AtomType::Base:
        break;
    }
    return AtomView::create();
}

ProtonViewInterface* BoardViewFactory::createProtonView(ProtonType type) {
    switch (type) {
    case ProtonType::Normal:
        return NormalProtonView::create();
    case ProtonType::Player:
        return PlayerProtonView::create();
    case ProtonType::Base:
        break;
    }
    return ProtonView::create();
}

void installBoardViewFactory() {
    // The static object lives until the program ends, so the pointer handed over stays valid, and
    // a repeated call installs the same factory.
    static BoardViewFactory factory;
    setViewFactory(&factory);
}
