/*
 * Implements the scene tree: linking, coordinates, drawing and life cycle. A parent retains its
 * children, while a child holds only a plain pointer back. The child list is kept sorted by z
 * order, which insertion and drawing both rely on. Entering and scene activation spread down the
 * tree through hooks that may change it on the way, so those walks use retained copies. Actions,
 * schedules and listeners are held by the director's managers under the node's address, and the
 * node forwards to them.
 */
#include "engine/core/Node.h"

#include "engine/core/Action.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Treats 255 as one, so 255 leaves the other value unchanged. The division rounds down: 128 times
// 128 gives 64.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a * b / 255);
}

// Quarter turns come out exact, so that pictures turned by 90 degrees line up to the unit.
void sineAndCosine(float degrees, float& sine, float& cosine) {
    const float quarters = degrees / 90.0f;
    if (quarters == std::floor(quarters)) {
        static constexpr float sines[] = {0, 1, 0, -1};
        // Brings the quarter into 0 to 3, also for negative angles: -90 degrees is quarter -1,
        // which becomes 3, with sine -1 and cosine 0.
        const auto quarter = static_cast<int>(std::fmod(quarters, 4.0f) + 4) % 4;
        sine = sines[quarter];
        // The cosine is the sine one quarter turn further on.
        cosine = sines[(quarter + 1) % 4];
        return;
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    sine = std::sin(radians);
    cosine = std::cos(radians);
}

// The children, each retained, for walks during which hooks may change the tree.
std::vector<RefPtr<Node>> retainedCopy(const std::vector<Node*>& children) {
    return {children.begin(), children.end()};
}

} // namespace

Node* Node::create() {
    return engine::create<Node>();
}

Node::Node() = default;

Node::~Node() {
    Director& director = Director::getInstance();
    // The managers know the node by its address, and scheduled updates capture it, so they must
    // forget it before its memory goes.
    director.getScheduler().unscheduleAllForTarget(this);
    director.getActionManager().removeAllActionsFromTarget(this);
    director.getEventDispatcher().removeListenersForOwner(this);
    std::vector<Node*> orphans;
    // Emptying the list first means that code run by a child's release finds no half-released
    // children here.
    orphans.swap(children);
    for (Node* child : orphans) {
        // A child that someone else retains lives on and must not point to a destroyed parent.
        child->parent = nullptr;
        child->release();
    }
}

// The anchor is a fraction of the size: (0.5, 0.5) on 100 by 40 gives (50, 20).
Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint.x * contentSize.width, anchorPoint.y * contentSize.height};
}

void Node::setContentSize(const Size& size) {
    contentSize = size;
}

void Node::setScale(float scale) {
    scaleX = scaleY = scale;
}

void Node::setScale(float x, float y) {
    scaleX = x;
    scaleY = y;
}

Transform Node::getNodeToParentTransform() const {
    float sine = 0;
    float cosine = 1;
    sineAndCosine(rotation, sine, cosine);
    // Clockwise for positive angles, with y up.
    Transform t{cosine * scaleX, -sine * scaleX, sine * scaleY, cosine * scaleY, 0, 0};
    // The position says where the anchor lands in the parent, so the turned and scaled anchor is
    // subtracted. With position (200, 100), scale 2, no rotation and anchor (50, 20), the anchor
    // moves to (100, 40) and the node's corner lands at (100, 60).
    const Vec2 anchor = getAnchorPointInPoints();
    const Vec2 anchorMoved = t.applyToVector(anchor);
    t.tx = position.x - anchorMoved.x;
    t.ty = position.y - anchorMoved.y;
    return t;
}

// Nothing is cached: each call walks up to the root. To convert many points, fetch the transform
// once.
Transform Node::getNodeToWorldTransform() const {
    Transform t = getNodeToParentTransform();
    for (const Node* p = parent; p != nullptr; p = p->parent) {
        // The parent goes on the left, so the node's own transform is applied first and the root's
        // last.
        t = p->getNodeToParentTransform() * t;
    }
    return t;
}

Transform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

// The box is in the parent's coordinates and covers only the node's own content size, not its
// children.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(Vec2(), contentSize));
}

Color3B Node::getDisplayedColor() const {
    // The parent's flag decides, not the node's own: it says whether a node passes its colour
    // down. The climb stops at the first ancestor that does not. visit applies the same rule on
    // the way down, so the two must change together.
    if (parent == nullptr || !parent->cascadeColor) {
        return color;
    }
    const Color3B above = parent->getDisplayedColor();
    return {multiply(color.r, above.r), multiply(color.g, above.g), multiply(color.b, above.b)};
}

std::uint8_t Node::getDisplayedOpacity() const {
    if (parent == nullptr || !parent->cascadeOpacity) {
        return opacity;
    }
    return multiply(opacity, parent->getDisplayedOpacity());
}

