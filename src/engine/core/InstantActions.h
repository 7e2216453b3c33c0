#pragma once

#include "engine/core/Action.h"

#include <functional>

namespace engine {

// Actions that take no time: they apply once, on their first step.

class ActionInstant : public FiniteTimeAction {
protected:
    ActionInstant() : FiniteTimeAction(0) {}
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
};

// Removes the node from its parent, cleaned up by default (which ends its actions).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;

private:
    explicit RemoveSelf(bool cleanup) : cleanup(cleanup) {}
    bool cleanup;
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    void update(float t) override;

private:
    explicit CallFunc(std::function<void()> function) : function(std::move(function)) {}
    std::function<void()> function;
};

} // namespace engine
