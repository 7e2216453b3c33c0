#pragma once

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "model/ViewInterfaces.h"

#include <vector>

class Atom;

// The view of one cell on the board view: it follows its atom's world position every frame
// and is hidden once the atom has burst. It also carries the puzzle's hint markers, one of
// which goes with every touch. Each kind of cell has its own view deriving from this one.
class AtomView : public engine::Node, public AtomViewInterface {
public:
    static AtomView* create();
    bool init() override;
    ~AtomView() override;

    void retain() override { engine::Node::retain(); }
    void release() override { engine::Node::release(); }

    // With an atom, the view stands on it at once; without, the view leaves the board view.
    void setAtom(Atom* atom) override;
    // Takes a counted reference to the marker and shows it over the cell at z-order 3.
    virtual void addHint(engine::Node* hint);
    void atomGotProton() override {}
    // Removes the first hint marker, if any.
    void atomWasTapped() override;

    void refresh() override;
    void update(float dt) override;

    void atomLifeChanged() override {}
    void atomExploded() override {}
    void atomLightning(Direction, int) override {}
    void atomPlayerChanged() override {}
    // The board view made this view for a cell that already stood on the board, so the cell
    // is shown as it stands rather than as a cell being placed.
    virtual void atomWasOnBoard() {}

    Atom* getAtom() const { return atom; }
    const std::vector<engine::RefPtr<engine::Node>>& getHints() const { return hints; }

protected:
    Atom* atom = nullptr;

private:
    std::vector<engine::RefPtr<engine::Node>> hints;
};
