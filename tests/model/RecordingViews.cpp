/*
 * Turns each call the model makes on a view into one line of text in the log of the factory that
 * made the view. The factory registers itself when it is built, and each view it hands out keeps a
 * reference back to it and a count that retain and release move. The board view passes control on:
 * it logs a reported atom or shot, then asks it to make its own view. The factory owns the views
 * until it is destroyed, so their counts can still be read after the model has let go of them.
 */
#include "RecordingViews.h"

#include "model/ElectricAtom.h"
#include "model/NormalAtom.h"
#include "model/PlayerAtom.h"
#include "model/PlayerProton.h"

std::string describe(const Position& position) {
    return std::to_string(position.x) + "," + std::to_string(position.y);
}

namespace {
// The type tag alone picks the cast, and static_cast checks nothing, so the tag must match the
// atom's real class. Types without a case here give "-".
std::string lifeOf(const Atom* atom) {
    switch (atom->getType()) {
    case AtomType::Normal:
        return std::to_string(static_cast<const NormalAtom*>(atom)->getLife());
    case AtomType::Electric:
        return std::to_string(static_cast<const ElectricAtom*>(atom)->getLife());
    case AtomType::Player:
        return std::to_string(static_cast<const PlayerAtom*>(atom)->getLife());
    default:
        return "-";
    }
}

const char* nameOf(Direction direction) {
    switch (direction) {
    case Direction::Up:
        return "Up";
    case Direction::Down:
        return "Down";
    case Direction::Left:
        return "Left";
    case Direction::Right:
        return "Right";
    }
    return "?";
}

class RecordingGridView : public GridViewInterface {
public:
    explicit RecordingGridView(RecordingViewFactory& log) : log(log) {}

    // The count is only kept for tests: reaching 0 deletes nothing, because the factory owns the
    // view.
    void retain() override { ++references; }
    void release() override { --references; }
    void setGrid(Grid* grid) override { log.add(grid != nullptr ? "grid set" : "grid unset"); }
    void atomCreated(Atom* atom) override {
        log.add("grid atomCreated " + describe(atom->getGridPosition()));
        // Logging comes before createView, so whatever the atom's new view records follows this
        // entry in the log.
        atom->createView();
    }
    void atomDestroyed(Atom* atom) override {
        log.add("grid atomDestroyed " + describe(atom->getGridPosition()));
    }
    void protonCreated(Proton* proton) override {
        log.add("grid protonCreated at " + describe(proton->getPosition()));
        proton->createView();
    }
    void protonDestroyed(Proton* proton) override {
        log.add("grid protonDestroyed at " + describe(proton->getPosition()));
    }

    int references = 0;

private:
    RecordingViewFactory& log;
};

class RecordingAtomView : public AtomViewInterface {
public:
    explicit RecordingAtomView(RecordingViewFactory& log) : log(log) {}

    void retain() override { ++references; }
    void release() override { --references; }
    void setAtom(Atom* newAtom) override {
        // A new atom is stored before the entry is written and an old one is dropped only after
        // it, so both entries name a cell: an atom at 2,3 gives "atom 2,3 set" and later "atom 2,3
        // unset". The old atom must therefore still be alive when the view is unset.
        if (newAtom != nullptr) {
            atom = newAtom;
        }
        record(newAtom != nullptr ? "set" : "unset");
        atom = newAtom;
    }
    void refresh() override { record("refresh"); }
    void atomWasTapped() override { record("wasTapped"); }
    void atomGotProton() override { record("gotProton"); }
    // Reads the atom without a null check, so this call must come between set and unset.
    void atomLifeChanged() override { record("lifeChanged " + lifeOf(atom)); }
    void atomExploded() override { record("exploded"); }
    void atomLightning(Direction direction, int distance) override {
        record(std::string("lightning ") + nameOf(direction) + " " + std::to_string(distance));
    }
    void atomPlayerChanged() override {
        record("playerChanged " +
               std::to_string(static_cast<const PlayerAtom*>(atom)->getPlayer()));
    }

    int references = 0;

private:
    void record(const std::string& what) {
        log.add("atom " + (atom != nullptr ? describe(atom->getGridPosition()) : "?") + " " + what);
    }

    RecordingViewFactory& log;
    Atom* atom = nullptr;
};

class RecordingProtonView : public ProtonViewInterface {
public:
    RecordingProtonView(RecordingViewFactory& log, int number) : log(log), number(number) {}

    void retain() override { ++references; }
    void release() override { --references; }
    void setProton(Proton* newProton) override {
        record(newProton != nullptr ? "set" : "unset");
        proton = newProton;
    }
    void protonExploded() override { record("exploded at " + describe(proton->getPosition())); }
    void protonPlayerChanged() override {
        record("playerChanged " +
               std::to_string(static_cast<const PlayerProton*>(proton)->getPlayer()));
    }

    int references = 0;

private:
    // A shot is named by its number rather than its position, so its entries can be followed while
    // it moves.
    void record(const std::string& what) { log.add("shot " + std::to_string(number) + " " + what); }

    RecordingViewFactory& log;
    int number;
    Proton* proton = nullptr;
};
} // namespace

RecordingViewFactory::RecordingViewFactory() {
    setViewFactory(this);
}

RecordingViewFactory::~RecordingViewFactory() {
    // Clears the registration instead of restoring an earlier one, so only one factory should live
    // at a time.
    setViewFactory(nullptr);
}

GridViewInterface* RecordingViewFactory::createGridView() {
    auto view = std::make_shared<RecordingGridView>(*this);
    RecordingGridView* made = view.get();
    // The counter's address stays valid when the vectors grow, since the view itself lives on the
    // heap and views keeps it there. The shared_ptr<void> still destroys it as the type it was
    // made with.
    counters.push_back(&made->references);
    views.push_back(view);
    return made;
}

AtomViewInterface* RecordingViewFactory::createAtomView(AtomType) {
    auto view = std::make_shared<RecordingAtomView>(*this);
    RecordingAtomView* made = view.get();
    counters.push_back(&made->references);
    views.push_back(view);
    return made;
}

ProtonViewInterface* RecordingViewFactory::createProtonView(ProtonType) {
    // Numbers start at 0 and follow the order of creation, so the first shot logs as "shot 0".
    auto view = std::make_shared<RecordingProtonView>(*this, shotsMade++);
    RecordingProtonView* made = view.get();
    counters.push_back(&made->references);
    views.push_back(view);
    return made;
}

// Adds up the counts of all views ever made, including those the model has dropped; 0 means that
// retains and releases balance in sum.
int RecordingViewFactory::referencesHeld() const {
    int held = 0;
    for (const int* counter : counters) {
        held += *counter;
    }
    return held;
}

std::vector<std::string> RecordingViewFactory::eventsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& event : events) {
        // A plain text match: "atom 1,1" also finds "atom 1,10 set", so end the prefix with a
        // space to mean one cell. An empty prefix returns every event.
        if (event.starts_with(prefix)) {
            found.push_back(event);
        }
    }
    return found;
}
