/*
 * Filters the touches of one listener by area and hands them to the subclass hooks, which decide
 * on the gesture. The listener calls the underscore methods; these test the touch with
 * isTouchInNode, keep the debug drawing current and then call the hook. The touches map joins the
 * two sides: the code here only reads it, and a subclass fills and empties it. An id in the map
 * keeps its touch coming after it has left the area.
 */
#include "input/GestureRecognizer.h"

#include "engine/core/Director.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/media/nodes/DrawNode.h"

namespace {
const std::string timeoutKey = "GestureRecognizerTimeoutKey";
} // namespace

const std::array<engine::Color4F, 10> GestureRecognizer::touchColors = {{
    {1, 1, 1, 1},
    {1, 1, 0, 1},
    {0, 1, 0, 1},
    {0, 0, 1, 1},
    {1, 0, 0, 1},
    {1, 0, 1, 1},
    {0, 0, 0, 1},
    {1, 0.5f, 0, 1},
    {0.65f, 0.65f, 0.65f, 1},
    {0.5f, 0.3f, 0.7f, 1},
}};

// The point is first brought into the node's own space, so the rectangle starts at 0, 0 and the
// node's position and scale are already accounted for.
bool nodeContainsThePoint(const engine::Node& node, engine::Vec2 point) {
    const engine::Vec2 local = node.convertToNodeSpace(point);
    const engine::Size& size = node.getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(local);
}

GestureRecognizer::GestureRecognizer(std::uint32_t numberOfTouchesRequired)
    : numberOfTouchesRequired(numberOfTouchesRequired) {}

bool GestureRecognizer::init() {
    if (!Node::init()) {
        return false;
    }
    // The base version is named because the override would turn fillParentEnabled off. The visible
    // size serves until update finds a parent of another size.
    Node::setContentSize(engine::Director::getInstance().getVisibleSize());
    touchListener = engine::TouchListener::create();
    touchListener->onTouchBegan = [this](const engine::Touch& touch) {
        return _onTouchBegan(touch);
    };
    touchListener->onTouchMoved = [this](const engine::Touch& touch) { _onTouchMoved(touch); };
    touchListener->onTouchEnded = [this](const engine::Touch& touch) { _onTouchEnded(touch); };
    touchListener->onTouchCancelled = [this](const engine::Touch& touch) {
        _onTouchCancelled(touch);
    };
    addEventListener(touchListener.get());
    scheduleUpdate();
    return true;
}

GestureRecognizer::~GestureRecognizer() {
    // The listener's callbacks hold a bare this, so it must leave the dispatcher before the object
    // is gone.
    engine::Director::getInstance().getEventDispatcher().removeListener(touchListener.get());
}

bool GestureRecognizer::_onTouchBegan(const engine::Touch& touch) {
    if (!isTouchInNode(touch)) {
        return false;
    }
    drawDebugTouch(touch);
    return onTouchBegan(touch);
}

void GestureRecognizer::_onTouchMoved(const engine::Touch& touch) {
    if (!isTouchInNode(touch)) {
        return;
    }
    drawDebugTouch(touch);
    onTouchMoved(touch);
}

void GestureRecognizer::_onTouchCancelled(const engine::Touch& touch) {
    if (!isTouchInNode(touch)) {
        return;
    }
    if (debugNode != nullptr) {
        resetDebugNode();
    }
    onTouchCancelled(touch);
}

void GestureRecognizer::_onTouchEnded(const engine::Touch& touch) {
    if (!isTouchInNode(touch)) {
        return;
    }
    if (debugNode != nullptr) {
        resetDebugNode();
    }
    onTouchEnded(touch);
}

void GestureRecognizer::setSwallowTouches(bool on) {
    touchListener->setSwallowTouches(on);
}

void GestureRecognizer::setContentSize(const engine::Size& size) {
    fillParentEnabled = false;
    Node::setContentSize(size);
}

void GestureRecognizer::update(float dt) {
    Node::update(dt);
    const engine::Node* parent = getParent();
    // The sizes are compared first because resetDebugNode also wipes the touch points drawn so
    // far; that should happen only on a real change.
    if (fillParentEnabled && parent != nullptr && parent->getContentSize() != getContentSize()) {
        Node::setContentSize(parent->getContentSize());
        resetDebugNode();
    }
}

bool GestureRecognizer::isTouchInNode(const engine::Touch& touch) const {
    return nodeContainsThePoint(*this, touch.getLocation()) ||
           touches.find(touch.getId()) != touches.end();
}

engine::Vec2 GestureRecognizer::mean(const std::unordered_map<int, engine::Vec2>& points) {
    if (points.empty()) {
        // Without points the division below would be by zero. With (0, 0) and (10, 20) the sum is
        // (10, 20) and the mean (5, 10).
        return {};
    }
    engine::Vec2 sum;
    for (const auto& [id, point] : points) {
        sum += point;
    }
    return sum / static_cast<float>(points.size());
}

void GestureRecognizer::scheduleTimeout(std::function<void(float)> function) {
    // One key serves every time-out of this node, so the pending one goes before the next is set.
    // The delay is read here: changing maximumDuration later does not move a time-out already
    // scheduled.
    unschedule(timeoutKey);
    scheduleOnce(std::move(function), maximumDuration, timeoutKey);
}

void GestureRecognizer::cancelTimeout() {
    unschedule(timeoutKey);
}

void GestureRecognizer::setDebugMode(bool on, unsigned flags) {
    if (on) {
        debugFlags = flags;
        // If debug mode is already on, only the flags change: touch points obey them at once, the
        // area at the next resetDebugNode.
        if (debugNode == nullptr) {
            debugNode = engine::DrawNode::create();
            addChild(debugNode);
            addDebugArea();
        }
        return;
    }
    debugFlags = 0;
    if (debugNode != nullptr) {
        debugNode->removeFromParent();
        // The drawing methods and isDebugModeEnabled test this pointer, so it must be cleared
        // along with the removal.
        debugNode = nullptr;
    }
}

void GestureRecognizer::addDebugArea() {
    if (debugNode == nullptr || (debugFlags & debugArea) == 0) {
        return;
    }
    const engine::Size size = getBoundingBox().size;
    const engine::Vec2 corner(size.width, size.height);
    debugNode->drawRect({}, corner, {1, 0, 0, 0.5f}, 4);
    debugNode->drawSolidRect({}, corner, {1, 0, 0, 0.2f});
    debugNode->drawDot(corner / 2, 3, {1, 0, 0, 0.5f});
}

void GestureRecognizer::resetDebugNode() {
    if (debugNode == nullptr) {
        return;
    }
    debugNode->clear();
    addDebugArea();
}

// Id 12 takes colour 12 % 10 = 2. The cast to unsigned comes before the remainder so that a
// negative id still gives an index inside the palette.
void GestureRecognizer::drawDebugTouch(const engine::Touch& touch) {
    if (debugNode == nullptr || (debugFlags & debugTouches) == 0) {
        return;
    }
    // Ids past the palette take its colours again.
    const auto colour =
        static_cast<std::size_t>(static_cast<unsigned>(touch.getId()) % touchColors.size());
    // The debug node is a child of the recognizer, so the point is given in the recognizer's
    // space.
    debugNode->drawPoint(convertToNodeSpace(touch.getLocation()), 4, touchColors[colour]);
}
