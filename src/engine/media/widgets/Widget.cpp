/*
 * Decides whether a touch may go to a widget by walking up its chain of parents. One walk asks
 * about state and the other about position; neither calls the other, so a caller that needs both
 * answers must ask both.
 */
#include "engine/media/widgets/Widget.h"

#include "engine/media/widgets/ScrollList.h"

namespace engine {

Widget* Widget::create() {
    return engine::create<Widget>();
}

bool Widget::canBeTouched() const {
    if (!isRunning() || !touchEnabled) {
        return false;
    }
    // Plain nodes on the way up need only be visible. touchEnabled is asked of this widget alone,
    // so a panel that takes no touches does not block its children.
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget != nullptr && !widget->isEnabled()) {
            return false;
        }
    }
    return true;
}

bool Widget::isWorldPointInContent(Vec2 worldPoint) const {
    const Transform toWorld = getNodeToWorldTransform();
    if (!toWorld.isInvertible()) {
        return false;
    }
    const Vec2 local = toWorld.inverse().apply(worldPoint);
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

bool Widget::isWorldPointOnIt(Vec2 worldPoint) const {
    if (!isWorldPointInContent(worldPoint)) {
        return false;
    }
    for (const Node* node = getParent(); node != nullptr; node = node->getParent()) {
        // Only lists cut the area down: a child that sticks out of an ordinary parent can still be
        // hit there.
        const auto* list = dynamic_cast<const ScrollList*>(node);
        if (list != nullptr && !list->isWorldPointInContent(worldPoint)) {
            return false;
        }
    }
    return true;
}

} // namespace engine