void Node::addChild(Node* child) {
    // A node that already has a parent is left where it is; it must be removed there before it can
    // be added here.
    if (child == nullptr || child->parent != nullptr || child == this) {
        return;
    }
    child->retain();
    child->parent = this;
    // The child is linked and in the list before its hooks run, so they see the finished tree.
    insertChild(child);
    if (running) {
        child->onEnter();
    }
    // onEnter may have taken the child out again, so its parent is checked once more.
    if (sceneActive && child->parent == this) {
        child->onSceneActivated();
    }
}

void Node::addChild(Node* child, int zOrder) {
    // The order is set before insertion, which uses it to find the place. A child of another
    // parent is not touched, since a changed order would leave that parent's list unsorted.
    if (child != nullptr && child->parent == nullptr) {
        child->localZOrder = zOrder;
    }
    addChild(child);
}

void Node::addChild(Node* child, int zOrder, int childTag) {
    if (child != nullptr && child->parent == nullptr) {
        child->tag = childTag;
    }
    addChild(child, zOrder);
}

void Node::addChild(Node* child, int zOrder, const std::string& childName) {
    if (child != nullptr && child->parent == nullptr) {
        child->name = childName;
    }
    addChild(child, zOrder);
}

void Node::insertChild(Node* child) {
    // Finds the place after all children of equal order, so later additions are drawn on top.
    // Adding order 0 to -1, 0, 2 puts it just before the 2.
    const auto place =
        std::upper_bound(children.begin(), children.end(), child->localZOrder,
                         [](int zOrder, const Node* other) { return zOrder < other->localZOrder; });
    children.insert(place, child);
}

void Node::removeChild(Node* child, bool cleanupChild) {
    // Null or a node that is not a child here is not found and changes nothing, so removal by tag
    // or name needs no check for a failed search.
    const auto it = std::find(children.begin(), children.end(), child);
    if (it != children.end()) {
        detachChild(static_cast<std::size_t>(it - children.begin()), cleanupChild);
    }
}

void Node::detachChild(std::size_t index, bool cleanupChild) {
    // Out of the list first: the hooks below may change the children again.
    Node* child = children[index];
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(index));
    // Undoes addChild in reverse: the scene state ends before the node exits. The parent link
    // stays until the hooks are done, so they can still use it.
    if (child->sceneActive) {
        child->onSceneDeactivated();
    }
    if (child->running) {
        child->onExit();
    }
    // Without cleanup, the child's actions and schedules are kept; onExit has paused them, and
    // they resume if it enters again.
    if (cleanupChild) {
        child->cleanup();
    }
    child->parent = nullptr;
    // Comes last because it may destroy the child.
    child->release();
}

void Node::removeChildByTag(int childTag, bool cleanupChild) {
    removeChild(getChildByTag(childTag), cleanupChild);
}

void Node::removeChildByName(const std::string& childName, bool cleanupChild) {
    removeChild(getChildByName(childName), cleanupChild);
}

void Node::removeAllChildren(bool cleanupChildren) {
    // The list is looked at afresh each time round, since hooks may add or remove children. Taking
    // the last one means no others have to shift.
    while (!children.empty()) {
        detachChild(children.size() - 1, cleanupChildren);
    }
}

// The parent may hold the last reference, so the node may be destroyed by this call unless the
// caller retains it.
void Node::removeFromParent(bool cleanupSelf) {
    if (parent != nullptr) {
        parent->removeChild(this, cleanupSelf);
    }
}

Node* Node::getChildByTag(int childTag) const {
    // With duplicate tags, the first in drawing order is returned.
    const auto it = std::find_if(children.begin(), children.end(),
                                 [childTag](const Node* c) { return c->tag == childTag; });
    return it == children.end() ? nullptr : *it;
}

Node* Node::getChildByName(const std::string& childName) const {
    const auto it = std::find_if(children.begin(), children.end(),
                                 [&childName](const Node* c) { return c->name == childName; });
    return it == children.end() ? nullptr : *it;
}

void Node::setLocalZOrder(int zOrder) {
    if (parent == nullptr) {
        localZOrder = zOrder;
        return;
    }
    auto& siblings = parent->children;
    // Taken out and put back rather than changed in place, so the list stays sorted. No hooks run
    // and the retain count stays the same. Setting the same order again still moves the node in
    // front of its equals.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    localZOrder = zOrder;
    parent->insertChild(this);
}

void Node::onEnter() {
    // Set before the walk, so a child added by a hook enters at once through addChild. The tests
    // in the loop then skip children that have already entered or have been removed meanwhile.
    running = true;
    resume();
    for (const auto& child : retainedCopy(children)) {
        if (child->parent == this && !child->running) {
            child->onEnter();
        }
    }
}

