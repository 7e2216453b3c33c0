#include "views/AtomView.h"

#include "model/Atom.h"

AtomView* AtomView::create() {
    return engine::create<AtomView>();
}

bool AtomView::init() {
    if (!Node::init()) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setVisible(false);
    scheduleUpdate();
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
    hints.front()->removeFromParent();
    hints.erase(hints.begin());
}

void AtomView::refresh() {
    if (atom != nullptr && !atom->isDestroyed()) {
        if (!isVisible()) {
            setVisible(true);
        }
        const Position& position = atom->getWorldPosition();
        setPosition(static_cast<float>(position.x), static_cast<float>(position.y));
    } else if (isVisible()) {
        setVisible(false);
    }
}

void AtomView::update(float dt) {
    Node::update(dt);
    refresh();
}
