#pragma once

#include "model/Atom.h"
#include "model/Grid.h"
#include "model/Proton.h"
#include "model/ViewInterfaces.h"

#include <memory>
#include <string>
#include <vector>

// Views that write every call they get into one shared log, so that tests can check what the
// model tells its views and in which order. Installing the factory gives every board, atom and
// shot made afterwards a recording view; like the game's board view, the recording board view
// asks each reported atom and shot to make its own view.
class RecordingViewFactory : public ViewFactory {
public:
    RecordingViewFactory();
    ~RecordingViewFactory() override;

    GridViewInterface* createGridView() override;
    AtomViewInterface* createAtomView(AtomType type) override;
    ProtonViewInterface* createProtonView(ProtonType type) override;

    // Every recorded call, oldest first, as "who what details".
    std::vector<std::string> events;
    // Views made so far, and how many counted references the model still holds on them.
    int viewsMade() const { return static_cast<int>(views.size()); }
    int referencesHeld() const;
    // The entries of events that start with the given prefix.
    std::vector<std::string> eventsStartingWith(const std::string& prefix) const;

    void add(std::string event) { events.push_back(std::move(event)); }

private:
    std::vector<std::shared_ptr<void>> views;
    std::vector<int*> counters;
    int shotsMade = 0;
};

// A board of the given size with a view, whose calls the factory records.
struct ViewedBoard {
    explicit ViewedBoard(Position size) {
        grid.createWithSize(size);
        grid.createView();
    }

    RecordingViewFactory views;
    Grid grid;
};

std::string describe(const Position& position);
