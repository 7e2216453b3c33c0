#pragma once

#include "engine/core/EventListener.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Touch.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {

class Node;

// Delivers touches and keys to the listeners of the running scene. The platform layer (or the
// headless driver) reports input through touchBegan ... keyReleased as it arrives; handlers run
// at once. Listeners may be added and removed from inside handlers.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    // Registers the listener for owner (retaining the listener, not the owner). A listener
    // belongs to one owner; registering it again does nothing.
    void addListener(EventListener* listener, Node* owner);
    void removeListener(EventListener* listener);
    void removeListenersForOwner(const Node* owner);
    void removeAllListeners();

    // The scene whose nodes hear input; the director sets it to the running scene.
    void setRoot(Node* root);

    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);
    // Cancels every touch in progress (the window lost the input, the scene changes).
    void cancelAllTouches();
    bool isTouchActive(int id) const { return touches.count(id) != 0; }

    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

    // While held, no key and no new touch reaches a listener, and a touch that ends is
    // cancelled: the director holds input between a scene change and the frame that makes it,
    // so a screen that has already chosen where the player goes cannot be asked twice.
    void setInputHeld(bool held) { inputHeld = held; }

private:
    struct ActiveTouch {
        Touch touch;
        std::vector<RefPtr<TouchListener>> claimers;
    };
    enum class Phase { Moved, Ended, Cancelled };

    template <class Listener>
    std::vector<RefPtr<Listener>> listenersByPriority() const;
    static bool canHear(const EventListener& listener);
    void finishTouch(int id, Vec2 location, Phase phase);

    Node* root = nullptr;
    bool inputHeld = false;
    std::vector<RefPtr<EventListener>> listeners;
    std::uint64_t nextRegistration = 0;
    std::map<int, ActiveTouch> touches;
};

} // namespace engine
