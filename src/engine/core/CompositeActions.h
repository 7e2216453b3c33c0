#pragma once

#include "engine/core/Action.h"

#include <vector>

namespace engine {

// Actions made of actions; they hold a reference to each part. Each part starts from the
// node's state at the moment it begins. Under an overshooting ease, a composite's progress is
// held within [0, 1].

// One after the other; time left over when one ends goes to the next, so a sequence lasts
// exactly the sum of its parts.
class Sequence : public FiniteTimeAction {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Sequence(const std::vector<FiniteTimeAction*>& actions, float duration);

    std::vector<FiniteTimeAction*> actions;
    std::vector<double> starts;
    std::size_t current = 0;
    bool currentStarted = false;
};

// All at once ("together"); lasts as long as the longest part.
class Spawn : public FiniteTimeAction {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Spawn(const std::vector<FiniteTimeAction*>& actions, float duration);

    std::vector<FiniteTimeAction*> actions;
    std::vector<bool> finished;
};

// The action `times` times in a row, each time started afresh.
class Repeat : public FiniteTimeAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Repeat(FiniteTimeAction* action, unsigned times);

    FiniteTimeAction* action;
    unsigned times;
    unsigned completed = 0;
};

// The action again and again until stopped; an action that takes no time runs once a frame.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    ~RepeatForever() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    explicit RepeatForever(FiniteTimeAction* action);

    FiniteTimeAction* action;
};

} // namespace engine
