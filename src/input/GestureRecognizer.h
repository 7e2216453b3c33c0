#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

namespace engine {
class DrawNode;
class Touch;
class TouchListener;
} // namespace engine

enum class GestureState { Possible = 0, Recognized = 1, Failed = 2 };

// An invisible node that follows the touches starting on it and decides, in a subclass, what
// gesture they make. By default it covers its parent and follows its parent's size. It never
// swallows touches unless told to, so the screen below still hears them.
class GestureRecognizer : public engine::Node {
public:
    // Debug drawing: bit value 1 draws the hit area, bit value 2 the touch points.
    static constexpr unsigned debugArea = 1;
    static constexpr unsigned debugTouches = 2;
    // The colour of a touch point in debug mode, by touch id.
    static const std::array<engine::Color4F, 10> touchColors;

    bool init() override;
    ~GestureRecognizer() override;

    virtual bool onTouchBegan(const engine::Touch& touch) = 0;
    virtual void onTouchMoved(const engine::Touch& touch) = 0;
    virtual void onTouchCancelled(const engine::Touch& touch) = 0;
    virtual void onTouchEnded(const engine::Touch& touch) = 0;

    // What the touch listener calls: they pass on only touches inside the recognizer, or
    // touches it already follows.
    virtual bool _onTouchBegan(const engine::Touch& touch);
    virtual void _onTouchMoved(const engine::Touch& touch);
    virtual void _onTouchCancelled(const engine::Touch& touch);
    virtual void _onTouchEnded(const engine::Touch& touch);

    void setSwallowTouches(bool on);
    void setFillParentEnabled(bool on) { fillParentEnabled = on; }
    bool isFillParentEnabled() const { return fillParentEnabled; }
    // A size of its own: the recognizer stops following its parent.
    void setContentSize(const engine::Size& size) override;
    void update(float dt) override;

    // Inside the area, or already followed (a touch that began inside keeps counting).
    bool isTouchInNode(const engine::Touch& touch) const;
    static engine::Vec2 mean(const std::unordered_map<int, engine::Vec2>& points);
    // Runs the function once after maximumDuration, replacing a time-out still pending.
    void scheduleTimeout(std::function<void(float)> function);
    void cancelTimeout();

    void setDebugMode(bool on, unsigned flags);
    bool isDebugModeEnabled() const { return debugNode != nullptr; }
    void addDebugArea();
    void resetDebugNode();

    GestureState getState() const { return state; }
    // Where the gesture was recognised, in screen coordinates.
    engine::Vec2 getLocation() const { return location; }
    float getMaximumDuration() const { return maximumDuration; }
    std::uint32_t getNumberOfTouchesRequired() const { return numberOfTouchesRequired; }
    engine::DrawNode* getDebugNode() const { return debugNode; }

protected:
    explicit GestureRecognizer(std::uint32_t numberOfTouchesRequired);

    void drawDebugTouch(const engine::Touch& touch);

    std::uint32_t numberOfTouchesRequired;
    bool fillParentEnabled = true;
    engine::RefPtr<engine::TouchListener> touchListener;
    engine::Vec2 location;
    // Where each followed touch began, by touch id.
    std::unordered_map<int, engine::Vec2> touches;
    GestureState state = GestureState::Possible;
    float maximumDuration = 0;
    unsigned debugFlags = 0;
    engine::DrawNode* debugNode = nullptr;
};

// Whether the screen point falls on the node's content rectangle, edges included.
bool nodeContainsThePoint(const engine::Node& node, engine::Vec2 point);
