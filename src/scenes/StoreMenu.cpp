#include "scenes/StoreMenu.h"

#include "common/Translation.h"
#include "engine/core/Director.h"
#include "engine/core/EventListener.h"
#include "engine/core/Scene.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "scenes/BackgroundLayer.h"
#include "scenes/MenuEntries.h"
#include "scenes/MenuHeader.h"
#include "scenes/MenuTexts.h"
#include "services/ConfigManager.h"

namespace {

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
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

StoreMenu* StoreMenu::create() {
    return engine::create<StoreMenu>();
}

bool StoreMenu::init() {
    if (!Layer::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    setAnchorPoint({0, 0});
    setPosition(engine::Director::getInstance().getVisibleOrigin());

    addChild(BackgroundLayer::create(), -100);

    header = MenuHeader::create("icon_home.png", tr("Store"));
    header->getButton()->addTouchEventListener(
        [this](engine::Button* sender, engine::TouchPhase kind) {
            menuButtonClicked(sender, kind);
        });
    // The balance takes the line under the bar, growing downwards with its text.
    header->getSubtitleLabel()->setOverflow(engine::TextOverflow::ResizeHeight);
    addChild(header);

    offerList = engine::ScrollList::create(engine::ScrollList::Direction::Vertical);
    offerList->setBounceEnabled(true);
    offerList->setContentSize({visible.width - 7, visible.height - 130 - 110});
    offerList->setPosition(7, 110);
    offerList->setScrollBarPositionFromCorner({7, 7});
    offerList->setItemsMargin(-2);
    offerList->setGravity(engine::ScrollList::Gravity::CenterVertical);
    offerList->addSelectionListener(
        [this](engine::ScrollList* sender, engine::ScrollList::SelectionEvent event) {
            selectedItemEvent(sender, event);
        });
    addChild(offerList);

    scheduleUpdate();
    return true;
}

engine::Label* StoreMenu::getBalanceLabel() const {
    return header->getSubtitleLabel();
}

void StoreMenu::onSceneActivated() {
    Layer::onSceneActivated();
    keyListener = engine::KeyListener::create();
    keyListener->onKeyReleased = [](engine::KeyCode key) {
        if (key == engine::KeyCode::Back) {
            playMenuClick();
            engine::Director::getInstance().popScene();
        }
    };
    addEventListener(keyListener);
    fillOffers();
}

void StoreMenu::onSceneDeactivated() {
    engine::Director::getInstance().getEventDispatcher().removeListener(keyListener);
    keyListener = nullptr;
    offerList->removeAllItems();
    Layer::onSceneDeactivated();
}

void StoreMenu::fillOffers() {
    offerList->removeAllItems();
    for (const Offer& offer : offers) {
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
        auto* entry = static_cast<engine::Widget*>(item);
        const auto offer = static_cast<ConfigManager::StoreOffer>(entry->getTag());
        const bool available = config->isOfferAvailable(offer);
        entry->setOpacity(available ? 255 : 128);
        entry->setEnabled(available);
        getEntryLabel(entry, "PriceLabel")->setString(config->getOfferLabel(offer));
    }
}

void StoreMenu::menuButtonClicked(engine::Button*, engine::TouchPhase kind) {
    if (kind == engine::TouchPhase::Began) {
        playMenuClick();
    } else if (kind == engine::TouchPhase::Ended) {
        engine::Director::getInstance().popToRootScene();
    }
}

void StoreMenu::selectedItemEvent(engine::ScrollList* sender,
                                  engine::ScrollList::SelectionEvent event) {
    if (event == engine::ScrollList::SelectionEvent::Started) {
        playMenuClick();
        return;
    }
    const engine::Node* entry = sender->getItem(sender->getSelectedIndex());
    if (entry == nullptr) {
        return;
    }
    ConfigManager* config = ConfigManager::getSingletonPtr();
    const auto offer = static_cast<ConfigManager::StoreOffer>(entry->getTag());
    if (config->isOfferAvailable(offer)) {
        config->takeOffer(offer);
    }
}
