/*
 * Turns a wanted centre and zoom into a scale and position for the layer. Setters store their
 * value and call update, which places the layer and then caches the visible bounds that isVisible
 * reads. With a rectangle limit on, computeRectLimit turns the rectangle into a range for the
 * centre, and update clamps to that range.
 */
#include "input/LayerCamera.h"

#include "engine/core/Director.h"
#include "engine/core/Node.h"

#include <algorithm>

LayerCamera::LayerCamera(engine::Node* layer)
    : visibilityRect(engine::Vec2(), engine::Director::getInstance().getVisibleSize()) {
    setLayer(layer);
}

void LayerCamera::setLayer(engine::Node* newLayer) {
    layer = newLayer;
    if (layer != nullptr) {
        // update works out the position of the layer's origin, which holds only while the anchor
        // is at 0, 0.
        layer->setAnchorPoint({0, 0});
    }
    update();
}

void LayerCamera::setVisibilityRect(const engine::Rect& rect) {
    if (rect != visibilityRect) {
        visibilityRect = rect;
        update();
    }
}

void LayerCamera::setCenter(engine::Vec2 point) {
    if (point != center) {
        center = point;
        update();
    }
}

void LayerCamera::setCenterAnchor(engine::Vec2 anchor) {
    if (anchor != centerAnchor) {
        centerAnchor = anchor;
        update();
    }
}

void LayerCamera::setZoom(float value) {
    if (value != zoom) {
        zoom = value;
        // The allowed range of the centre depends on the zoom, so it must be renewed before update
        // clamps with it.
        if (rectLimitEnabled) {
            computeRectLimit();
        }
        update();
    }
}

void LayerCamera::setCenterAndZoom(engine::Vec2 point, float value) {
    if (point != center || value != zoom) {
        center = point;
        zoom = value;
        if (rectLimitEnabled) {
            computeRectLimit();
        }
        update();
    }
}

void LayerCamera::setVisibilityMargin(float margin) {
    if (margin != visibilityMargin) {
        visibilityMargin = margin;
        update();
    }
}

void LayerCamera::limitToRect(engine::Vec2 min, engine::Vec2 max) {
    // The same rectangle is skipped only while the limit is on; after a removal it has to be
    // applied again.
    if (rectLimitEnabled && min == limitMin && max == limitMax) {
        return;
    }
    rectLimitEnabled = true;
    limitMin = min;
    limitMax = max;
    computeRectLimit();
    update();
}

void LayerCamera::removeRectLimitation() {
    if (rectLimitEnabled) {
        rectLimitEnabled = false;
        // The stored centre was never clamped, so the layer goes back to the centre last asked
        // for.
        update();
    }
}

void LayerCamera::centerAndZoomForRect(engine::Vec2 min, engine::Vec2 max) {
    // The limit is dropped first, as its clamp could pull the centre away. For a visibility
    // rectangle of 800 x 600 and an area of 400 x 200, the ratios are 3 and 2; zoom 2 shows the
    // area as 800 x 400. Neither side of the area may be zero, since both are divisors.
    rectLimitEnabled = false;
    center = (min + max) * 0.5f;
    zoom = std::min(visibilityRect.size.height / (max.y - min.y),
                    visibilityRect.size.width / (max.x - min.x));
    update();
}

// Compares with the bounds cached by the last update, so a layer moved by other code is not
// noticed until then. A point exactly on a bound counts as outside.
bool LayerCamera::isVisible(engine::Vec2 point) const {
    return point.x > visibleMin.x && point.x < visibleMax.x && point.y > visibleMin.y &&
           point.y < visibleMax.y;
}

engine::Vec2 LayerCamera::pickScreen(engine::Vec2 point) const {
    return layer != nullptr ? layer->convertToNodeSpace(point) : point;
}

void LayerCamera::update() {
    if (layer == nullptr) {
        return;
    }
    // Clamps a copy, leaving the centre that getCenter returns as it was set.
    engine::Vec2 shown = center;
    if (rectLimitEnabled) {
        shown.x = std::min(std::max(shown.x, centerMin.x), centerMax.x);
        shown.y = std::min(std::max(shown.y, centerMin.y), centerMax.y);
    }
    const engine::Rect& rect = visibilityRect;
    const engine::Vec2 anchorOnScreen = {rect.origin.x + centerAnchor.x * rect.size.width,
                                         rect.origin.y + centerAnchor.y * rect.size.height};
    layer->setScale(zoom);
    // With the anchor at (400, 300) on screen, centre (100, 50) and zoom 2, the layer goes to
    // (200, 200); its point (100, 50) then lands on 200 + 100 * 2 = 400 and 200 + 50 * 2 = 300.
    layer->setPosition(anchorOnScreen - shown * zoom);
    // pickScreen converts through the layer's transform, so the scale and position must be set
    // before this.
    visibleMin = pickScreen({-visibilityMargin, -visibilityMargin});
    visibleMax =
        pickScreen({rect.size.width + visibilityMargin, rect.size.height + visibilityMargin});
}

void LayerCamera::computeRectLimit() {
    // Half of what the screen shows, in layer units: 800 wide at zoom 2 gives 200, so limits of 0
    // and 1000 let the centre run from 200 to 800. The zoom must not be zero.
    const float halfWidth = visibilityRect.size.width / zoom * 0.5f;
    const float halfHeight = visibilityRect.size.height / zoom * 0.5f;
    centerMin = {limitMin.x + halfWidth, limitMin.y + halfHeight};
    centerMax = {limitMax.x - halfWidth, limitMax.y - halfHeight};
    // The rectangle is narrower than the view, so the range has crossed over. Limits of 0 and 300
    // would give 200 to 100; both ends become the middle, 150.
    if (centerMin.x > centerMax.x) {
        centerMin.x = centerMax.x = (limitMin.x + limitMax.x) * 0.5f;
    }
    if (centerMin.y > centerMax.y) {
        centerMin.y = centerMax.y = (limitMin.y + limitMax.y) * 0.5f;
    }
}
