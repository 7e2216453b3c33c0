/*
 * Builds the backdrop once in init and then leaves its movement to endlessly repeated actions.
 * Drawing goes through the cache, which is handed the ordinary layer visit as the way to paint a
 * picture. The field color holds the tint last asked for, not the one on screen, and changeColor
 * compares against it.
 */
#include "scenes/BackgroundLayer.h"

#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/IntervalActions.h"
#include "engine/media/nodes/Sprite.h"

#include <cstdlib>

namespace {

// Marks the tint action, so that changeColor can stop it by tag without ending other actions.
constexpr int tintTag = 0x6201;

// A fresh non-negative draw of the process-wide random source, reduced.
long randomBelow(long modulus) {
    // The draw is made even when the modulus is zero or less, so an empty screen size uses up as
    // many random numbers as any other.
    const long value = lrand48();
    return modulus > 0 ? value % modulus : 0;
}

} // namespace

BackgroundLayer* BackgroundLayer::create() {
    return engine::create<BackgroundLayer>();
}

bool BackgroundLayer::init() {
    if (!ColorLayer::init(engine::Color4B(255, 255, 255, 255))) {
        return false;
    }
    // Starts the layer in the colour the field already names, so asking for that colour at first
    // changes nothing.
    setColor(color);
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const engine::Vec2 middle(visible.width / 2, visible.height / 2);

    engine::Sprite* vignette = engine::Sprite::create("background.png");
    const engine::Size& picture = vignette->getContentSize();
    // The picture is stretched separately in width and height to cover the screen; a picture
    // without a size would make this divide by zero.
    if (picture.width > 0 && picture.height > 0) {
        vignette->setScale(visible.width / picture.width, visible.height / picture.height);
    }
    vignette->setPosition(middle);
    vignette->setColor(engine::Color3B::black());
    addChild(vignette, 0);

    engine::Sprite* light = engine::Sprite::create("light.png");
    light->setScale(8);
    light->setPosition(middle);
    light->setOpacity(5);
    addChild(light, 1);
    // One full turn takes 120 seconds. The pulse below runs beside it, 20 seconds up to opacity 20
    // and 20 seconds back to 5.
    light->runAction(engine::RepeatForever::create(engine::RotateBy::create(120, 360)));
    light->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeTo::create(20, 20), engine::FadeTo::create(20, 5)})));

    const int width = static_cast<int>(visible.width);
    const int height = static_cast<int>(visible.height);
    // Eight groups of three sizes make the 24 circles.
    for (int group = 0; group < 8; ++group) {
        addCircle("circles_small.png", width, height);
        addCircle("circles_medium.png", width, height);
        addCircle("circles_large.png", width, height);
    }
    return true;
}

// Draws all random values before building the sprite, each in its own statement so their order is
// fixed. A turn takes 40 to 59 seconds, and the opacity swings between a low of 20 to 39 and a
// high of 60 to 109, well inside a byte.
void BackgroundLayer::addCircle(const char* frame, int width, int height) {
    const auto turnTime = static_cast<float>(randomBelow(20) + 40);
    const float turn = (lrand48() & 1) != 0 ? -360.0f : 360.0f;
    const auto dimOpacity = static_cast<std::uint8_t>(randomBelow(20) + 20);
    const auto dimTime = static_cast<float>(randomBelow(10) + 20);
    const auto brightOpacity = static_cast<std::uint8_t>(randomBelow(50) + 60);
    const auto brightTime = static_cast<float>(randomBelow(10) + 20);
    const engine::Vec2 drift(static_cast<float>(randomBelow(width)),
                             static_cast<float>(randomBelow(height)));
    const auto driftTime = static_cast<float>(randomBelow(30) + 90);
    const engine::Vec2 start(static_cast<float>(randomBelow(width)),
                             static_cast<float>(randomBelow(height)));
    // Gives a scale from 1.5 to 1.699.
    const float scale = 1.5f + static_cast<float>(randomBelow(200)) * 0.001f;

    engine::Sprite* circle = engine::Sprite::create(frame);
    circle->setBlendMode(engine::BlendMode::Additive);
    circle->setOpacity(50);
    circle->setPosition(start);
    circle->setScale(scale);
    addChild(circle, 1);
    // Each repetition moves to the same point again, so a circle drifts once and then stays.
    circle->runAction(engine::RepeatForever::create(engine::RotateBy::create(turnTime, turn)));
    circle->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeTo::create(dimTime, dimOpacity),
                                  engine::FadeTo::create(brightTime, brightOpacity)})));
    circle->runAction(engine::RepeatForever::create(engine::MoveTo::create(driftTime, drift)));
}

void BackgroundLayer::visit(engine::Renderer& renderer, const engine::Transform& parentWorld,
                            const engine::Color4B& inherited) {
    // A hidden backdrop returns before the cache is asked, so it costs no drawing.
    if (!isVisible()) {
        return;
    }
    cache.draw(
        renderer, engine::Director::getInstance().getVisibleSize(),
        [&](engine::Renderer& target) { ColorLayer::visit(target, parentWorld, inherited); });
}

void BackgroundLayer::changeColor(const engine::Color3B& target, float duration) {
    if (target == color) {
        return;
    }
    // An unfinished tint is stopped first; otherwise two tints would set the colour against each
    // other.
    stopActionByTag(tintTag);
    engine::Action* tint = engine::TintTo::create(duration, target);
    tint->setTag(tintTag);
    runAction(tint);
    color = target;
}