void Node::onExit() {
    // Children exit before their parent, the reverse of onEnter, so the parent is still running
    // during their hooks.
    for (const auto& child : retainedCopy(children)) {
        if (child->parent == this && child->running) {
            child->onExit();
        }
    }
    pause();
    running = false;
}

void Node::onSceneActivated() {
    sceneActive = true;
    for (const auto& child : retainedCopy(children)) {
        if (child->parent == this && !child->sceneActive) {
            child->onSceneActivated();
        }
    }
}

void Node::onSceneDeactivated() {
    // Cleared before the walk, so a child added by a hook is not activated in a scene that is
    // ending.
    sceneActive = false;
    for (const auto& child : retainedCopy(children)) {
        if (child->parent == this && child->sceneActive) {
            child->onSceneDeactivated();
        }
    }
}

// Clears the actions and schedules of the whole subtree. Event listeners are not touched here; the
// destructor removes them.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (const auto& child : retainedCopy(children)) {
        child->cleanup();
    }
}

// Affects this node only, not its children. Entering the tree calls resume, so a pause made before
// then does not last.
void Node::pause() {
    paused = true;
    Director& director = Director::getInstance();
    director.getScheduler().pauseTarget(this);
    director.getActionManager().pauseTarget(this);
}

void Node::resume() {
    paused = false;
    Director& director = Director::getInstance();
    director.getScheduler().resumeTarget(this);
    director.getActionManager().resumeTarget(this);
}

void Node::visit(Renderer& renderer, const Transform& parentWorld, const Color4B& inherited) {
    // Hiding a node hides its subtree too, but only from drawing: actions and schedules are not
    // paused here.
    if (!visible) {
        return;
    }
    // The parent's transform is handed down, so each node's own is computed once per frame walk
    // instead of climbing to the root.
    const Transform world = parentWorld * getNodeToParentTransform();
    const Color4B displayed(multiply(color.r, inherited.r), multiply(color.g, inherited.g),
                            multiply(color.b, inherited.b), multiply(opacity, inherited.a));
    // White and 255 leave the children's values unchanged when multiplied, so they stand for
    // passing nothing on.
    const Color4B passedOn(cascadeColor ? displayed.rgb() : Color3B::white(),
                           cascadeOpacity ? displayed.a : std::uint8_t{255});
    auto child = children.begin();
    // Children of negative order are drawn first and so lie behind the node; the sorted list lets
    // the second loop carry on where this one stops. The list is not copied here, so draw must not
    // add, remove or reorder children.
    for (; child != children.end() && (*child)->localZOrder < 0; ++child) {
        (*child)->visit(renderer, world, passedOn);
    }
    draw(renderer, world, displayed);
    for (; child != children.end(); ++child) {
        (*child)->visit(renderer, world, passedOn);
    }
}

void Node::draw(Renderer&, const Transform&, const Color4B&) {}

Action* Node::runAction(Action* action) {
    // On a node that is outside a running tree or paused, the action is added paused and waits for
    // resume, which onEnter calls.
    Director::getInstance().getActionManager().addAction(action, this, !running || paused);
    return action;
}

void Node::stopAction(Action* action) {
    // An action running on another node is left alone.
    if (action != nullptr && action->getTarget() == this) {
        Director::getInstance().getActionManager().removeAction(action);
    }
}

void Node::stopActionByTag(int actionTag) {
    Director::getInstance().getActionManager().removeActionByTag(actionTag, this);
}

void Node::stopAllActions() {
    Director::getInstance().getActionManager().removeAllActionsFromTarget(this);
}

Action* Node::getActionByTag(int actionTag) const {
    return Director::getInstance().getActionManager().getActionByTag(actionTag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance().getActionManager().getNumberOfRunningActionsInTarget(this);
}

void Node::update(float) {}

void Node::scheduleUpdate(int priority) {
    // The callback captures the bare node pointer; the destructor's unscheduling keeps it from
    // being called on a destroyed node. Like actions, it starts paused when the node is not
    // running.
    Director::getInstance().getScheduler().scheduleUpdate(
        this, priority, [this](float dt) { update(dt); }, !running || paused);
}

void Node::unscheduleUpdate() {
    Director::getInstance().getScheduler().unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat,
                    float delay, const std::string& key) {
    Director::getInstance().getScheduler().schedule(this, key, std::move(callback), interval,
                                                    repeat, delay, !running || paused);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::repeatForever, 0, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    Director::getInstance().getScheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance().getScheduler().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
    Director::getInstance().getScheduler().unscheduleAllForTarget(this);
}

void Node::addEventListener(EventListener* listener) {
    // The node is registered as the listener's owner, which is how the destructor finds the
    // listeners to remove.
    Director::getInstance().getEventDispatcher().addListener(listener, this);
}

void Node::removeAllEventListeners() {
    Director::getInstance().getEventDispatcher().removeListenersForOwner(this);
}

} // namespace engine
