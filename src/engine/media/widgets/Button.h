#pragma once

#include "engine/core/RefPtr.h"
#include "engine/media/SpriteFrame.h"
#include "engine/media/widgets/Widget.h"

#include <functional>
#include <string>

namespace engine {

class ScrollList;
class Touch;

// A pressable picture: the normal picture, or the pushed one while a finger is on it. It
// reports every phase of a touch to its handler with itself as the sender (so the handler can
// read its tag and name): began when the touch starts on it, moved as it moves, then ended when
// it is released on the button, or cancelled when it is released elsewhere, taken over by a
// scrolling list, or cancelled by the system.
//
// Its content size is the normal picture's; with nine-slice scaling on, the pictures stretch
// to any content size given. With the pressed action on, the picture grows by the zoom scale
// while pushed (children added to the button keep their size). Buttons swallow the touches
// they take.
class Button : public Widget {
public:
    using TouchHandler = std::function<void(Button* sender, TouchPhase phase)>;

    // Pictures are sprite-frame names; without a pushed picture, the normal one serves both.
    static Button* create(const std::string& normalFrame, const std::string& pushedFrame = "");
    bool init() override;
    bool init(const std::string& normalFrame, const std::string& pushedFrame);

    void loadPictures(const std::string& normalFrame, const std::string& pushedFrame = "");
    void loadNormalPicture(const std::string& frameName);

    void setNineSliceEnabled(bool on);
    bool isNineSliceEnabled() const { return nineSlice; }
    void setContentSize(const Size& size) override;

    void setZoomScale(float scale) { zoomScale = scale; }
    float getZoomScale() const { return zoomScale; }
    void setPressedActionEnabled(bool on) { pressedAction = on; }
    bool isPressedActionEnabled() const { return pressedAction; }

    void addTouchEventListener(TouchHandler handler) { touchHandler = std::move(handler); }
    bool isHighlighted() const { return highlighted; }

    // A scrolling list that started scrolling under the finger takes the touch over.
    void loseTouchToList();

    void draw(Renderer& renderer, const Transform& world, const Color4B& displayed) override;

private:
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch, bool cancelled);
    void report(TouchPhase phase);
    void setHighlighted(bool on);
    ScrollList* enclosingList() const;

    void rebuildPictures();
    void zoomTowards(bool pushed);

    RefPtr<SpriteFrame> normalPicture;
    RefPtr<SpriteFrame> pushedPicture;
    // Drawn by the button itself, not children: they stay out of the button's child list.
    RefPtr<Node> normalLook;
    RefPtr<Node> pushedLook;
    bool nineSlice = false;
    bool sizeGiven = false;
    float zoomScale = 0.1f;
    bool pressedAction = false;
    float pictureScale = 1;
    bool highlighted = false;
    bool takenByList = false;
    TouchHandler touchHandler;
};

} // namespace engine
