/*
 * Animates node properties in two stages: startWithTarget records the value the node has at that
 * moment, and update then sets the property for a progress t, where 0 is the start and 1 the end.
 * Most results are computed from the recorded start rather than added up frame by frame, so
 * rounding does not build up and skipped frames do no harm. The start must therefore be recorded
 * before the first update.
 */
#include "engine/core/IntervalActions.h"

#include "engine/core/Node.h"
#include "engine/core/ProgressTarget.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A t outside 0 to 1 carries on along the same line: from 10 to 20 at 1.1 gives 21.
float between(float from, float to, float t) {
    return from + (to - from) * t;
}

// Overshooting eases may carry a byte past its range.
std::uint8_t byteBetween(std::uint8_t from, std::uint8_t to, float t) {
    // Clamping comes before the narrowing cast, which would wrap: from 200 to 255 at 1.2 gives
    // 266, which becomes 255 here but would wrap to 10.
    return static_cast<std::uint8_t>(std::clamp(std::lround(between(from, to, t)), 0L, 255L));
}

} // namespace

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return autoreleased(new MoveTo(duration, position));
}

void MoveTo::startWithTarget(Node* node) {
    FiniteTimeAction::startWithTarget(node);
    start = node->getPosition();
}

void MoveTo::update(float t) {
    if (target != nullptr) {
        // Sets the position outright, so a move made by other code since the last update is lost.
        target->setPosition(start + (end - start) * t);
    }
}

MoveBy* MoveBy::create(float duration, Vec2 offset) {
    return autoreleased(new MoveBy(duration, offset));
}

void MoveBy::startWithTarget(Node* node) {
    FiniteTimeAction::startWithTarget(node);
    start = previous = node->getPosition();
}

void MoveBy::update(float t) {
    if (target == nullptr) {
        return;
    }
    // Whatever moved the node since the last update is added to the start. With an offset of 100
    // from 0, the node is at 50 when t is 0.5; if the game then pushes it to 57, the start becomes
    // 7, and at 0.6 the node is at 67.
    start += target->getPosition() - previous;
    previous = start + offset * t;
    target->setPosition(previous);
}

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* node) {
    FiniteTimeAction::startWithTarget(node);
    startX = node->getScaleX();
    startY = node->getScaleY();
}

void ScaleTo::update(float t) {
    if (target != nullptr) {
        target->setScale(between(startX, endX, t), between(startY, endY, t));
    }
}

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return autoreleased(new ScaleBy(duration, factorX, factorY));
}

void ScaleBy::startWithTarget(Node* node) {
    ScaleTo::startWithTarget(node);
    // The end values depend on the node's scale, so they are worked out at each start. A factor of
    // 3 takes a scale of 2 to 6, and a second run takes it on to 18.
    endX = startX * factorX;
    endY = startY * factorY;
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return autoreleased(new RotateBy(duration, degrees));
}

void RotateBy::startWithTarget(Node* node) {
    FiniteTimeAction::startWithTarget(node);
    start = node->getRotation();
}

void RotateBy::update(float t) {
    if (target != nullptr) {
        target->setRotation(start + turn * t);
    }
}

RotateTo* RotateTo::create(float duration, float degrees) {
    return autoreleased(new RotateTo(duration, degrees));
}

void RotateTo::startWithTarget(Node* node) {
    RotateBy::startWithTarget(node);
    // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes 20,
    // so the rotation ends at 370, the same direction as 10 but not the same number.
    turn = std::remainder(end - start, 360.0f);
}

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return autoreleased(new FadeTo(duration, opacity));
}

void FadeTo::startWithTarget(Node* node) {
    FiniteTimeAction::startWithTarget(node);
    start = node->getOpacity();
}

void FadeTo::update(float t) {
    if (target != nullptr) {
        // The start and end bytes are kept unchanged, so each update rounds only once.
        target->setOpacity(byteBetween(start, end, t));
    }
}

FadeIn* FadeIn::create(float duration) {
    return autoreleased(new FadeIn(duration));
}

FadeOut* FadeOut::create(float duration) {
    return autoreleased(new FadeOut(duration));
}

TintTo* TintTo::create(float duration, Color3B color) {
    return autoreleased(new TintTo(duration, color));
}

void TintTo::startWithTarget(Node* node) {
    FiniteTimeAction::startWithTarget(node);
    start = node->getColor();
}

void TintTo::update(float t) {
    if (target != nullptr) {
        // Each channel is blended and clamped on its own.
        target->setColor({byteBetween(start.r, end.r, t), byteBetween(start.g, end.g, t),
                          byteBetween(start.b, end.b, t)});
    }
}

DelayTime* DelayTime::create(float duration) {
    return autoreleased(new DelayTime(duration));
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return autoreleased(new ProgressFromTo(duration, fromPercentage, toPercentage));
}

void ProgressFromTo::update(float t) {
    // The cast gives null for a missing target as well as for a node of another kind, so one test
    // covers both.
    if (auto* display = dynamic_cast<ProgressTarget*>(target)) {
        display->setPercentage(between(from, to, t));
    }
}

ProgressTo* ProgressTo::create(float duration, float toPercentage) {
    return autoreleased(new ProgressTo(duration, toPercentage));
}

void ProgressTo::startWithTarget(Node* node) {
    ProgressFromTo::startWithTarget(node);
    if (auto* display = dynamic_cast<ProgressTarget*>(node)) {
        // Replaces the 0 the constructor put there. On other nodes the 0 stays, but update ignores
        // it.
        from = display->getPercentage();
    }
}

} // namespace engine
