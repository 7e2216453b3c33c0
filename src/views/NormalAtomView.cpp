/*
 * Draws the ordinary cell by swapping its picture whenever the life changes, starting with
 * setAtom. The sprite pointer is null when no life picture is in use, and a hit then does nothing.
 */
#include "views/NormalAtomView.h"

#include "engine/media/nodes/Sprite.h"
#include "model/NormalAtom.h"
#include "views/BoardAnimations.h"

NormalAtomView* NormalAtomView::create() {
    return engine::create<NormalAtomView>();
}

void NormalAtomView::setAtom(Atom* newAtom) {
    AtomView::setAtom(newAtom);
    if (atom != nullptr) {
        atomLifeChanged();
    }
}

void NormalAtomView::atomGotProton() {
    if (sprite != nullptr) {
        spin(*sprite);
    }
}

// Passes sprite by reference, so after the call it points to the new picture or is null.
void NormalAtomView::atomLifeChanged() {
    const auto* normal = dynamic_cast<const NormalAtom*>(atom);
    const std::string frame = normal != nullptr ? lifePictureName("normal", normal->getLife()) : "";
    replaceLifePicture(*this, sprite, frame, engine::Color3B::white());
}

void NormalAtomView::atomExploded() {
    // The burst picture stays on the view until the view goes.
    sprite = nullptr;
    addBurstEffect(*this, "explosion_01.png", 0.1f, 0.1f, 0, engine::Color3B::white(),
                   fadeAndGrow(3, 3));
    playBurstNote(MusicSoundManager::Bell);
}
