#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/media/widgets/Widget.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
class NineSliceSprite;
} // namespace engine

class WindowDelegate;

// A framed panel drawn over a screen, with an optional title bar along its top and an optional
// row of captioned buttons along its bottom. Its position is the centre of the panel; what a
// subclass adds goes on the frame, in frame coordinates (origin at the panel's bottom-left),
// inside the content rectangle. Texts given to a window are shown as they are: the caller
// translates them.
class Window : public engine::Node {
public:
    static Window* create();
    bool init() override;

    virtual void setDelegate(WindowDelegate* receiver);
    virtual void setSize(const engine::Size& newSize);
    virtual void setTitle(const std::string& text);
    virtual void setTitleVisible(bool on);
    virtual void setButtons(const std::vector<std::string>& captions);
    // Shows or hides the button row without laying the window out again.
    virtual void setButtonsVisible(bool on);
    // Lays the window out; subclasses place their widgets after the base layout.
    virtual void updateGUI();
    virtual void createButtons();
    // The touch handler of every button of the window.
    virtual void buttonClicked(engine::Button* sender, engine::TouchPhase kind);

    WindowDelegate* getDelegate() const { return delegate; }
    const engine::Size& getSize() const { return size; }
    bool isTitleVisible() const { return titleVisible; }
    const std::vector<std::string>& getButtonCaptions() const { return buttonCaptions; }
    bool areButtonsVisible() const { return buttonsVisible; }
    // The free area for content, in frame coordinates.
    const engine::Rect& getContentRect() const { return contentRect; }
    engine::NineSliceSprite* getFrameSprite() const { return frameSprite; }
    engine::NineSliceSprite* getTitleBar() const { return titleBar; }
    engine::Label* getTitleLabel() const { return titleLabel; }
    engine::Node* getButtonRow() const { return buttonRow; }

protected:
    // Adds a subclass's widgets to the frame; init() calls it once, before the first layout,
    // so that updateGUI() always finds them.
    virtual void buildContent() {}
    // Makes a button of the window: pressing it reports to the delegate with the tag.
    void listenToButton(engine::Button* button);
    // Puts a picture button of the window's own on the frame: it reports its tag, keeps its
    // picture unstretched and swells a little while pressed.
    engine::Button* addFrameButton(engine::Button* button, int tag);

private:
    engine::Size size;
    bool titleVisible = true;
    std::vector<std::string> buttonCaptions;
    bool buttonsVisible = true;
    engine::Rect contentRect;
    WindowDelegate* delegate = nullptr;
    engine::NineSliceSprite* frameSprite = nullptr;
    engine::NineSliceSprite* titleBar = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Node* buttonRow = nullptr;
};
