#pragma once

#include "ScreenFixture.h"
#include "model/Grid.h"
#include "model/ViewInterfaces.h"
#include "views/BoardViewFactory.h"
#include "views/GridView.h"

#include <memory>

// A running screen with the game's board views installed and a board of the test's own.
class BoardViewFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        installBoardViewFactory();
        grid = std::make_unique<Grid>();
    }
    void TearDown() override {
        grid.reset();
        setViewFactory(nullptr);
        ScreenFixture::TearDown();
    }

    // A fresh empty board of that size, its view on the screen and drawn once.
    GridView* showBoard(int columns, int rows) {
        grid = std::make_unique<Grid>();
        grid->createWithSize({columns, rows});
        grid->createView();
        auto* view = dynamic_cast<GridView*>(grid->getView());
        scene->addChild(view);
        driver.step();
        return view;
    }

    std::unique_ptr<Grid> grid;
};
