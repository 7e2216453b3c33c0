/*
 * Draws the electric cell from its model's life. Setting an atom runs the same path as a life
 * change, so the first picture appears at once. Bursts and bolts are separate effects on the
 * parent.
 */
#include "views/ElectricAtomView.h"

#include "engine/media/SpriteFrameCache.h"
#include "model/ElectricAtom.h"
#include "views/BoardAnimations.h"

namespace {
const std::string boltFrame = "explosion_03.png";
} // namespace

ElectricAtomView* ElectricAtomView::create() {
    return engine::create<ElectricAtomView>();
}

void ElectricAtomView::setAtom(Atom* newAtom) {
    AtomView::setAtom(newAtom);
    if (atom != nullptr) {
        atomLifeChanged();
    }
}

void ElectricAtomView::atomLifeChanged() {
    const auto* electric = dynamic_cast<const ElectricAtom*>(atom);
    // A cell of another type, or a life outside 1..4, gives an empty name and so no picture.
    const std::string frame =
        electric != nullptr ? lifePictureName("star", electric->getLife()) : "";
    replaceLifePicture(*this, sprite, frame, electricColor);
}

void ElectricAtomView::atomExploded() {
    addBurstEffect(*this, "explosion_04.png", 0.1f, 0.1f, 0, electricColor,
                   fadeGrowAndTurn(3, 2, 120));
    playBurstNote(MusicSoundManager::Piano);
}

void ElectricAtomView::atomLightning(Direction direction, int distance) {
    // The bolt's picture starts at its left edge, so stretched to the distance it ends on the
    // struck cell's centre.
    const engine::SpriteFrame* picture =
        engine::SpriteFrameCache::getInstance().getSpriteFrameByName(boltFrame);
    const float width = picture != nullptr ? picture->getOriginalSize().width : 0;
    // Without the frame or its width the stretch below would divide by zero, so no bolt is drawn.
    if (width <= 0) {
        return;
    }
    // A cell is 15 units wide: for distance 2 and a picture 300 wide, the x scale is 30 / 300 =
    // 0.1.
    addBurstEffect(*this, boltFrame, 15.0f * static_cast<float>(distance) / width, 0.1f,
                   rotationTowards(direction), electricColor, fadeAndThicken(3, 3));
}
