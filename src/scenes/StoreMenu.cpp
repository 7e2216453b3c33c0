/*
 * Shows the player's ZORB balance and a list of offers that can be taken for more. Activating the
 * scene fills the list and starts listening for the back key; deactivating it undoes both. In
 * between, each frame refreshes the balance and the state of every entry from ConfigManager. An
 * entry carries its offer only as a tag, which both the refresh and the click handler turn back
 * into the offer.
 */
#include "scenes/StoreMenu.h"

#include "common/Translation.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "scenes/MenuEntries.h"
#include "scenes/MenuHeader.h"
#include "scenes/MenuScreen.h"
#include "scenes/MenuTexts.h"
#include "services/ConfigManager.h"
#include "windows/MenuList.h"

namespace {

// The amount is used only for the entry's text; taking an offer passes on just the tag.
struct Offer {
    ConfigManager::StoreOffer tag;
    int zorbs;
    const char* icon;
};

// What the store offers, in the order of its list.
constexpr Offer offers[] = {
    {ConfigManager::FacebookShareOffer, 20, "icon_facebook.png"},
};

} // namespace

engine::Scene* StoreMenu::createScene() {
    return createSceneWith(create());
}

StoreMenu* StoreMenu::create() {
    return engine::create<StoreMenu>();
}

bool StoreMenu::init() {
    if (!Layer::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    placeOnScreen(*this);

    header = MenuHeader::create("icon_home.png", tr("Store"));
    header->getButton()->addTouchEventListener(
        [this](engine::Button* sender, engine::TouchPhase kind) {
            menuButtonClicked(sender, kind);
        });
    // The balance takes the line under the bar, growing downwards with its text.
    header->getSubtitleLabel()->setOverflow(engine::TextOverflow::ResizeHeight);
    addChild(header);

    offerList = createMenuList(
        -2, engine::ScrollList::Gravity::CenterVertical,
        [this](engine::ScrollList* sender, engine::ScrollList::SelectionEvent event) {
            selectedItemEvent(sender, event);
        });
    // The 7 and the 110 taken off here are the same as the offsets in setPosition below, so each
    // pair must change together. A visible height of 960 leaves the list 720.
    offerList->setContentSize({visible.width - 7, visible.height - 130 - 110});
    offerList->setPosition(7, 110);
    addChild(offerList);

    // Without this, update would not run each frame, and neither the balance nor the entries would
    // get their texts.
    scheduleUpdate();
    return true;
}

engine::Label* StoreMenu::getBalanceLabel() const {
    return header->getSubtitleLabel();
}

void StoreMenu::onSceneActivated() {
    Layer::onSceneActivated();
    keyListener = leaveOnBackKey(*this);
    fillOffers();
}

// Undoes onSceneActivated in full, so the screen can be activated again with a new listener and a
// fresh list.
void StoreMenu::onSceneDeactivated() {
    stopListening(keyListener);
    offerList->removeAllItems();
    Layer::onSceneDeactivated();
}

void StoreMenu::fillOffers() {
    // Clearing first keeps a second call from listing each offer twice.
    offerList->removeAllItems();
    for (const Offer& offer : offers) {
        // The texts given here are placeholders: the item's name is replaced below, the price by
        // update.
        engine::Widget* entry = createPackEntry("Item ###", "PriceLabel", "#,##");
        entry->setTag(offer.tag);
        getEntryLabel(entry, "PackLabel")->setString(fillNumber("%d@ ZORBs", offer.zorbs, 64));
        centreOn(*getEntryPart(entry, "Icon"), engine::Sprite::create(offer.icon));
        offerList->pushBackItem(entry);
    }
}

void StoreMenu::update(float dt) {
    Layer::update(dt);
    const ConfigManager* config = ConfigManager::getSingletonPtr();
    getBalanceLabel()->setString(fillNumber("@ZORBs: %d", config->getHintsNbr(), 32));
    for (engine::Node* item : offerList->getItems()) {
        // The cast holds because fillOffers puts nothing but widgets in the list.
        auto* entry = static_cast<engine::Widget*>(item);
        const auto offer = static_cast<ConfigManager::StoreOffer>(entry->getTag());
        const bool available = config->isOfferAvailable(offer);
        // An offer that cannot be taken now stays visible at half opacity but cannot be chosen.
        entry->setOpacity(available ? 255 : 128);
        entry->setEnabled(available);
        getEntryLabel(entry, "PriceLabel")->setString(config->getOfferLabel(offer));
    }
}

void StoreMenu::menuButtonClicked(engine::Button*, engine::TouchPhase kind) {
    clickThenAct(kind, [] { engine::Director::getInstance().popToRootScene(); });
}

void StoreMenu::selectedItemEvent(engine::ScrollList* sender,
                                  engine::ScrollList::SelectionEvent event) {
    const engine::Node* entry = chosenEntry(*sender, event);
    // Null means that this event chose no entry.
    if (entry == nullptr) {
        return;
    }
    ConfigManager* config = ConfigManager::getSingletonPtr();
    const auto offer = static_cast<ConfigManager::StoreOffer>(entry->getTag());
    // The entry was enabled or disabled at the last update, so availability is asked again at the
    // moment of the choice.
    if (config->isOfferAvailable(offer)) {
        config->takeOffer(offer);
    }
}
