/*
 * Runs a list of choices in which locked items can be bought on the spot. Derived classes supply
 * the catalogue, and each entry keeps its item number as its tag, which drawing and selection both
 * use. Choosing an unlocked item goes straight to the delegate; a locked one opens the hint
 * window, whose answer comes back to windowButtonClicked(), where payment, unlocking and the
 * report to the delegate follow in that order. The item chosen is held in selectedItem between the
 * two steps. Marks are brought up to date on every update, so changes to locks need no notice.
 */
#include "windows/PickerWindow.h"

#include "audio/SoundManager.h"
#include "engine/core/Director.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/NineSliceSprite.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "services/ConfigManager.h"
#include "windows/GameLabels.h"
#include "windows/HintWindow.h"
#include "windows/WindowBackground.h"
#include "windows/WindowOpening.h"

#include <cstdio>

namespace {

constexpr std::uint8_t lockedOpacity = 128;

// The entry's name, and the shorter box it keeps beside a tick or a padlock.
const engine::Rect nameBox(116, 31, 405, 59);
// Ends at 456, short of the price box, which begins at 465.
const engine::Rect markedNameBox(116, 31, 340, 59);
// The middle of the marks, at the entry's right end.
constexpr float markX = 510;

std::string priceText(int zorbs) {
    char text[32];
    std::snprintf(text, sizeof text, "%d@", zorbs);
    return text;
}

} // namespace

bool PickerWindow::init() {
    if (!Window::init()) {
        return false;
    }
    setTitle(getPickerTitle());
    setTitleVisible(true);
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    setSize({600, 0.8f * visible.height});
    // The per-frame update keeps the padlocks and fading in step with the unlocked state.
    scheduleUpdate();
    return true;
}

void PickerWindow::buildContent() {
    itemList = engine::ScrollList::create(engine::ScrollList::Direction::Vertical);
    itemList->setBounceEnabled(true);
    itemList->setScrollBarPositionFromCorner({7, 7});
    itemList->setItemsMargin(-2);
    itemList->setGravity(engine::ScrollList::Gravity::Left);
    itemList->addSelectionListener(
        [this](engine::ScrollList* list, engine::ScrollList::SelectionEvent kind) {
            selectedItemEvent(list, kind);
        });
    getFrameSprite()->addChild(itemList);
    // Reads the catalogue through the derived class's overrides, so it must run after
    // construction. The list is filled once here; later updates change the marks but add no
    // entries.
    for (int item = 0; item < getItemNbr(); ++item) {
        itemList->pushBackItem(createEntry(item));
    }

    // Item numbers start at 0, so -1 cannot be mistaken for a choice.
    closeButton =
        addFrameButton(engine::Button::create("close_button.png", "close_button.png"), -1);

    // Centred on the picker, which its owner places at the screen centre.
    windowBackground = WindowBackground::create();
    windowBackground->setPosition(-getPosition());
    addChild(windowBackground, 9999);
}

// The names given to the parts are what markEntry() finds them by, so a renamed part must be
// changed in both places.
engine::Node* PickerWindow::createEntry(int item) {
    engine::Button* button = engine::Button::create("menu_item_normal.png", "menu_item_pushed.png");
    button->setCascadeOpacityEnabled(true);
    button->setName("Button");

    engine::Label* name =
        createBoxedLabel(getItemName(item), 48, nameBox, engine::TextAlignment::Left,
                         engine::TextOverflow::ShrinkToFit);
    name->setName("ButtonLabel");
    button->addChild(name, 2);

    engine::Sprite* tick = engine::Sprite::create("icon_done.png");
    tick->setName("Current");
    tick->setPosition(markX, 61);
    tick->setScale(1.2f);
    // Tick, padlock and price start hidden and the name starts in the full box. This is the state
    // of an unlocked item that is not the current one, so markEntry() can rightly leave such an
    // entry alone.
    tick->setVisible(false);
    button->addChild(tick, 2);
    engine::Sprite* padlock = engine::Sprite::create("icon_lock.png");
    padlock->setName("Lock");
    padlock->setPosition(markX, 80);
    padlock->setVisible(false);
    button->addChild(padlock, 2);
    // The box is 90 wide and starts 45 left of the marks' middle, which centres the price under
    // the padlock.
    engine::Label* price =
        createBoxedLabel(priceText(unlockPrice), 28, engine::Rect(markX - 45, 22, 90, 36),
                         engine::TextAlignment::Center, engine::TextOverflow::ShrinkToFit);
    price->setName("Price");
    price->setVisible(false);
    button->addChild(price, 2);

    engine::Sprite* plate = engine::Sprite::create("main_menu_icon.png");
    plate->setPosition(61, 61);
    plate->setCascadeOpacityEnabled(true);
    engine::Sprite* icon = engine::Sprite::create(getItemIcon(item));
    const engine::Size& plateSize = plate->getContentSize();
    icon->setPosition(plateSize.width / 2, plateSize.height / 2);
    icon->setScale(1.5f);
    plate->addChild(icon);
    button->addChild(plate);

    // The list holds this plain widget, with the button inside it as the picture. The widget takes
    // the touches, bears the item number and passes its opacity down to the button and its parts.
    engine::Widget* entry = engine::Widget::create();
    const engine::Size& size = button->getContentSize();
    entry->setContentSize(size);
    entry->setTouchEnabled(true);
    entry->setCascadeOpacityEnabled(true);
    entry->setTag(item);
    button->setPosition(size.width / 2, size.height / 2);
    entry->addChild(button);
    return entry;
}

