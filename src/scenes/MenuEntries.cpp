/*
 * Builds list entries as a touchable panel holding a named button, with any further parts hung on
 * that button. The lookups follow the same path from entry to button to named child, so names
 * given at creation must match those asked for later. Each lookup passes null along, which lets
 * callers chain them and test only the final result.
 */
#include "scenes/MenuEntries.h"

#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "windows/GameLabels.h"

engine::Widget* createListEntry(const std::string& normalFrame, const std::string& pushedFrame,
                                bool cascadeColor) {
    engine::Button* button = engine::Button::create(normalFrame, pushedFrame);
    button->setName("Button");
    button->setCascadeOpacityEnabled(true);
    button->setCascadeColorEnabled(cascadeColor);
    const engine::Size size = button->getContentSize();
    // The button's centre goes to the middle of the panel, which takes the same size, so the two
    // cover each other exactly.
    button->setPosition(size.width / 2, size.height / 2);

    engine::Widget* entry = engine::Widget::create();
    entry->setTouchEnabled(true);
    entry->setCascadeOpacityEnabled(true);
    entry->setCascadeColorEnabled(cascadeColor);
    entry->setContentSize(size);
    entry->addChild(button);
    return entry;
}

engine::Widget* createPackEntry(const std::string& namePlaceholder, const std::string& rightName,
                                const std::string& rightPlaceholder) {
    engine::Widget* entry = createListEntry("pack_item_normal.png", "pack_item_pushed.png", false);
    // The entry was just made with its "Button", so the result is used without a null check.
    engine::Button* button = getEntryButton(entry);

    engine::Sprite* plate = engine::Sprite::create("icon_button_normal.png");
    plate->setName("Icon");
    plate->setPosition(45, 45);
    plate->setCascadeOpacityEnabled(true);
    button->addChild(plate);

    engine::Label* name = engine::Label::create(gameFont, namePlaceholder);
    name->setName("PackLabel");
    // Anchored at its left edge, the name grows to the right from 86 whatever its length. The text
    // at the other end is anchored at its right edge and grows to the left from 595.
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(86, 45);
    button->addChild(name);

    engine::Label* right = engine::Label::create(gameFont, rightPlaceholder);
    right->setName(rightName);
    right->setAnchorPoint({1, 0.5f});
    right->setPosition(595, 45);
    right->setScale(0.6f);
    button->addChild(right);
    return entry;
}

engine::Button* getEntryButton(const engine::Node* entry) {
    // The cast also gives null when a child of that name exists but is not a button.
    return entry == nullptr ? nullptr
                            : dynamic_cast<engine::Button*>(entry->getChildByName("Button"));
}

engine::Node* getEntryPart(const engine::Node* entry, const std::string& name) {
    const engine::Button* button = getEntryButton(entry);
    return button == nullptr ? nullptr : button->getChildByName(name);
}

engine::Label* getEntryLabel(const engine::Node* entry, const std::string& name) {
    // A missing part stays null through the cast; a part that is not a label becomes null.
    return dynamic_cast<engine::Label*>(getEntryPart(entry, name));
}

void centreOn(engine::Node& node, engine::Node* picture) {
    const engine::Size& size = node.getContentSize();
    // Children are placed in the node's own coordinates, so half its size is the centre: on a node
    // 90 by 90 the picture goes to (45, 45).
    picture->setPosition(size.width / 2, size.height / 2);
    node.addChild(picture);
}
