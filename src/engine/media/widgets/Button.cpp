/*
 * Draws a picture that reacts to touch and passes the phases of the touch to one handler. The
 * listener set up in init drives it: touchBegan, touchMoved and touchEnded update the highlight,
 * which picks the look that draw uses and starts the zoom. Each of them tells the enclosing
 * ScrollList, if there is one, before it reports its phase. The list may answer with
 * loseTouchToList, after which that touch can only end as cancelled.
 */
#include "engine/media/widgets/Button.h"

#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/nodes/NineSliceSprite.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/ScrollList.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The pressed picture reaches its zoom in this time, as it shrinks back.
constexpr float zoomDuration = 0.05f;
// Names the scheduled zoom step, so that the step can stop itself at its target.
const std::string zoomKey = "button zoom";

} // namespace

Button* Button::create(const std::string& normalFrame, const std::string& pushedFrame) {
    return engine::create<Button>(normalFrame, pushedFrame);
}

bool Button::init() {
    if (!Widget::init()) {
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    auto* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](const Touch& touch) { return touchBegan(touch); };
    listener->onTouchMoved = [this](const Touch& touch) { touchMoved(touch); };
    listener->onTouchEnded = [this](const Touch& touch) { touchEnded(touch, false); };
    listener->onTouchCancelled = [this](const Touch& touch) { touchEnded(touch, true); };
    addEventListener(listener);
    return true;
}

bool Button::init(const std::string& normalFrame, const std::string& pushedFrame) {
    if (!init()) {
        return false;
    }
    loadPictures(normalFrame, pushedFrame);
    return true;
}

void Button::loadPictures(const std::string& normalFrame, const std::string& pushedFrame) {
    const SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    normalPicture = cache.getSpriteFrameByName(normalFrame);
    pushedPicture = pushedFrame.empty() ? nullptr : cache.getSpriteFrameByName(pushedFrame);
    rebuildPictures();
}

void Button::loadNormalPicture(const std::string& frameName) {
    normalPicture = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    rebuildPictures();
}

void Button::setNineSliceEnabled(bool on) {
    if (on != nineSlice) {
        nineSlice = on;
        rebuildPictures();
    }
}

// A size set here sticks: sizeGiven keeps rebuildPictures from putting the picture's own size
// back. For the same reason rebuildPictures calls Widget::setContentSize directly, as this
// override would set the flag.
void Button::setContentSize(const Size& size) {
    sizeGiven = true;
    Widget::setContentSize(size);
}

// Makes both looks anew from the stored pictures, since nine-slice and plain drawing need
// different node types.
void Button::rebuildPictures() {
    auto lookOf = [this](SpriteFrame* frame) -> Node* {
        if (frame == nullptr) {
            return nullptr;
        }
        if (nineSlice) {
            return NineSliceSprite::createWithSpriteFrame(frame);
        }
        return Sprite::createWithSpriteFrame(frame);
    };
    normalLook = lookOf(normalPicture.get());
    pushedLook = lookOf(pushedPicture.get());
    if (!sizeGiven && normalPicture) {
        Widget::setContentSize(normalPicture->getOriginalSize());
    }
}

void Button::draw(Renderer& renderer, const Transform& world, const Color4B& displayed) {
    Node* look = highlighted && pushedLook ? pushedLook.get() : normalLook.get();
    if (look == nullptr) {
        return;
    }
    const Size& size = getContentSize();
    // With the anchor and the position both in the middle, the zoom grows evenly to all sides.
    look->setAnchorPoint({0.5f, 0.5f});
    look->setPosition(size.width / 2, size.height / 2);
    if (nineSlice) {
        look->setContentSize(size);
        look->setScale(pictureScale);
    } else {
        // A plain picture is stretched to a content size given to the button.
        const Size natural = look->getContentSize();
        // A 100 x 50 picture on a 200 x 50 button at picture scale 1.1 is scaled by 2.2 across and
        // 1.1 up. A picture without width or height gets 0 instead of a division by zero.
        look->setScale(natural.width > 0 ? size.width / natural.width * pictureScale : 0,
                       natural.height > 0 ? size.height / natural.height * pictureScale : 0);
    }
    look->visit(renderer, world, displayed);
}

ScrollList* Button::enclosingList() const {
    for (Node* node = getParent(); node != nullptr; node = node->getParent()) {
        if (auto* list = dynamic_cast<ScrollList*>(node)) {
            return list;
        }
    }
    return nullptr;
}

bool Button::touchBegan(const Touch& touch) {
    if (!canBeTouched() || !isWorldPointOnIt(touch.getLocation())) {
        return false;
    }
    // Cleared before the list hears of the touch; a takeover left from an earlier touch would
    // silence the moves of this one and turn its release into a cancel.
    takenByList = false;
    setHighlighted(true);
    if (ScrollList* list = enclosingList()) {
        list->itemTouchBegan(touch, this);
    }
    report(TouchPhase::Began);
    return true;
}

void Button::touchMoved(const Touch& touch) {
    ScrollList* list = enclosingList();
    // The list goes first: it may call loseTouchToList during this call, and then this very move
    // is no longer reported.
    if (list != nullptr) {
        list->itemTouchMoved(touch);
    }
    if (takenByList) {
        return;
    }
    setHighlighted(isWorldPointOnIt(touch.getLocation()));
    report(TouchPhase::Moved);
}

void Button::touchEnded(const Touch& touch, bool cancelled) {
    const RefPtr<Button> keepAlive(this); // a handler may remove the button
    // The highlight must still stand here, because the list reads isHighlighted to decide whether
    // its selection ends.
    if (ScrollList* list = enclosingList()) {
        list->itemTouchEnded(touch, cancelled);
    }
    // A release away from the button cancels even when no move came first (a mouse press and
    // release at two points, for one).
    const bool released =
        highlighted && !cancelled && !takenByList && isWorldPointOnIt(touch.getLocation());
    setHighlighted(false);
    report(released ? TouchPhase::Ended : TouchPhase::Cancelled);
}

// Reports nothing itself; the handler gets Cancelled from touchEnded once the finger lifts.
void Button::loseTouchToList() {
    takenByList = true;
    setHighlighted(false);
}

void Button::report(TouchPhase phase) {
    if (touchHandler) {
        touchHandler(this, phase);
    }
}

// Repeated calls with the same state return early, so moves inside the button do not start the
// zoom again.
void Button::setHighlighted(bool on) {
    if (on == highlighted) {
        return;
    }
    highlighted = on;
    zoomTowards(on);
}

void Button::zoomTowards(bool pushed) {
    if (!pressedAction) {
        pictureScale = 1;
        return;
    }
    const float target = pushed ? 1 + zoomScale : 1;
    // With a zoom scale of 0.1 this is 0.1 / 0.05 = 2 a second, so the way from 1 to 1.1 takes
    // 0.05 s. A zoom scale of 0 gives no speed and would never arrive, hence the jump below.
    const float speed = std::abs(zoomScale) / zoomDuration;
    if (speed <= 0) {
        pictureScale = target;
        return;
    }
    schedule(
        [this, target, speed](float dt) {
            const float step = speed * dt;
            // min and max stop the last step exactly on the target, which is what makes the
            // equality test below reliable.
            pictureScale = pictureScale < target ? std::min(target, pictureScale + step)
                                                 : std::max(target, pictureScale - step);
            if (pictureScale == target) {
                unschedule(zoomKey);
            }
        },
        0, zoomKey);
}

} // namespace engine
