#include "engine/core/EaseActions.h"

#include "engine/core/Easing.h"

namespace engine {

ActionEase::ActionEase(FiniteTimeAction* inner)
    : FiniteTimeAction(inner->getDuration()), action(inner) {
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
    action->update(ease(t));
}

EaseIn* EaseIn::create(FiniteTimeAction* action, float rate) {
    return autoreleased(new EaseIn(action, rate));
}

float EaseIn::ease(float t) const {
    return easing::in(t, rate);
}

EaseOut* EaseOut::create(FiniteTimeAction* action, float rate) {
    return autoreleased(new EaseOut(action, rate));
}

float EaseOut::ease(float t) const {
    return easing::out(t, rate);
}

EaseInOut* EaseInOut::create(FiniteTimeAction* action, float rate) {
    return autoreleased(new EaseInOut(action, rate));
}

float EaseInOut::ease(float t) const {
    return easing::inOut(t, rate);
}

EaseBackOut* EaseBackOut::create(FiniteTimeAction* action) {
    return autoreleased(new EaseBackOut(action));
}

float EaseBackOut::ease(float t) const {
    return easing::backOut(t);
}

EaseElasticOut* EaseElasticOut::create(FiniteTimeAction* action, float period) {
    return autoreleased(new EaseElasticOut(action, period));
}

float EaseElasticOut::ease(float t) const {
    return easing::elasticOut(t, period);
}

} // namespace engine
