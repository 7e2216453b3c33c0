#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

// Something a node does over time. Run it with Node::runAction; the action manager steps it
// every frame until it is done. An action runs on one node at a time.
class Action : public Ref {
public:
    // Starts (or starts again) on the target, taking the target's state as the starting point.
    virtual void startWithTarget(Node* target);
    // Called when the action ends or is stopped; it no longer touches the target.
    virtual void stop();
    // Advances the action by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target; }
    int getTag() const { return tag; }
    void setTag(int value) { tag = value; }

protected:
    Node* target = nullptr;

private:
    int tag = -1;
};

// An action of a known duration, driven by its progress t from 0 (start) to 1 (end). Instant
// actions have duration 0 and apply at once. t may leave [0, 1] under an overshooting ease.
//
// An action started at time t0 is at its end state on the first step at or after t0 + duration.
class FiniteTimeAction : public Action {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    virtual void update(float t) = 0;

    float getDuration() const { return duration; }
    double getElapsed() const { return elapsed; }

protected:
    explicit FiniteTimeAction(float duration);

private:
    float duration;
    double elapsed = 0;
};

} // namespace engine
