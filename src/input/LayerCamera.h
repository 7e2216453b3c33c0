#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

// Frames a layer on the screen by moving and scaling the layer itself: the layer's point
// `center` is shown at `centerAnchor` of the visibility rectangle, at the zoom. It does not
// own or retain the layer.
class LayerCamera {
public:
    explicit LayerCamera(engine::Node* layer = nullptr);

    void setLayer(engine::Node* layer);
    engine::Node* getLayer() const { return layer; }
    void setVisibilityRect(const engine::Rect& rect);
    const engine::Rect& getVisibilityRect() const { return visibilityRect; }
    void setCenter(engine::Vec2 point);
    engine::Vec2 getCenter() const { return center; }
    void setCenterAnchor(engine::Vec2 anchor);
    engine::Vec2 getCenterAnchor() const { return centerAnchor; }
    void setZoom(float value);
    float getZoom() const { return zoom; }
    void setCenterAndZoom(engine::Vec2 point, float value);
    void setVisibilityMargin(float margin);
    float getVisibilityMargin() const { return visibilityMargin; }

    // Keeps the screen inside the rectangle (layer units) by clamping the centre.
    void limitToRect(engine::Vec2 min, engine::Vec2 max);
    void removeRectLimitation();
    bool isRectLimitEnabled() const { return rectLimitEnabled; }

    // Centres the rectangle (layer units) and zooms so that it fits the visibility rectangle,
    // touching it on the tighter axis. Always moves the layer, even when nothing changed.
    void centerAndZoomForRect(engine::Vec2 min, engine::Vec2 max);

    // Whether the layer point is on the screen, with the margin around it.
    bool isVisible(engine::Vec2 point) const;
    // The layer point under a screen point.
    engine::Vec2 pickScreen(engine::Vec2 point) const;
    engine::Vec2 getVisibleMin() const { return visibleMin; }
    engine::Vec2 getVisibleMax() const { return visibleMax; }

    void update();

private:
    void computeRectLimit();

    engine::Node* layer = nullptr;
    engine::Rect visibilityRect;
    engine::Vec2 center;
    engine::Vec2 centerAnchor{0.5f, 0.5f};
    float zoom = 1;
    float visibilityMargin = 50;
    engine::Vec2 visibleMin;
    engine::Vec2 visibleMax;
    bool rectLimitEnabled = false;
    engine::Vec2 limitMin;
    engine::Vec2 limitMax;
    engine::Vec2 centerMin;
    engine::Vec2 centerMax;
};
