#pragma once

#include "engine/core/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <cstdint>

namespace engine {

// Actions that change one property of their node from its value when they start. "To"
// actions end at the given value; "by" actions change it by the given amount.

class MoveTo : public FiniteTimeAction {
public:
    static MoveTo* create(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveTo(float duration, Vec2 end) : FiniteTimeAction(duration), end(end) {}

private:
    Vec2 start;
    Vec2 end;
};

// Moves by an offset; moves made meanwhile by others (another move-by, the game) add up.
class MoveBy : public FiniteTimeAction {
public:
    static MoveBy* create(float duration, Vec2 offset);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy(float duration, Vec2 offset) : FiniteTimeAction(duration), offset(offset) {}

private:
    Vec2 offset;
    Vec2 start;
    Vec2 previous;
};

class ScaleTo : public FiniteTimeAction {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo(float duration, float x, float y) : FiniteTimeAction(duration), endX(x), endY(y) {}
    float startX = 1;
    float startY = 1;
    float endX;
    float endY;
};

// Multiplies the scale: ends at the starting scale times the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;

private:
    ScaleBy(float duration, float x, float y) : ScaleTo(duration, x, y), factorX(x), factorY(y) {}
    float factorX;
    float factorY;
};

// Turns by an angle (degrees, clockwise).
class RotateBy : public FiniteTimeAction {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateBy(float duration, float turn) : FiniteTimeAction(duration), turn(turn) {}
    float turn;
    float start = 0;
};

// Turns to an angle the short way round: from 350 to 10 it turns by 20.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;

private:
    RotateTo(float duration, float end) : RotateBy(duration, 0), end(end) {}
    float end;
};

class FadeTo : public FiniteTimeAction {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float duration, std::uint8_t end) : FiniteTimeAction(duration), end(end) {}

private:
    std::uint8_t end;
    std::uint8_t start = 255;
};

// To full opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

// To transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

class TintTo : public FiniteTimeAction {
public:
    static TintTo* create(float duration, Color3B color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    TintTo(float duration, Color3B end) : FiniteTimeAction(duration), end(end) {}
    Color3B end;
    Color3B start;
};

// Waits; useful in sequences.
class DelayTime : public FiniteTimeAction {
public:
    static DelayTime* create(float duration);
    void update(float) override {}

private:
    explicit DelayTime(float duration) : FiniteTimeAction(duration) {}
};

// Runs a progress display (a ProgressTarget node) from one percentage to another; nothing on
// other nodes.
class ProgressFromTo : public FiniteTimeAction {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    void update(float t) override;

protected:
    ProgressFromTo(float duration, float from, float to)
        : FiniteTimeAction(duration), from(from), to(to) {}
    float from;
    float to;
};

// From the display's percentage when the action starts.
class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float duration, float toPercentage);
    void startWithTarget(Node* target) override;

private:
    ProgressTo(float duration, float to) : ProgressFromTo(duration, 0, to) {}
};

} // namespace engine
