/*
 * Turns raw touches and keys into handler calls on listeners whose owners belong to the root's
 * tree, topmost first. A new touch is offered down that ranking and the listeners that claim it
 * are stored; finishTouch serves its later events from the stored list without ranking again.
 * Handlers may call back in, so deliveries walk local lists of counted references and ask canHear
 * again just before each call.
 */
#include "engine/core/EventDispatcher.h"

#include "engine/core/Node.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// Numbers the nodes below root in the order they are drawn.
void numberInDrawingOrder(const Node& node, std::unordered_map<const Node*, std::size_t>& order) {
    // Relies on the children being sorted by z order, since the first loop stops at the first
    // non-negative one. A node with children at z -1 and 0 gets number 1, and they get 0 and 2.
    const auto& children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child) {
        numberInDrawingOrder(**child, order);
    }
    order.emplace(&node, order.size());
    for (; child != children.end(); ++child) {
        numberInDrawingOrder(**child, order);
    }
}

} // namespace

EventDispatcher::~EventDispatcher() {
    removeAllListeners();
}

void EventDispatcher::addListener(EventListener* listener, Node* owner) {
    if (listener == nullptr || owner == nullptr || listener->isRegistered()) {
        return;
    }
    listener->owner = owner;
    listener->registrationOrder = nextRegistration++;
    listeners.emplace_back(listener);
}

void EventDispatcher::removeListener(EventListener* listener) {
    if (listener == nullptr || !listener->isRegistered()) {
        return;
    }
    // Clearing the owner also silences the listener in deliveries under way and in touches it has
    // claimed, because canHear rejects a listener without one.
    listener->owner = nullptr;
    // Detach before the reference goes: the listener's handlers may own what calls back in.
    const auto it = std::find(listeners.begin(), listeners.end(), RefPtr<EventListener>(listener));
    if (it != listeners.end()) {
        const RefPtr<EventListener> removed = std::move(*it);
        listeners.erase(it);
    }
}

void EventDispatcher::removeListenersForOwner(const Node* owner) {
    // Holds the references until the loop is over: destroying a listener midway could call back in
    // and invalidate the iterator.
    std::vector<RefPtr<EventListener>> removed;
    for (auto it = listeners.begin(); it != listeners.end();) {
        if ((*it)->owner == owner) {
            (*it)->owner = nullptr;
            removed.push_back(std::move(*it));
            it = listeners.erase(it);
        } else {
            ++it;
        }
    }
}

void EventDispatcher::removeAllListeners() {
    std::vector<RefPtr<EventListener>> removed;
    removed.swap(listeners);
    for (auto& listener : removed) {
        listener->owner = nullptr;
    }
    // Touches in progress are forgotten without a cancellation. They are swapped out first because
    // their claimers also hold references, whose release may call back in.
    std::map<int, ActiveTouch> dropped;
    dropped.swap(touches);
}

void EventDispatcher::setRoot(Node* node) {
    root = node;
}

bool EventDispatcher::canHear(const EventListener& listener) {
    const Node* owner = listener.getOwner();
    return owner != nullptr && listener.isEnabled() && owner->isRunning() && !owner->isPaused();
}

template <class Listener>
std::vector<RefPtr<Listener>> EventDispatcher::listenersByPriority() const {
    std::vector<RefPtr<Listener>> found;
    if (root == nullptr) {
        return found;
    }
    std::unordered_map<const Node*, std::size_t> order;
    numberInDrawingOrder(*root, order);
    std::vector<std::pair<std::size_t, Listener*>> ranked;
    for (const auto& listener : listeners) {
        if (auto* typed = dynamic_cast<Listener*>(listener.get())) {
            // An owner outside the root's tree has no number, so its listeners are left out.
            const auto place = order.find(typed->getOwner());
            if (place != order.end()) {
                ranked.emplace_back(place->second, typed);
            }
        }
    }
    // A higher number was drawn later and so lies on top. The stable sort keeps listeners of the
    // same owner in the order they were registered.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [place, listener] : ranked) {
        found.emplace_back(listener);
    }
    return found;
}

