/*
 * Shows the levels of one pack as a list and opens the chosen one unless it is locked. The list is
 * filled when the scene is activated and emptied when it is deactivated, so a level solved in
 * between shows its new state on return. Filling it also raises a flag, and the next update
 * scrolls to the level the player should continue with. Each entry carries its level number as its
 * tag, which links a selection back to the configuration.
 */
#include "scenes/PuzzleListMenu.h"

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
#include "scenes/PuzzleScene.h"
#include "services/ConfigManager.h"
#include "windows/GameLabels.h"
#include "windows/MenuList.h"

namespace {

constexpr float scrollDuration = 0.5f;

// Levels grow warmer in colour as they grow harder.
engine::Color3B difficultyColor(int level) {
    // Levels count from 0 here, so the first step in colour falls between index 9, the tenth level
    // of the pack, and index 10.
    if (level < 10) {
        return {255, 255, 255};
    }
    if (level < 40) {
        return {255, 254, 150};
    }
    if (level < 70) {
        return {255, 174, 91};
    }
    if (level < 90) {
        return {255, 107, 69};
    }
    return {255, 78, 110};
}

// Replaces the difficulty colour on a skipped level, however hard it is.
constexpr engine::Color3B skippedColor{134, 193, 249};

} // namespace

engine::Scene* PuzzleListMenu::createScene(int pack) {
    return createSceneWith(create(pack));
}

PuzzleListMenu* PuzzleListMenu::create(int pack) {
    return engine::create<PuzzleListMenu>(pack);
}

bool PuzzleListMenu::init() {
    return Layer::init();
}

bool PuzzleListMenu::init(int shownPack) {
    if (!init()) {
        return false;
    }
    // Kept before anything else is built, because the title and later the list depend on it. Packs
    // count from 0 and are shown from 1.
    pack = shownPack;
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    placeOnScreen(*this);

    header = MenuHeader::create("icon_back.png", fillNumber(tr("Pack %d"), pack + 1, 64));
    header->getButton()->addTouchEventListener(
        [this](engine::Button* sender, engine::TouchPhase kind) {
            menuButtonClicked(sender, kind);
        });
    header->getSubtitleLabel()->setString(
        tr("Create a chain reaction to clear the level at once!"));
    addChild(header);

    levelList = createMenuList(
        2, engine::ScrollList::Gravity::Left,
        [this](engine::ScrollList* sender, engine::ScrollList::SelectionEvent event) {
            selectedItemEvent(sender, event);
        });
    // Leaves 130 at the top for the header and its line of text, and 7 at the left edge.
    levelList->setContentSize({visible.width - 7, visible.height - 130});
    levelList->setPosition(7, 0);
    addChild(levelList);

    scheduleUpdate();
    return true;
}

void PuzzleListMenu::onSceneActivated() {
    Layer::onSceneActivated();
    // The listener lives only while the scene is active, so the back key does not also close this
    // menu from under a level opened on top of it.
    keyListener = leaveOnBackKey(*this);
    createLevelList();
    ConfigManager::getSingletonPtr()->logScreen("PuzzleListMenu");
}

void PuzzleListMenu::onSceneDeactivated() {
    stopListening(keyListener);
    // The entries are dropped while another scene is shown; activation builds them again.
    levelList->removeAllItems();
    Layer::onSceneDeactivated();
}

void PuzzleListMenu::createLevelList() {
    // Cleared here as well, so calling this twice cannot list the levels twice.
    levelList->removeAllItems();
    const ConfigManager* config = ConfigManager::getSingletonPtr();
    for (int level = 0; level < config->getPuzzleCount(pack); ++level) {
        engine::Widget* entry =
            createListEntry("level_item_normal.png", "level_item_pushed.png", true);
        // selectedItemEvent reads this tag to learn which level was chosen.
        entry->setTag(level);
        engine::Button* button = getEntryButton(entry);

        // Numbers run on through the packs, a hundred to each: pack 2, level 4 is shown as level
        // 205.
        engine::Label* name =
            engine::Label::create(gameFont, fillNumber(tr("Level %d"), 100 * pack + level + 1, 64));
        name->setName("Label");
        name->setAnchorPoint({0, 0.5f});
        name->setPosition(58, 29);
        button->addChild(name);

        if (config->wasSolvedWithoutPowerup(pack, level)) {
            engine::Sprite* zorb = engine::Sprite::create("icon_zorb.png");
            zorb->setPosition(581, 29);
            button->addChild(zorb);
        }

        entry->setColor(difficultyColor(level));
        const int status = config->getPuzzleStatus(pack, level);
        // The status is the index into this array: 0 locked, 1 next, 2 done, 3 skipped. The order
        // must match those values, and a status outside 0 to 3 would read past the array.
        static const char* const stateIcons[] = {"icon_lock.png", "icon_next.png", "icon_done.png",
                                                 "icon_skipped.png"};
        engine::Sprite* state = engine::Sprite::create(stateIcons[status]);
        state->setPosition(34, 29);
        state->setScale(0.8f);
        button->addChild(state);
        // A locked level is shown at half opacity, which the entry passes on to its button.
        entry->setOpacity(status == 0 ? 128 : 255);
        if (status == 3) {
            // Set after the difficulty colour, so this one wins.
            entry->setColor(skippedColor);
        }
        levelList->pushBackItem(entry);
    }
    scrollToCurrent = true;
}

// Looks for the level to bring into view: the first skipped one, or else the last before the first
// locked one. Statuses 2, 2, 1, 0 give level 2, while 2, 3, 1, 0 give level 1. If no level is
// skipped or locked, the list goes to its start.
int PuzzleListMenu::findCurrentLevel() const {
    const ConfigManager* config = ConfigManager::getSingletonPtr();
    for (int level = 0; level < config->getPuzzleCount(pack); ++level) {
        const int status = config->getPuzzleStatus(pack, level);
        if (status == 3) {
            return level;
        }
        if (status == 0) {
            // When even the first level is locked there is none before it, so the result stays at
            // 0.
            return level > 0 ? level - 1 : 0;
        }
    }
    return 0;
}

void PuzzleListMenu::update(float dt) {
    Layer::update(dt);
    if (scrollToCurrent) {
        // Lowered before scrolling, so each filling of the list scrolls once and the player can
        // then move it freely.
        scrollToCurrent = false;
        levelList->scrollToItem(findCurrentLevel(), scrollDuration);
    }
}

void PuzzleListMenu::menuButtonClicked(engine::Button*, engine::TouchPhase kind) {
    clickThenAct(kind, [] { engine::Director::getInstance().popScene(); });
}

void PuzzleListMenu::selectedItemEvent(engine::ScrollList* sender,
                                       engine::ScrollList::SelectionEvent event) {
    const engine::Node* entry = chosenEntry(*sender, event);
    // The start of a touch gives a null entry and ends here with just its click. A locked level
    // clicks too but opens nothing.
    if (entry != nullptr &&
        ConfigManager::getSingletonPtr()->getPuzzleStatus(pack, entry->getTag()) != 0) {
        engine::Director::getInstance().pushScene(PuzzleScene::createScene(pack, entry->getTag()));
    }
}