void PickerWindow::updateGUI() {
    Window::updateGUI();
    const engine::Rect& content = getContentRect();
    itemList->setPosition(content.origin);
    itemList->setContentSize(content.size);
    closeButton->setPosition(getSize().width - 23, getSize().height - 23);
}

// A number outside the catalogue, such as the initial -1, ticks nothing and leaves the list where
// it is. The update at the end shows the new tick at once instead of a frame later.
void PickerWindow::setCurrentItem(int item) {
    currentItem = item;
    if (item >= 0 && item < getItemNbr()) {
        itemList->scrollToItem(item, 0);
    }
    update(0);
}

// Asks for each entry's lock again every time, so a purchase removes the fading and padlock on the
// next update without further calls.
void PickerWindow::update(float dt) {
    Window::update(dt);
    for (engine::Node* entry : itemList->getItems()) {
        const bool locked = !isItemUnlocked(entry->getTag());
        entry->setOpacity(locked ? lockedOpacity : 255);
        markEntry(*entry, locked);
    }
}

void PickerWindow::markEntry(engine::Node& entry, bool locked) {
    engine::Node* button = entry.getChildByName("Button");
    const bool current = entry.getTag() == currentItem;
    engine::Node* padlock = button->getChildByName("Lock");
    // Runs for every entry on each update, so an entry whose marks already agree returns before
    // its label is laid out again. Price needs no test of its own, as it changes together with the
    // padlock.
    if (padlock->isVisible() == locked &&
        button->getChildByName("Current")->isVisible() == current) {
        return;
    }
    padlock->setVisible(locked);
    button->getChildByName("Price")->setVisible(locked);
    button->getChildByName("Current")->setVisible(current);
    // Either mark calls for the shorter name box; an entry with neither gets the full width back,
    // for example when the tick moves to another item.
    placeLabel(*static_cast<engine::Label*>(button->getChildByName("ButtonLabel")),
               locked || current ? markedNameBox : nameBox);
}

void PickerWindow::selectedItemEvent(engine::ScrollList* list,
                                     engine::ScrollList::SelectionEvent kind) {
    // The selected index may match no entry, in which case there is nothing to sound or choose.
    const engine::Node* entry = list->getItem(list->getSelectedIndex());
    if (entry == nullptr) {
        return;
    }
    if (kind == engine::ScrollList::SelectionEvent::Started) {
        SoundManager::getSingletonPtr()->play(SoundManager::clickSound);
        return;
    }
    // Kept for windowButtonClicked(), which has to know what to unlock when the hint window is
    // answered.
    selectedItem = entry->getTag();
    // Comes before the lock test, so locked items sound as well.
    itemChosen(selectedItem);
    if (!isItemUnlocked(selectedItem)) {
        showHintWindow(unlockPrice);
    } else if (WindowDelegate* receiver = getDelegate()) {
        receiver->windowButtonClicked(this, selectedItem, engine::TouchPhase::Ended);
    }
}

void PickerWindow::showHintWindow(int amount) {
    // One hint window at a time: a further choice of a locked item while it is open changes
    // selectedItem but opens no second window.
    if (hintWindow != nullptr) {
        return;
    }
    hintWindow = HintWindow::create();
    openWindow(*this, *hintWindow, *windowBackground, this, engine::Vec2(0, 0));
    // A new hint window asks for 1 ZORB, so the real price has to be set after it is created.
    hintWindow->setHintAmount(amount);
}

void PickerWindow::closeHintWindow() {
    closeOpenWindow(hintWindow, *windowBackground);
}

void PickerWindow::windowButtonClicked(Window* window, int index, engine::TouchPhase kind) {
    // The null test matters when no hint window is open: a null sender would otherwise equal the
    // null hintWindow and pass.
    if (window == nullptr || window != hintWindow) {
        return;
    }
    if (kind == engine::TouchPhase::Began) {
        SoundManager::getSingletonPtr()->play(SoundManager::clickSound);
        return;
    }
    if (kind != engine::TouchPhase::Ended) {
        return;
    }
    // Yes, no and close all shut the window, and index 1 alone goes on to buy. The lock is tested
    // before useHint(), so an item unlocked in the meantime is not paid for; a refused payment
    // ends here with the item still locked.
    closeHintWindow();
    // Nothing is unlocked unless the ZORBs are really paid.
    if (index == 1 && !isItemUnlocked(selectedItem) &&
        ConfigManager::getSingletonPtr()->useHint(unlockPrice)) {
        unlockItem(selectedItem);
        if (WindowDelegate* receiver = getDelegate()) {
            // The same report as for an item that was already unlocked, so the delegate need not
            // tell the two apart.
            receiver->windowButtonClicked(this, selectedItem, engine::TouchPhase::Ended);
        }
    }
}
