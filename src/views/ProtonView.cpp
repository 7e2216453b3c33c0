/*
 * Moves a shot's view along with its model on every frame and bursts it at the board's edge. The
 * base view only follows; the two derived views add the picture, and the player's one also colours
 * the view, which the picture inherits. Each init must run the base init first, since that
 * prepares the view.
 */
#include "views/ProtonView.h"

#include "engine/media/nodes/Sprite.h"
#include "model/PlayerProton.h"
#include "views/BoardAnimations.h"

#include <cstdlib>

namespace {

// A shot leaving the board bursts in a random turn.
void burstAtEdge(engine::Node& view, engine::Color3B color) {
    // Gives a whole number of degrees from 0 to 359.
    const auto turn = static_cast<float>(lrand48() % 360);
    // The burst grows from scale 0.04 to 0.12 and makes a further half turn as it fades.
    addBurstEffect(view, "explosion_02.png", 0.04f, 0.04f, turn, color, fadeGrowAndTurn(3, 3, 180));
}

} // namespace

ProtonView* ProtonView::create() {
    return engine::create<ProtonView>();
}

bool ProtonView::init() {
    if (!Node::init()) {
        return false;
    }
    prepareBoardPieceView(*this);
    return true;
}

void ProtonView::setProton(Proton* newProton) {
    proton = newProton;
    if (proton == nullptr) {
        removeFromParent();
    }
}

void ProtonView::update(float dt) {
    Node::update(dt);
    const bool flying = proton != nullptr && !proton->isDestroyed();
    standOnBoard(*this, flying ? &proton->getPosition() : nullptr);
    // The direction is read only from a live shot; a spent one is hidden and keeps its last
    // rotation.
    if (flying) {
        setRotation(rotationTowards(proton->getDirection()));
    }
}

void ProtonView::addShotPicture() {
    engine::Sprite* picture = engine::Sprite::create("proton.png");
    picture->setScale(0.1f);
    addChild(picture);
}

NormalProtonView* NormalProtonView::create() {
    return engine::create<NormalProtonView>();
}

bool NormalProtonView::init() {
    if (!ProtonView::init()) {
        return false;
    }
    addShotPicture();
    return true;
}

void NormalProtonView::protonExploded() {
    burstAtEdge(*this, engine::Color3B::white());
}

PlayerProtonView* PlayerProtonView::create() {
    return engine::create<PlayerProtonView>();
}

bool PlayerProtonView::init() {
    if (!ProtonView::init()) {
        return false;
    }
    addShotPicture();
    return true;
}

void PlayerProtonView::setProton(Proton* newProton) {
    ProtonView::setProton(newProton);
    if (proton != nullptr) {
        // Colours the view as soon as it has its shot, without waiting for a change of player.
        protonPlayerChanged();
    }
}

void PlayerProtonView::protonPlayerChanged() {
    if (const auto* shot = dynamic_cast<const PlayerProton*>(proton)) {
        setColor(playerColor(shot->getPlayer()));
    }
}

void PlayerProtonView::protonExploded() {
    const auto* shot = dynamic_cast<const PlayerProton*>(proton);
    // Seat -1 lies outside the player colours, so a shot that is not a player's bursts in white.
    burstAtEdge(*this, playerColor(shot != nullptr ? shot->getPlayer() : -1));
}
