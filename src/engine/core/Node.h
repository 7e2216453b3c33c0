#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class EventListener;
class Renderer;

// An element of the scene graph. Space: x to the right, y up; a node's own space has its
// origin at the bottom-left corner of its content rectangle (0, 0)–(content size). In its
// parent's space, the anchor point (fractions of the content size) sits at the position;
// scale and rotation (degrees, positive turns clockwise) are about the anchor point.
//
// Children are retained and kept in drawing order: by z-order, and in the order they were
// added (or last reordered) at equal z-order. Removing a child releases it and, by default,
// cleans it up: its actions stop and its schedules end.
//
// Lifecycle: onEnter when the node joins a running scene (its schedules, actions and
// listeners resume), onExit when it leaves (they pause); onSceneActivated when the scene it
// belongs to becomes the director's running scene, onSceneDeactivated when it stops being it
// (screens install and remove their key listeners there). Overrides must call the base.
//
// Drawing: visit draws children of negative z-order, then the node's own draw, then the other
// children. A subclass draws itself in draw; one that clips its children (a scrolling list)
// overrides visit to push a clip rectangle on the renderer around Node::visit.
class Node : public Ref {
public:
    static Node* create();
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // Geometry.
    void setPosition(Vec2 value) { position = value; }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return position; }
    void setAnchorPoint(Vec2 anchor) { anchorPoint = anchor; }
    Vec2 getAnchorPoint() const { return anchorPoint; }
    // The anchor point in the node's own units.
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize; }
    void setScale(float scale);
    void setScale(float x, float y);
    void setScaleX(float x) { scaleX = x; }
    void setScaleY(float y) { scaleY = y; }
    // The x scale (the scale, when both are the same).
    float getScale() const { return scaleX; }
    float getScaleX() const { return scaleX; }
    float getScaleY() const { return scaleY; }
    void setRotation(float degrees) { rotation = degrees; }
    float getRotation() const { return rotation; }

    // From the node's space to its parent's.
    Transform getNodeToParentTransform() const;
    // From the node's space to the space of the root of its tree (the screen, in a scene).
    Transform getNodeToWorldTransform() const;
    Transform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // The content rectangle in the parent's space (the bounding box once rotated).
    Rect getBoundingBox() const;

    // Appearance.
    virtual void setVisible(bool on) { visible = on; }
    bool isVisible() const { return visible; }
    virtual void setColor(const Color3B& value) { color = value; }
    const Color3B& getColor() const { return color; }
    virtual void setOpacity(std::uint8_t value) { opacity = value; }
    std::uint8_t getOpacity() const { return opacity; }
    // When on, the node's colour (opacity) multiplies into its children's.
    void setCascadeColorEnabled(bool on) { cascadeColor = on; }
    bool isCascadeColorEnabled() const { return cascadeColor; }
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity; }
    // The colour and opacity the node is drawn with, after what its parents cascade.
    Color3B getDisplayedColor() const;
    std::uint8_t getDisplayedOpacity() const;

    // Identity.
    void setTag(int value) { tag = value; }
    int getTag() const { return tag; }
    void setName(const std::string& value) { name = value; }
    const std::string& getName() const { return name; }

    // The tree.
    virtual void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // In drawing order.
    const std::vector<Node*>& getChildren() const { return children; }
    std::size_t getChildrenCount() const { return children.size(); }
    Node* getParent() const { return parent; }
    void setLocalZOrder(int zOrder);
    int getLocalZOrder() const { return localZOrder; }

    // Lifecycle.
    virtual void onEnter();
    virtual void onExit();
    virtual void onSceneActivated();
    virtual void onSceneDeactivated();
    // Stops the node's actions and ends its schedules, and its children's.
    virtual void cleanup();
    bool isRunning() const { return running; }
    bool isSceneActive() const { return sceneActive; }
    // Holds the node's schedules, actions and listeners (not its children's).
    void pause();
    void resume();
    bool isPaused() const { return paused; }

    // Drawing.
    virtual void visit(Renderer& renderer, const Transform& parentWorld, const Color4B& inherited);
    virtual void draw(Renderer& renderer, const Transform& world, const Color4B& displayed);

    // Actions.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Schedules: see Scheduler for their timing.
    virtual void update(float dt);
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    // Every interval seconds (every frame for 0) until unscheduled.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Input: the listener hears events while this node runs, with this node's priority.
    void addEventListener(EventListener* listener);
    void removeAllEventListeners();

private:
    void insertChild(Node* child);
    void detachChild(std::size_t index, bool cleanup);

    Vec2 position;
    Vec2 anchorPoint;
    Size contentSize;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    bool visible = true;
    Color3B color;
    std::uint8_t opacity = 255;
    bool cascadeColor = false;
    bool cascadeOpacity = false;
    int tag = -1;
    std::string name;
    int localZOrder = 0;
    Node* parent = nullptr;
    std::vector<Node*> children;
    bool running = false;
    bool sceneActive = false;
    bool paused = false;
};

} // namespace engine
