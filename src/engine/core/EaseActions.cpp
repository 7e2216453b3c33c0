/*
 * Wraps a timed action so that its progress follows a curve. The wrapper forwards start and stop
 * to the inner action and reshapes progress on update; the create methods differ only in the curve
 * and setting they pass in.
 */
#include "engine/core/EaseActions.h"

#include "engine/core/Easing.h"

namespace engine {

// inner must not be null, because its duration is read before the body runs.
ActionEase::ActionEase(FiniteTimeAction* inner, Curve curve, float setting)
    : FiniteTimeAction(inner->getDuration()), action(inner), curve(curve), setting(setting) {
    action->retain();
}

ActionEase::~ActionEase() {
    action->release();
}

void ActionEase::startWithTarget(Node* node) {
    FiniteTimeAction::startWithTarget(node);
    action->startWithTarget(node);
}

void ActionEase::stop() {
    action->stop();
    FiniteTimeAction::stop();
}

void ActionEase::update(float t) {
    // The result can exceed 1: backOut(0.5) is about 1.088, so the inner action must cope with
    // progress past its end.
    action->update(curve(t, setting));
}

EaseIn* EaseIn::create(FiniteTimeAction* action, float rate) {
    return autoreleased(new EaseIn(action, easing::in, rate));
}

EaseOut* EaseOut::create(FiniteTimeAction* action, float rate) {
    return autoreleased(new EaseOut(action, easing::out, rate));
}

EaseInOut* EaseInOut::create(FiniteTimeAction* action, float rate) {
    return autoreleased(new EaseInOut(action, easing::inOut, rate));
}

EaseBackOut* EaseBackOut::create(FiniteTimeAction* action) {
    return autoreleased(new EaseBackOut(
        action, [](float t, float) { return easing::backOut(t); }, 0));
}

EaseElasticOut* EaseElasticOut::create(FiniteTimeAction* action, float period) {
    return autoreleased(new EaseElasticOut(action, easing::elasticOut, period));
}

} // namespace engine
