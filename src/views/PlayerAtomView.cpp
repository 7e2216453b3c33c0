/*
 * Draws a battle player's cell from two sources: owner and life come from the model, shape and
 * instrument from the configuration. The picture itself stays white and the owner's colour sits on
 * the view, which passes it down. A change of owner therefore redraws the shape and then tints the
 * view, while a change of life swaps only the picture.
 */
#include "views/PlayerAtomView.h"

#include "engine/core/IntervalActions.h"
#include "engine/media/nodes/Sprite.h"
#include "model/PlayerAtom.h"
#include "services/ConfigManager.h"
#include "views/BoardAnimations.h"

PlayerAtomView* PlayerAtomView::create() {
    return engine::create<PlayerAtomView>();
}

void PlayerAtomView::setAtom(Atom* newAtom) {
    AtomView::setAtom(newAtom);
    if (atom != nullptr) {
        atomLifeChanged();
    }
}

void PlayerAtomView::atomGotProton() {
    if (sprite != nullptr) {
        spin(*sprite);
    }
}

void PlayerAtomView::atomLifeChanged() {
    std::string frame;
    if (const auto* cell = dynamic_cast<const PlayerAtom*>(atom)) {
        // Looked up at every redraw, so a new owner's shape shows without any extra state here.
        const int shape = ConfigManager::getSingletonPtr()->getPlayerShape(cell->getPlayer());
        frame = lifePictureName(
            PlayerAtom::getShapePictureStem(static_cast<PlayerAtom::ShapeType>(shape)),
            cell->getLife());
    }
    replaceLifePicture(*this, sprite, frame, engine::Color3B::white());
}

void PlayerAtomView::atomPlayerChanged() {
    // Runs first so that the new owner's shape is already on the view while the tint plays.
    atomLifeChanged();
    const auto* cell = dynamic_cast<const PlayerAtom*>(atom);
    if (cell == nullptr) {
        return;
    }
    stopActionByTag(tintTag);
    engine::Action* tint = engine::TintTo::create(0.5f, playerColor(cell->getPlayer()));
    tint->setTag(tintTag);
    runAction(tint);
}

void PlayerAtomView::atomWasOnBoard() {
    if (const auto* cell = dynamic_cast<const PlayerAtom*>(atom)) {
        // Sets the colour directly, with no half-second tint as in atomPlayerChanged.
        setColor(playerColor(cell->getPlayer()));
    }
}

void PlayerAtomView::atomExploded() {
    // Forgets the picture without removing it, so a later hit does not spin it.
    sprite = nullptr;
    const auto* cell = dynamic_cast<const PlayerAtom*>(atom);
    if (cell == nullptr) {
        return;
    }
    const int player = cell->getPlayer();
    ConfigManager* config = ConfigManager::getSingletonPtr();
    const engine::Color3B color = playerColor(player);
    if (config->getPlayerShape(player) == PlayerAtom::ShapeElectric) {
        addBurstEffect(*this, "explosion_04.png", 0.1f, 0.1f, 0, color, fadeGrowAndTurn(3, 2, 120));
    } else {
        addBurstEffect(*this, "explosion_01.png", 0.1f, 0.1f, 0, color, fadeAndGrow(3, 3));
    }
    playBurstNote(static_cast<MusicSoundManager::Instrument>(config->getPlayerInstrument(player)));
}
