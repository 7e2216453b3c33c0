/*
 * Puts a picture on the board view and gives it actions that flash it three times, one second
 * each, then remove it, so the returned pointer should not be kept past that.
 */
#include "scenes/TutorialTapMarker.h"

#include "engine/core/CompositeActions.h"
#include "engine/core/EaseActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/media/nodes/Sprite.h"

engine::Sprite* showTutorialTapMarker(engine::Node& boardView, const Position& position) {
    engine::Sprite* marker = engine::Sprite::create("explosion_01.png");
    marker->setBlendMode(engine::BlendMode::Additive);
    marker->setScale(0);
    marker->setPosition(15.0f * static_cast<float>(position.x),
                        15.0f * static_cast<float>(position.y));
    boardView.addChild(marker, 2);

    engine::FiniteTimeAction* flash = engine::Sequence::create(
        {engine::Spawn::create({engine::ScaleTo::create(0, 0), engine::FadeTo::create(0, 255)}),
         engine::Spawn::create({engine::FadeOut::create(1),
                                engine::EaseOut::create(engine::ScaleTo::create(1, 0.2f), 3)})});
    marker->runAction(
        engine::Sequence::create({engine::Repeat::create(flash, 3), engine::RemoveSelf::create()}));
    return marker;
}
