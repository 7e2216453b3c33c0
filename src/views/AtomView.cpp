/*
 * Keeps a cell's view in step with its atom. The atom pointer set by setAtom is read again by
 * refresh on every frame, which moves the view or hides it once the atom is destroyed. Hint
 * markers are children of the view and are also held in a list.
 */
#include "views/AtomView.h"

#include "model/Atom.h"
#include "views/BoardAnimations.h"

AtomView* AtomView::create() {
    return engine::create<AtomView>();
}

bool AtomView::init() {
    if (!Node::init()) {
        return false;
    }
    prepareBoardPieceView(*this);
    return true;
}

AtomView::~AtomView() {
    for (const auto& hint : hints) {
        hint->removeFromParent();
    }
}

void AtomView::setAtom(Atom* newAtom) {
    atom = newAtom;
    if (atom != nullptr) {
        refresh();
    } else {
        removeFromParent();
    }
}

void AtomView::addHint(engine::Node* hint) {
    if (hint == nullptr) {
        return;
    }
    hints.emplace_back(hint);
    addChild(hint, 3);
}

void AtomView::atomWasTapped() {
    if (hints.empty()) {
        return;
    }
    // Markers leave in the order addHint appended them, so the front one goes first.
    hints.front()->removeFromParent();
    hints.erase(hints.begin());
}

void AtomView::refresh() {
    standOnBoard(*this,
                 atom != nullptr && !atom->isDestroyed() ? &atom->getWorldPosition() : nullptr);
}

void AtomView::update(float dt) {
    Node::update(dt);
    refresh();
}
