/*
 * Holds the drawing helpers that the cell and shot views call. A view is prepared hidden, then
 * standOnBoard moves, shows or hides it from its update. Bursts are separate sprites on the view's
 * parent, animated by the fade helpers here, so hiding the view does not hide them. Grow-in runs
 * on the view and spin on the picture inside it, so both can play at once.
 */
#include "views/BoardAnimations.h"

#include "engine/core/CompositeActions.h"
#include "engine/core/EaseActions.h"
#include "engine/core/InstantActions.h"
#include "engine/media/nodes/Sprite.h"
#include "model/PlayerColors.h"

void prepareBoardPieceView(engine::Node& view) {
    view.setCascadeOpacityEnabled(true);
    view.setCascadeColorEnabled(true);
    view.setVisible(false);
    // Makes the engine call the view's update each frame, which the views rely on to follow their
    // model and become visible.
    view.scheduleUpdate();
}

void standOnBoard(engine::Node& view, const Position* worldPosition) {
    if (worldPosition != nullptr) {
        if (!view.isVisible()) {
            view.setVisible(true);
        }
        view.setPosition(static_cast<float>(worldPosition->x),
                         static_cast<float>(worldPosition->y));
    } else if (view.isVisible()) {
        view.setVisible(false);
    }
}

engine::Color3B playerColor(int player) {
    // The range check also covers the -1 a shot view passes when it has no player shot.
    if (player < 0 || player >= static_cast<int>(players_colors.size())) {
        return engine::Color3B::white();
    }
    const PlayerColor& color = players_colors[static_cast<std::size_t>(player)];
    return {color.r, color.g, color.b};
}

float rotationTowards(Direction direction) {
    switch (direction) {
    case Direction::Up:
        return -90;
    case Direction::Down:
        return 90;
    case Direction::Left:
        return 180;
    case Direction::Right:
        break;
    }
    return 0;
}

engine::Sprite* addBurstEffect(engine::Node& view, const std::string& frame, float scaleX,
                               float scaleY, float rotation, engine::Color3B color,
                               engine::FiniteTimeAction* action) {
    engine::Node* board = view.getParent();
    // Without a parent the action is never run, so callers must accept that no burst appears.
    if (board == nullptr) {
        return nullptr;
    }
    engine::Sprite* effect = engine::Sprite::create(frame);
    effect->setBlendMode(engine::BlendMode::Additive);
    effect->setScale(scaleX, scaleY);
    effect->setRotation(rotation);
    effect->setColor(color);
    // View and effect share the same parent, so the position carries over without conversion.
    effect->setPosition(view.getPosition());
    board->addChild(effect, 2);
    // The removal comes last in the sequence, so the sprite lives exactly as long as the action.
    effect->runAction(engine::Sequence::create({action, engine::RemoveSelf::create()}));
    return effect;
}

engine::FiniteTimeAction* fadeAndGrow(float growth, float rate) {
    // ScaleBy multiplies the scale the sprite already has: with growth 3, a burst started at 0.1
    // ends at 0.3.
    return engine::Spawn::create(
        {engine::FadeOut::create(1),
         engine::EaseOut::create(engine::ScaleBy::create(1, growth), rate)});
}

engine::FiniteTimeAction* fadeAndThicken(float growth, float rate) {
    return engine::Spawn::create(
        {engine::FadeOut::create(1),
         engine::EaseOut::create(engine::ScaleBy::create(1, 1, growth), rate)});
}

engine::FiniteTimeAction* fadeGrowAndTurn(float growth, float rate, float turn) {
    return engine::Spawn::create({engine::FadeOut::create(1),
                                  engine::EaseOut::create(engine::ScaleBy::create(1, growth), rate),
                                  engine::RotateBy::create(1, turn)});
}

void growIn(engine::Node& view) {
    view.stopActionByTag(growInTag);
    view.setScale(0);
    // ScaleTo aims at the absolute scale 1, so a grow-in that cuts another short still ends at
    // full size.
    engine::Action* grow = engine::EaseElasticOut::create(engine::ScaleTo::create(0.8f, 1));
    grow->setTag(growInTag);
    view.runAction(grow);
}

void spin(engine::Node& picture) {
    picture.stopActionByTag(spinTag);
    // 720 degrees from 0 is two whole turns; without this reset, a spin interrupted halfway would
    // leave the next one ending crooked.
    picture.setRotation(0);
    engine::Action* turn = engine::EaseOut::create(engine::RotateBy::create(2, 720), 10);
    turn->setTag(spinTag);
    picture.runAction(turn);
}

void playBurstNote(MusicSoundManager::Instrument instrument) {
    MusicSoundManager::getSingletonPtr()->play(instrument, false);
}

void replaceLifePicture(engine::Node& view, engine::Sprite*& picture, const std::string& frame,
                        engine::Color3B color) {
    bool spinning = false;
    if (picture != nullptr) {
        // Looked up before the removal, because the picture may no longer exist after it.
        spinning = picture->getActionByTag(spinTag) != nullptr;
        picture->removeFromParent();
        // The caller's own pointer is cleared through the reference, so with an empty frame name
        // it stays null and the views' null checks before spin hold.
        picture = nullptr;
    }
    if (!frame.empty()) {
        picture = engine::Sprite::create(frame);
        picture->setScale(0.1f);
        picture->setColor(color);
        view.addChild(picture, 0);
        if (spinning) {
            spin(*picture);
        }
    }
    growIn(view);
}

std::string lifePictureName(const std::string& stem, int life) {
    static constexpr const char* suffixes[] = {"_04.png", "_03.png", "_02.png", "_01.png"};
    // Life 1 uses index 0 and life 4 index 3, so "star" with life 3 takes suffixes[2] and gives
    // "star_02.png".
    if (stem.empty() || life < 1 || life > 4) {
        return {};
    }
    return stem + suffixes[life - 1];
}
