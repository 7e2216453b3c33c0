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
    // A curve of progress and one setting of its shape (a rate, a period).
    using Curve = float (*)(float t, float setting);

    ActionEase(FiniteTimeAction* action, Curve curve, float setting);

private:
    FiniteTimeAction* action;
    Curve curve;
    float setting;
};

class EaseIn : public ActionEase {
public:
    static EaseIn* create(FiniteTimeAction* action, float rate);

private:
    using ActionEase::ActionEase;
};

class EaseOut : public ActionEase {
public:
    static EaseOut* create(FiniteTimeAction* action, float rate);

private:
    using ActionEase::ActionEase;
};

class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(FiniteTimeAction* action, float rate);

private:
    using ActionEase::ActionEase;
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(FiniteTimeAction* action);

private:
    using ActionEase::ActionEase;
};

class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(FiniteTimeAction* action, float period = 0.3f);

private:
    using ActionEase::ActionEase;
};

} // namespace engine
