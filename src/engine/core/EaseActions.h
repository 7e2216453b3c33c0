#pragma once

#include "engine/core/Action.h"

namespace engine {

// Runs another action along an easing curve (see Easing.h); holds a reference to it.
class ActionEase : public FiniteTimeAction {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    explicit ActionEase(FiniteTimeAction* action);
    virtual float ease(float t) const = 0;

private:
    FiniteTimeAction* action;
};

class EaseIn : public ActionEase {
public:
    static EaseIn* create(FiniteTimeAction* action, float rate);

private:
    EaseIn(FiniteTimeAction* action, float rate) : ActionEase(action), rate(rate) {}
    float ease(float t) const override;
    float rate;
};

class EaseOut : public ActionEase {
public:
    static EaseOut* create(FiniteTimeAction* action, float rate);

private:
    EaseOut(FiniteTimeAction* action, float rate) : ActionEase(action), rate(rate) {}
    float ease(float t) const override;
    float rate;
};

class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(FiniteTimeAction* action, float rate);

private:
    EaseInOut(FiniteTimeAction* action, float rate) : ActionEase(action), rate(rate) {}
    float ease(float t) const override;
    float rate;
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(FiniteTimeAction* action);

private:
    explicit EaseBackOut(FiniteTimeAction* action) : ActionEase(action) {}
    float ease(float t) const override;
};

class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(FiniteTimeAction* action, float period = 0.3f);

private:
    EaseElasticOut(FiniteTimeAction* action, float period) : ActionEase(action), period(period) {}
    float ease(float t) const override;
    float period;
};

} // namespace engine
