/*
 * Scrolls a row or column of nodes by moving one container that holds them all. Layout places the
 * entries inside the container, and a single number, offset, places the container in the view.
 * Touches come from the list's own listener or from buttons inside it, and both feed touchBegan,
 * touchMoved and touchEnded. After the finger lifts, step runs each frame: it plays an animation
 * if one is set, else lets inertia run down, else calls settle, which springs back, centres an
 * entry or stops. The moving and animating flags must agree with what is scheduled under stepKey.
 */
#include "engine/media/widgets/ScrollList.h"

#include "engine/core/Director.h"
#include "engine/core/EventListener.h"
#include "engine/core/Renderer.h"
#include "engine/core/Touch.h"
#include "engine/media/QuadDrawing.h"
#include "engine/media/widgets/Button.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A finger that moves this far scrolls the list instead of pressing an entry.
constexpr float dragThreshold = 8;
// Inertia: the speed falls by this factor each second; below the slowest speed it stops.
constexpr float inertiaDecay = 0.05f;
constexpr float slowestSpeed = 20;
// A finger held still this long before lifting throws nothing.
constexpr double stillBeforeRelease = 0.1;
constexpr float springBackDuration = 0.3f;
constexpr float centringDuration = 0.25f;
constexpr float scrollBarThickness = 4;
constexpr double scrollBarShown = 0.6;
constexpr double scrollBarFade = 0.3;
// Inertia, spring-back and scrollToItem share this key, so one unschedule stops whichever is
// running.
const std::string stepKey = "scroll list motion";

double now() {
    return Director::getInstance().getClock().getTime();
}

// Clamped before the cast, since converting a float outside the target's range is undefined. 255
// at 0.6 gives 153.
std::uint8_t scaled(std::uint8_t value, float factor) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<float>(value) * factor, 0.0f, 255.0f));
}

} // namespace

ScrollList* ScrollList::create(Direction direction) {
    return engine::create<ScrollList>(direction);
}

bool ScrollList::init() {
    if (!Widget::init()) {
        return false;
    }
    // The entries are the container's children, so getItems is simply its child list and no second
    // list has to be kept in step.
    container = Node::create();
    addChild(container.get());
    auto* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    // A touch that arrives here has no button; buttons inside the list hand theirs in through
    // itemTouchBegan.
    listener->onTouchBegan = [this](const Touch& touch) {
        if (!canBeTouched() || !isWorldPointInContent(touch.getLocation())) {
            return false;
        }
        return touchBegan(touch, nullptr);
    };
    listener->onTouchMoved = [this](const Touch& touch) { touchMoved(touch); };
    listener->onTouchEnded = [this](const Touch& touch) { touchEnded(touch, false); };
    listener->onTouchCancelled = [this](const Touch& touch) { touchEnded(touch, true); };
    addEventListener(listener);
    return true;
}

bool ScrollList::init(Direction initialDirection) {
    direction = initialDirection;
    return init();
}

void ScrollList::setDirection(Direction value) {
    direction = value;
    // The old offset was measured along the other axis and means nothing on the new one.
    offset = 0;
    layOutItems();
}

void ScrollList::setItemsMargin(float value) {
    margin = value;
    layOutItems();
}

void ScrollList::setGravity(Gravity value) {
    gravity = value;
    layOutItems();
}

void ScrollList::setMagneticCentring(bool on) {
    magnetic = on;
    layOutItems();
}

void ScrollList::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    // The container is null until init has created it, and layOutItems needs it.
    if (container) {
        layOutItems();
    }
}

void ScrollList::pushBackItem(Node* item) {
    if (item == nullptr) {
        return;
    }
    container->addChild(item);
    layOutItems();
}

void ScrollList::removeItem(int index) {
    if (Node* item = getItem(index)) {
        container->removeChild(item);
        layOutItems();
    }
}

void ScrollList::removeAllItems() {
    container->removeAllChildren();
    // Both indices refer to entries that are gone now.
    selectedIndex = -1;
    pressedIndex = -1;
    offset = 0;
    layOutItems();
}

const std::vector<Node*>& ScrollList::getItems() const {
    return container->getChildren();
}

Node* ScrollList::getItem(int index) const {
    const auto& items = getItems();
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
        return nullptr;
    }
    return items[index];
}