void EventDispatcher::touchBegan(int id, Vec2 location) {
    if (inputHeld) {
        return;
    }
    if (touches.count(id) != 0) {
        // A begin for a touch still in progress: the platform lost its end.
        touchCancelled(id, touches.at(id).touch.getLocation());
    }
    // Entered before any handler runs, so a handler that cancels all touches finds this one too.
    // Handlers get a copy, since the entry may be erased under them.
    ActiveTouch& active = touches.emplace(id, ActiveTouch{Touch(id, location), {}}).first->second;
    const Touch touch = active.touch;
    std::vector<RefPtr<TouchListener>> claimers;
    for (const auto& listener : listenersByPriority<TouchListener>()) {
        if (!canHear(*listener) || !listener->onTouchBegan) {
            continue;
        }
        // Keeps the owner alive through the call, as the handler may remove that very node.
        const RefPtr<Node> owner(listener->getOwner());
        if (listener->onTouchBegan(touch)) {
            claimers.push_back(listener);
            if (listener->isSwallowTouches()) {
                break;
            }
        }
    }
    // A handler may have ended or restarted this touch (by cancelling all touches).
    const auto it = touches.find(id);
    // If the touch has gone, the claims are dropped with it and no later event reaches those
    // listeners.
    if (it != touches.end()) {
        it->second.claimers = std::move(claimers);
    }
}

void EventDispatcher::touchMoved(int id, Vec2 location) {
    finishTouch(id, location, Phase::Moved);
}

void EventDispatcher::touchEnded(int id, Vec2 location) {
    // An end under held input must not count as a tap, but the claimers still need to learn that
    // the touch is over.
    finishTouch(id, location, inputHeld ? Phase::Cancelled : Phase::Ended);
}

void EventDispatcher::touchCancelled(int id, Vec2 location) {
    finishTouch(id, location, Phase::Cancelled);
}

void EventDispatcher::finishTouch(int id, Vec2 location, Phase phase) {
    const auto it = touches.find(id);
    if (it == touches.end()) {
        return;
    }
    it->second.touch.moveTo(location);
    const Touch touch = it->second.touch;
    std::vector<RefPtr<TouchListener>> claimers = it->second.claimers;
    if (phase != Phase::Moved) {
        // Erased before the handlers run, so ending the same touch again from inside one finds
        // nothing. This also lets cancelAllTouches finish, as each pass removes an entry.
        touches.erase(it);
    }
    for (const auto& listener : claimers) {
        if (!canHear(*listener)) {
            // A claimer that is paused, disabled or removed by now is skipped, even for the end of
            // its touch.
            continue;
        }
        const RefPtr<Node> owner(listener->getOwner());
        const auto& handler = phase == Phase::Moved   ? listener->onTouchMoved
                              : phase == Phase::Ended ? listener->onTouchEnded
                                                      : listener->onTouchCancelled;
        if (handler) {
            handler(touch);
        }
    }
}

void EventDispatcher::cancelAllTouches() {
    // Starts from the first entry each time, because handlers may change the map between passes.
    while (!touches.empty()) {
        const auto& [id, active] = *touches.begin();
        touchCancelled(id, active.touch.getLocation());
    }
}

void EventDispatcher::keyPressed(KeyCode key) {
    if (inputHeld) {
        return;
    }
    for (const auto& listener : listenersByPriority<KeyListener>()) {
        if (canHear(*listener) && listener->onKeyPressed) {
            const RefPtr<Node> owner(listener->getOwner());
            listener->onKeyPressed(key);
        }
    }
}

void EventDispatcher::keyReleased(KeyCode key) {
    // A release during held input is dropped, so a handler cannot count on one for each press.
    if (inputHeld) {
        return;
    }
    for (const auto& listener : listenersByPriority<KeyListener>()) {
        if (canHear(*listener) && listener->onKeyReleased) {
            const RefPtr<Node> owner(listener->getOwner());
            listener->onKeyReleased(key);
        }
    }
}

} // namespace engine
