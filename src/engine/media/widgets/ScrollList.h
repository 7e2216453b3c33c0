#pragma once

#include "engine/core/RefPtr.h"
#include "engine/media/widgets/Widget.h"

#include <functional>
#include <vector>

namespace engine {

class Button;
class Touch;

// A scrolling list of entries, one after another down (vertical) or across (horizontal), with
// a margin between them (negative margins overlap). It shows only what lies in its content
// rectangle and scrolls under the finger, with inertia; with bounce on it can be pulled past
// its ends and springs back. With magnetic centring on, it comes to rest with the entry
// nearest its centre in the centre, and every entry, the first and last too, can be centred.
//
// Selection: a touch that goes down on an entry starts a selection of that entry; releasing
// it on the same entry without having scrolled ends the selection. An entry that is a
// disabled widget, or one that takes no touches, is never selected. Buttons inside entries
// keep working: their touches reach the list too, and a list that starts scrolling takes the
// touch over from them.
class ScrollList : public Widget {
public:
    enum class Direction { Vertical, Horizontal };
    // Where entries sit across the list; a vertical list reads Left, Right and CenterHorizontal,
    // a horizontal one Top, Bottom and CenterVertical (other values: left, and top).
    enum class Gravity {
        Left = 0,
        Right = 1,
        CenterHorizontal = 2,
        Top = 3,
        Bottom = 4,
        CenterVertical = 5
    };
    enum class SelectionEvent { Started, Ended };
    enum class ScrollEvent { Scrolling, Stopped };
    using SelectionHandler = std::function<void(ScrollList* sender, SelectionEvent event)>;
    using ScrollHandler = std::function<void(ScrollList* sender, ScrollEvent event)>;

    static ScrollList* create(Direction direction = Direction::Vertical);
    bool init() override;
    bool init(Direction direction);

    void setDirection(Direction direction);
    Direction getDirection() const { return direction; }
    void setBounceEnabled(bool on) { bounce = on; }
    bool isBounceEnabled() const { return bounce; }
    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin; }
    void setGravity(Gravity gravity);
    void setMagneticCentring(bool on);
    bool isMagneticCentring() const { return magnetic; }
    void setScrollBarEnabled(bool on) { scrollBar = on; }
    // The scroll bar's distance from the list's bottom-right corner, across and along it.
    void setScrollBarPositionFromCorner(Vec2 offset) { scrollBarCorner = offset; }
    void setContentSize(const Size& size) override;

    // Entries are laid out as they are added and removed; after an entry changes its size,
    // refreshView lays them out again.
    void pushBackItem(Node* item);
    void removeItem(int index);
    void removeAllItems();
    void refreshView() { layOutItems(); }
    const std::vector<Node*>& getItems() const;
    Node* getItem(int index) const;
    int getIndex(const Node* item) const;

    void addSelectionListener(SelectionHandler handler) { selectionHandler = std::move(handler); }
    void addScrollListener(ScrollHandler handler) { scrollHandler = std::move(handler); }
    // The entry of the last selection, or −1.
    int getSelectedIndex() const { return selectedIndex; }
    // The entry whose centre is nearest the centre of the view, or −1 when the list is empty.
    int getIndexNearestToCenter() const;

    // Scrolls so that the entry's centre comes to the view's centre (or as near as the ends
    // allow, without magnetic centring), over `duration` seconds (0: at once).
    void scrollToItem(int index, float duration);
    // How far the entries are scrolled: 0 with the first entry at the start of the view.
    float getScrollOffset() const { return offset; }
    bool isScrolling() const { return dragging || moving; }

    // Touches on buttons inside the list, which the buttons pass on.
    void itemTouchBegan(const Touch& touch, Button* button);
    void itemTouchMoved(const Touch& touch);
    void itemTouchEnded(const Touch& touch, bool cancelled);

    void visit(Renderer& renderer, const Transform& parentWorld, const Color4B& inherited) override;

private:
    bool isVertical() const { return direction == Direction::Vertical; }
    void layOutItems();
    void placeContainer();
    // The offsets the list may rest at.
    float minimumOffset() const;
    float maximumOffset() const;
    float offsetCentring(int index) const;
    int itemAt(Vec2 worldPoint) const;
    bool isSelectable(int index) const;
    float along(Vec2 v) const { return isVertical() ? -v.y : v.x; }

    bool touchBegan(const Touch& touch, Button* button);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch, bool cancelled);
    void moveBy(float distance);
    void startAnimation(float target, float duration);
    void step(float dt);
    void settle();
    void reportScroll(ScrollEvent event);
    void drawScrollBar(Renderer& renderer, const Transform& world, const Color4B& displayed);

    Direction direction = Direction::Vertical;
    Gravity gravity = Gravity::Left;
    float margin = 0;
    bool bounce = false;
    bool magnetic = false;
    bool scrollBar = true;
    Vec2 scrollBarCorner{4, 4};
    RefPtr<Node> container;
    float offset = 0; // along the scrolling direction: down for vertical lists, left to right
    float extent = 0; // of all the entries and margins

    SelectionHandler selectionHandler;
    ScrollHandler scrollHandler;
    int selectedIndex = -1;
    int pressedIndex = -1;
    RefPtr<Button> pressedButton;
    bool dragging = false;
    bool touchDown = false;
    Vec2 touchStart;
    double lastMoveTime = 0;
    float velocity = 0; // units a second along the direction
    float unmeasuredDistance = 0;
    bool moving = false;
    bool animating = false;
    float animationFrom = 0;
    float animationTo = 0;
    float animationDuration = 0;
    float animationElapsed = 0;
    double lastScrollTime = -1;
};

} // namespace engine