int ScrollList::getIndex(const Node* item) const {
    const auto& items = getItems();
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// Works in two passes because y grows upwards: a vertical list fills from the top and must know
// its whole extent before it can place the first entry. Three entries of height 50 with a margin
// of 10 have the extent 170 and get their bottom edges at 120, 60 and 0.
void ScrollList::layOutItems() {
    const auto& items = getItems();
    const Size view = getContentSize();
    extent = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Rect box = items[i]->getBoundingBox();
        extent += (isVertical() ? box.size.height : box.size.width) + (i > 0 ? margin : 0);
    }
    // Large negative margins could push the sum below zero.
    extent = std::max(0.0f, extent);
    float cursor = 0;
    for (Node* item : items) {
        const Rect box = item->getBoundingBox();
        Vec2 corner;
        if (isVertical()) {
            corner.y = extent - cursor - box.size.height;
            corner.x = gravity == Gravity::Right              ? view.width - box.size.width
                       : gravity == Gravity::CenterHorizontal ? (view.width - box.size.width) / 2
                                                              : 0;
            cursor += box.size.height + margin;
        } else {
            corner.x = cursor;
            corner.y = gravity == Gravity::Bottom           ? 0
                       : gravity == Gravity::CenterVertical ? (view.height - box.size.height) / 2
                                                            : view.height - box.size.height;
            cursor += box.size.width + margin;
        }
        // Shifts the entry by the gap between its bounding box and the wanted corner, so its own
        // anchor point and scale need no special care.
        item->setPosition(item->getPosition() + (corner - box.origin));
    }
    container->setContentSize(isVertical() ? Size(view.width, extent) : Size(extent, view.height));
    // A list that is being dragged or is in motion may rightly be past an end, and clamping would
    // make it jump. The inner max keeps the bounds in order, as std::clamp requires: with magnetic
    // centring, a margin more negative than the entries are long can put the last centre before
    // the first.
    if (!dragging && !moving) {
        offset = std::clamp(offset, minimumOffset(), std::max(minimumOffset(), maximumOffset()));
    }
    placeContainer();
}

// In a view 100 high with an extent of 170, offset 0 puts the container at y = -70, its top level
// with the view's top. Offset 30 raises it to -40 and brings later entries into view.
void ScrollList::placeContainer() {
    if (isVertical()) {
        container->setPosition(0, getContentSize().height - extent + offset);
    } else {
        container->setPosition(-offset, 0);
    }
}

// Gives the offset at which the entry's centre meets the view's centre, without limiting it to the
// range. With entries of 50, a margin of 10 and a view of 100, the first of three gives 25 - 50 =
// -25 and the last 145 - 50 = 95. An index without an entry gives 0.
float ScrollList::offsetCentring(int index) const {
    const Node* item = getItem(index);
    if (item == nullptr) {
        return 0;
    }
    const Rect box = item->getBoundingBox();
    if (isVertical()) {
        const float fromTop = extent - box.getMidY();
        return fromTop - getContentSize().height / 2;
    }
    return box.getMidX() - getContentSize().width / 2;
}

// Magnetic centring widens the range so that the end entries can reach the middle: in the example
// at offsetCentring it runs from -25 to 95 instead of from 0 to 70. The minimum can therefore be
// negative.
float ScrollList::minimumOffset() const {
    if (magnetic && !getItems().empty()) {
        return offsetCentring(0);
    }
    return 0;
}

float ScrollList::maximumOffset() const {
    if (magnetic && !getItems().empty()) {
        return offsetCentring(static_cast<int>(getItems().size()) - 1);
    }
    const float view = isVertical() ? getContentSize().height : getContentSize().width;
    return std::max(0.0f, extent - view);
}

int ScrollList::getIndexNearestToCenter() const {
    const auto& items = getItems();
    int nearest = -1;
    float nearestDistance = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float distance = std::fabs(offsetCentring(static_cast<int>(i)) - offset);
        // The strict comparison lets the earlier entry win when two are equally near.
        if (nearest < 0 || distance < nearestDistance) {
            nearest = static_cast<int>(i);
            nearestDistance = distance;
        }
    }
    return nearest;
}

