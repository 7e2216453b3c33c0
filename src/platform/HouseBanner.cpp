/*
 * Builds the banner's node tree once, in init: a panel as wide as the visible screen, the icon on
 * its plate in a square at the left, and the text in what remains. The placement name is only
 * checked against the table and kept; the caller's flag, not the table's, picks the icon and the
 * line. A touch listener, added last, takes the touches within the banner's bounds.
 */
#include "platform/HouseBanner.h"

#include "engine/core/Director.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/NineSliceSprite.h"
#include "engine/media/nodes/Sprite.h"
#include "platform/HousePlacements.h"
#include "windows/GameLabels.h"

HouseBanner* HouseBanner::create(const std::string& placement, bool battles) {
    return engine::create<HouseBanner>(placement, battles);
}

bool HouseBanner::init(const std::string& name, bool advertisedBattles) {
    // An unknown placement name fails here, before any field is set or child added.
    if (!Node::init() || findHousePlacement(name) == nullptr) {
        return false;
    }
    placement = name;
    battles = advertisedBattles;
    const float width = engine::Director::getInstance().getVisibleSize().width;
    setContentSize({width, height});

    engine::NineSliceSprite* panel = engine::NineSliceSprite::create("window.png");
    panel->setContentSize({width, height});
    panel->setPosition(width / 2, height / 2);
    addChild(panel);

    const engine::Vec2 iconCentre(height / 2, height / 2);
    engine::Sprite* plate = engine::Sprite::create("main_menu_icon.png");
    plate->setScale(0.8f);
    plate->setPosition(iconCentre);
    addChild(plate);
    engine::Sprite* icon = engine::Sprite::create(promotionIcon(battles));
    icon->setScale(0.8f);
    icon->setPosition(iconCentre);
    addChild(icon);

    textLabel = createGameLabel(promotionText(battles), 32, engine::Color3B::white(),
                                engine::TextAlignment::Left, engine::TextOverflow::ShrinkToFit);
    // The text box starts where the icon's square ends and stops 20 units short of the right edge:
    // at a width of 640 it is 520 wide and centred at x 360, so it runs from 100 to 620.
    textLabel->setDimensions(width - height - 20, height - 20);
    textLabel->setPosition(height + (width - height - 20) / 2, height / 2);
    addChild(textLabel);

    auto* listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](const engine::Touch& touch) {
        // Converted to the banner's own space, so the test holds wherever the banner is placed;
        // the edges count as inside.
        const engine::Vec2 at = convertToNodeSpace(touch.getLocation());
        return at.x >= 0 && at.y >= 0 && at.x <= getContentSize().width &&
               at.y <= getContentSize().height;
    };
    addEventListener(listener);
    return true;
}