void ScrollList::scrollToItem(int index, float duration) {
    if (getItem(index) == nullptr) {
        return;
    }
    // Without magnetic centring an entry near an end cannot reach the middle; a wish for -25
    // becomes 0.
    const float target = std::clamp(offsetCentring(index), minimumOffset(),
                                    std::max(minimumOffset(), maximumOffset()));
    if (duration <= 0) {
        // A running animation has to be stopped first, or its next step would overwrite the new
        // offset.
        animating = false;
        moving = false;
        unschedule(stepKey);
        offset = target;
        placeContainer();
        reportScroll(ScrollEvent::Scrolling);
        return;
    }
    startAnimation(target, duration);
}

// Bounding boxes are in the container's space, so the point is converted there and not to the
// list's own space. Hidden entries are passed over, and -1 means that none was hit.
int ScrollList::itemAt(Vec2 worldPoint) const {
    const Vec2 local = container->convertToNodeSpace(worldPoint);
    const auto& items = getItems();
    for (std::size_t i = items.size(); i-- > 0;) { // the last drawn is on top
        if (items[i]->isVisible() && items[i]->getBoundingBox().containsPoint(local)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Also takes the -1 of itemAt, for which getItem gives null. Nodes that are not widgets have no
// enabled state and count as selectable.
bool ScrollList::isSelectable(int index) const {
    const Node* item = getItem(index);
    if (item == nullptr) {
        return false;
    }
    const auto* widget = dynamic_cast<const Widget*>(item);
    return widget == nullptr || (widget->isEnabled() && widget->isTouchEnabled());
}

void ScrollList::itemTouchBegan(const Touch& touch, Button* button) {
    // A button can reach beyond the clipped view. A touch on that part does not start anything in
    // the list, and touchDown is not set for it.
    if (isWorldPointInContent(touch.getLocation())) {
        touchBegan(touch, button);
    }
}

void ScrollList::itemTouchMoved(const Touch& touch) {
    touchMoved(touch);
}

void ScrollList::itemTouchEnded(const Touch& touch, bool cancelled) {
    touchEnded(touch, cancelled);
}

bool ScrollList::touchBegan(const Touch& touch, Button* button) {
    // The selection handler may drop the last other reference to the list while this method still
    // runs.
    const RefPtr<ScrollList> keepAlive(this);
    touchDown = true;
    dragging = false;
    touchStart = touch.getLocation();
    lastMoveTime = now();
    velocity = 0;
    unmeasuredDistance = 0;
    if (moving || animating) { // the finger catches the list
        moving = false;
        animating = false;
        unschedule(stepKey);
    }
    pressedButton = button;
    const int index = itemAt(touch.getLocation());
    // An entry that cannot be selected leaves pressedIndex at -1, but the touch is still tracked
    // and can scroll the list.
    pressedIndex = isSelectable(index) ? index : -1;
    if (pressedIndex >= 0) {
        // Set before the handler runs, so that the handler can read it with getSelectedIndex. It
        // stays after the touch, even if the touch turns into a scroll.
        selectedIndex = pressedIndex;
        if (selectionHandler) {
            selectionHandler(this, SelectionEvent::Started);
        }
    }
    return true;
}

void ScrollList::touchMoved(const Touch& touch) {
    if (!touchDown) {
        return;
    }
    // Once the finger has gone far enough the list scrolls, catching up with the whole way
    // the finger went, so that the entries stay under it.
    Vec2 from = touch.getPreviousLocation();
    if (!dragging) {
        if (touch.getLocation().distance(touchStart) <= dragThreshold) {
            return;
        }
        dragging = true;
        from = touchStart;
        // Scrolling gives up the selection: touchEnded ends one only for a pressedIndex of 0 or
        // more.
        pressedIndex = -1;
        if (pressedButton) {
            pressedButton->loseTouchToList();
        }
    }
    // Both points are converted into the list's space, so entries follow the finger even when the
    // list is scaled.
    const Vec2 delta = convertToNodeSpace(touch.getLocation()) - convertToNodeSpace(from);
    // A finger going up moves a vertical list on, and a finger going left moves a horizontal one
    // on; both raise the offset.
    const float distance = isVertical() ? delta.y : -delta.x;
    moveBy(distance);
    // Moves arrive between frames, several at a time: the speed is measured frame to frame.
    unmeasuredDistance += distance;
    const double time = now();
    // Moves at the same clock time only add up, which also avoids dividing by zero. If 4 and 6
    // units arrive at lastMoveTime and 5 more come 0.02 s later, the speed is 15 / 0.02 = 750
    // units a second.
    if (time > lastMoveTime) {
        velocity = unmeasuredDistance / static_cast<float>(time - lastMoveTime);
        unmeasuredDistance = 0;
        lastMoveTime = time;
    }
    reportScroll(ScrollEvent::Scrolling);
}

void ScrollList::touchEnded(const Touch& touch, bool cancelled) {
    if (!touchDown) {
        return;
    }
    const RefPtr<ScrollList> keepAlive(this);
    touchDown = false;
    // Worked out before dragging and pressedButton are cleared below, as it reads both. A finger
    // that slid off its button has removed the highlight, so no selection ends even if it is still
    // on the same entry.
    const bool released = !dragging && !cancelled && pressedIndex >= 0 &&
                          itemAt(touch.getLocation()) == pressedIndex &&
                          (!pressedButton || pressedButton->isHighlighted());
    const bool wasDragging = dragging;
    dragging = false;
    pressedButton = nullptr;
    if (released) {
        pressedIndex = -1;
        if (selectionHandler) {
            selectionHandler(this, SelectionEvent::Ended);
        }
    }
    pressedIndex = -1;
    // The speed is only updated by moves, so a finger that stopped would otherwise still throw the
    // list with its last speed.
    if (wasDragging && now() - lastMoveTime > stillBeforeRelease) {
        velocity = 0;
    }
    if (!wasDragging) {
        velocity = 0;
    }
    // Scheduled even after a plain tap: the tap may have caught the list past an end or between
    // two entries, and with no speed the first step goes straight to settle. An animation started
    // by the selection handler goes on, because step looks at animating first.
    moving = true;
    schedule([this](float dt) { step(dt); }, 0, stepKey);
}

void ScrollList::moveBy(float distance) {
    const float low = minimumOffset();
    const float high = std::max(low, maximumOffset());
    float next = offset + distance;
    if (bounce) {
        // Past an end the list follows the finger at half speed.
        if (next < low && distance < 0) {
            next = offset + distance / 2;
        } else if (next > high && distance > 0) {
            next = offset + distance / 2;
        }
    } else {
        next = std::clamp(next, low, high);
    }
    offset = next;
    placeContainer();
}

// Sets moving along with animating, so that layOutItems does not clamp the offset on the way and
// isScrolling holds. The duration must be above zero, since step divides by it.
void ScrollList::startAnimation(float target, float duration) {
    animating = true;
    moving = true;
    velocity = 0;
    animationFrom = offset;
    animationTo = target;
    animationDuration = duration;
    animationElapsed = 0;
    schedule([this](float dt) { step(dt); }, 0, stepKey);
}

void ScrollList::step(float dt) {
    if (animating) {
        animationElapsed += dt;
        const float t = std::min(1.0f, animationElapsed / animationDuration);
        // Starts fast and slows towards the end: at half the time 1 - 0.125 = 0.875 of the way is
        // done.
        const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
        offset = animationFrom + (animationTo - animationFrom) * eased;
        placeContainer();
        reportScroll(ScrollEvent::Scrolling);
        if (t >= 1) {
            // Cleared before Stopped is reported, so the handler finds the list at rest and may
            // start another scroll.
            animating = false;
            moving = false;
            unschedule(stepKey);
            reportScroll(ScrollEvent::Stopped);
        }
        return;
    }
    const float low = minimumOffset();
    const float high = std::max(low, maximumOffset());
    if (velocity != 0) {
        moveBy(velocity * dt);
        // The power of dt makes the decay independent of the frame rate: 1000 units a second
        // become 50 after one second, however many steps that second had.
        velocity *= std::pow(inertiaDecay, dt);
        reportScroll(ScrollEvent::Scrolling);
        // Inertia ends as soon as an end is passed, and settle starts the way back in the same
        // step.
        const bool pastEnd = offset < low || offset > high;
        if (std::fabs(velocity) >= slowestSpeed && !pastEnd) {
            return;
        }
        velocity = 0;
    }
    settle();
}

// The range comes before the centring. With magnetic centring the ends of the range are themselves
// centring offsets, so a spring-back already leaves an entry in the middle and needs no second
// animation.
void ScrollList::settle() {
    const float low = minimumOffset();
    const float high = std::max(low, maximumOffset());
    if (offset < low || offset > high) {
        startAnimation(std::clamp(offset, low, high), springBackDuration);
        return;
    }
    if (magnetic && !getItems().empty()) {
        const float target = offsetCentring(getIndexNearestToCenter());
        // Half a unit off counts as centred, so the list can come to rest without a barely visible
        // animation.
        if (std::fabs(target - offset) > 0.5f) {
            startAnimation(target, centringDuration);
            return;
        }
    }
    moving = false;
    unschedule(stepKey);
    reportScroll(ScrollEvent::Stopped);
}

void ScrollList::reportScroll(ScrollEvent event) {
    // Also keeps the scroll bar awake: drawScrollBar counts its fade from this time.
    lastScrollTime = now();
    if (scrollHandler) {
        scrollHandler(this, event);
    }
}

// Wraps the normal visit in a clip rectangle, so the push and the pop must stay paired on the way
// through. The bar is drawn after the entries to lie on top of them, but still inside the clip.
void ScrollList::visit(Renderer& renderer, const Transform& parentWorld, const Color4B& inherited) {
    if (!isVisible()) {
        return;
    }
    const Transform world = parentWorld * getNodeToParentTransform();
    const Size& size = getContentSize();
    renderer.pushClipRect(world.applyToRect(Rect(0, 0, size.width, size.height)));
    Widget::visit(renderer, parentWorld, inherited);
    const Color4B displayed(getColor().r * inherited.r / 255, getColor().g * inherited.g / 255,
                            getColor().b * inherited.b / 255, getOpacity() * inherited.a / 255);
    drawScrollBar(renderer, world, displayed);
    renderer.popClipRect();
}

void ScrollList::drawScrollBar(Renderer& renderer, const Transform& world,
                               const Color4B& displayed) {
    const Size& size = getContentSize();
    const float view = isVertical() ? size.height : size.width;
    const float low = minimumOffset();
    const float high = maximumOffset();
    // A negative lastScrollTime means that nothing has scrolled yet. An empty range has nothing to
    // show and would divide by zero further down.
    if (!scrollBar || high <= low || lastScrollTime < 0) {
        return;
    }
    const double since = now() - lastScrollTime;
    // Full for 0.6 s after the last scroll event, then fading over 0.3 s: 0.5 at 0.75 s and gone
    // at 0.9 s.
    const float shown =
        since <= scrollBarShown
            ? 1.0f
            : static_cast<float>(1 - std::min(1.0, (since - scrollBarShown) / scrollBarFade));
    if (shown <= 0) {
        return;
    }
    // The corner's y is the gap along the bar, taken off at both ends, and its x is the gap
    // across, whichever way the list runs.
    const float track = (isVertical() ? size.height : size.width) - 2 * scrollBarCorner.y;
    if (track <= 0) {
        return;
    }
    // The bar takes the share of the track that the view has of the whole way. A view of 100 with
    // a range of 0 to 70 and a track of 92 gives 92 * 100 / 170, about 54. Long lists keep at
    // least 10.
    const float length = std::max(10.0f, track * view / (view + high - low));
    // The offset can lie past an end while the list bounces; clamping keeps the bar at the end of
    // its track.
    const float fraction = std::clamp((offset - low) / (high - low), 0.0f, 1.0f);
    const float start = fraction * (track - length); // from the top, or from the left
    Rect bar;
    if (isVertical()) {
        bar = Rect(size.width - scrollBarCorner.x - scrollBarThickness,
                   size.height - scrollBarCorner.y - start - length, scrollBarThickness, length);
    } else {
        bar = Rect(scrollBarCorner.y + start, scrollBarCorner.x, length, scrollBarThickness);
    }
    const Color4B color(255, 255, 255, scaled(displayed.a, 0.6f * shown));
    drawQuad(renderer, nullptr, world, bar, {}, color, BlendMode::Normal);
}

} // namespace engine
