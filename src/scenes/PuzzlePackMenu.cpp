/*
 * Shows the puzzle packs as a scrolling list headed by the tutorial, and turns a choice into a
 * pushed scene or a window. The list lives only while the scene is active: activation fills it
 * from ConfigManager and deactivation empties it. Each entry's tag says what it stands for, and
 * both the scrolling and the selection code read the tag rather than the position. Both windows
 * report their buttons to windowButtonClicked, which compares the window pointer with the two
 * members to tell them apart.
 */
#include "scenes/PuzzlePackMenu.h"

#include "common/Translation.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/RadialProgress.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "scenes/MenuEntries.h"
#include "scenes/MenuHeader.h"
#include "scenes/MenuScreen.h"
#include "scenes/MenuTexts.h"
#include "scenes/PuzzleListMenu.h"
#include "scenes/PuzzleTutorialScene.h"
#include "services/ConfigManager.h"
#include "windows/DialogWindow.h"
#include "windows/HintWindow.h"
#include "windows/MenuList.h"
#include "windows/WindowBackground.h"
#include "windows/WindowOpening.h"

#include <cstdio>

namespace {

// The tag of the tutorial's entry; the packs' entries carry their pack number.
constexpr int tutorialTag = -1;
// Packs 1 to 5 are always listed; beyond them the list ends with the first locked pack.
constexpr int alwaysListed = 5;
// Feeds only the amount shown in the locked window. The unlocking call in windowButtonClicked is
// passed no price, so changing this number changes the display alone.
constexpr int packPrice = 50;
constexpr float scrollDuration = 0.5f;

} // namespace

engine::Scene* PuzzlePackMenu::createScene() {
    return createSceneWith(create());
}

PuzzlePackMenu* PuzzlePackMenu::create() {
    return engine::create<PuzzlePackMenu>();
}

// Builds the fixed parts only. The list stays empty until onSceneActivated fills it.
bool PuzzlePackMenu::init() {
    if (!Layer::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    placeOnScreen(*this);

    header = MenuHeader::create("icon_home.png", tr("Puzzle"));
    header->getButton()->addTouchEventListener(
        [this](engine::Button* sender, engine::TouchPhase kind) {
            menuButtonClicked(sender, kind);
        });
    header->getSubtitleLabel()->setString(
        tr("Create a chain reaction to clear the level at once!"));
    addChild(header);

    packList = createMenuList(
        -2, engine::ScrollList::Gravity::Left,
        [this](engine::ScrollList* sender, engine::ScrollList::SelectionEvent event) {
            selectedItemEvent(sender, event);
        });
    // The width gives up the same 7 units by which the list is shifted right, so its right edge
    // still meets the screen's: on a width of 640 it runs from 7 to 640. The 130 units taken off
    // the height stay free above it for the header.
    packList->setContentSize({visible.width - 7, visible.height - 130});
    packList->setPosition(7, 0);
    addChild(packList);

    windowBackground = WindowBackground::create();
    addChild(windowBackground, 9999);

    // The pending scroll is carried out in update, which needs this to be called every frame.
    scheduleUpdate();
    return true;
}

// Rebuilding on each activation makes progress gained in a pushed scene show up when the player
// comes back.
void PuzzlePackMenu::onSceneActivated() {
    Layer::onSceneActivated();
    keyListener = leaveOnBackKey(*this);
    createPackList();
    if (ConfigManager::getSingletonPtr()->shouldAskForPuzzleTutorial()) {
        showTutorialWindow();
    }
    ConfigManager::getSingletonPtr()->logScreen("PuzzlePackMenu");
}

void PuzzlePackMenu::onSceneDeactivated() {
    stopListening(keyListener);
    packList->removeAllItems();
    Layer::onSceneDeactivated();
}

// The ### texts are placeholders. The name is replaced here, but the progress text stays until the
// caller sets it, even if only to an empty string as for the tutorial.
engine::Widget* PuzzlePackMenu::createEntry(int tag, const std::string& name) const {
    engine::Widget* entry = createPackEntry("Pack ###", "ProgressLabel", "###/###");
    entry->setTag(tag);
    getEntryLabel(entry, "PackLabel")->setString(name);
    return entry;
}

void PuzzlePackMenu::createPackList() {
    packList->removeAllItems();
    engine::Widget* tutorial = createEntry(tutorialTag, tr("Tutorial"));
    getEntryLabel(tutorial, "ProgressLabel")->setString("");
    centreOn(*getEntryPart(tutorial, "Icon"), engine::Sprite::create("icon_next.png"));
    packList->pushBackItem(tutorial);

    const ConfigManager* config = ConfigManager::getSingletonPtr();
    for (int pack = 0; pack < config->getPuzzlePackNbr(); ++pack) {
        engine::Widget* entry = createEntry(pack, fillNumber(tr("Pack %d"), pack + 1, 64));
        const int count = config->getPuzzleCount(pack);
        // A percentage rounded down, so 100 appears only when the whole pack is solved: 199 of 200
        // gives 99. An empty pack counts as 0 instead of dividing by zero.
        const int solved = count > 0 ? 100 * config->getPuzzlePackSolvedNbr(pack) / count : 0;
        char progress[64];
        std::snprintf(progress, sizeof progress, "%d/%d", solved, 100);
        getEntryLabel(entry, "ProgressLabel")->setString(progress);

        engine::Node& icon = *getEntryPart(entry, "Icon");
        const int status = config->getPuzzlePackStatus(pack);
        // The test uses the rounded percentage, so an open pack with 1 of 150 solved (0 percent)
        // still gets the plain icon below rather than a ring.
        if (status == 1 && solved > 0) {
            engine::RadialProgress* ring = engine::RadialProgress::create("icon_progress.png");
            ring->setPercentage(static_cast<float>(solved));
            centreOn(icon, ring);
        } else if (status == 1) {
            centreOn(icon, engine::Sprite::create("icon_next.png"));
        } else if (status == 2) {
            centreOn(icon, engine::Sprite::create("icon_done.png"));
        } else {
            centreOn(icon, engine::Sprite::create("icon_lock.png"));
            entry->setOpacity(128);
        }
        packList->pushBackItem(entry);
        // Checked after the entry was added, so the locked pack that ends the list is itself
        // visible. With packs 0 to 2 open and the rest locked, the list stops after pack 4, shown
        // as "Pack 5".
        if (status == 0 && pack >= alwaysListed - 1) {
            break;
        }
    }
    scrollToCurrent = true;
}

// Scrolls once per rebuild. Clearing the flag first leaves the player's own scrolling alone from
// then on.
void PuzzlePackMenu::update(float dt) {
    Layer::update(dt);
    if (!scrollToCurrent) {
        return;
    }
    scrollToCurrent = false;
    // The first pack still being played, or the tutorial when there is none.
    const ConfigManager* config = ConfigManager::getSingletonPtr();
    // Item 0 is the tutorial, which createPackList adds first. Positions are therefore one ahead
    // of pack numbers: pack 0 is item 1.
    int target = 0;
    for (std::size_t i = 0; i < packList->getItems().size(); ++i) {
        const int tag = packList->getItems()[i]->getTag();
        // The tag is tested first so that -1 is never passed on as a pack number.
        if (tag != tutorialTag && config->getPuzzlePackStatus(tag) == 1) {
            target = static_cast<int>(i);
            break;
        }
    }
    packList->scrollToItem(target, scrollDuration);
}

void PuzzlePackMenu::menuButtonClicked(engine::Button*, engine::TouchPhase kind) {
    clickThenAct(kind, [] { engine::Director::getInstance().popToRootScene(); });
}

// Events that choose no entry are ignored. Any status other than 0 lets the pack open, finished
// packs included.
void PuzzlePackMenu::selectedItemEvent(engine::ScrollList* sender,
                                       engine::ScrollList::SelectionEvent event) {
    const engine::Node* entry = chosenEntry(*sender, event);
    if (entry == nullptr) {
        return;
    }
    const int pack = entry->getTag();
    if (pack == tutorialTag) {
        launchTutorial();
    } else if (ConfigManager::getSingletonPtr()->getPuzzlePackStatus(pack) != 0) {
        engine::Director::getInstance().pushScene(PuzzleListMenu::createScene(pack));
    } else {
        showLockedWindow(pack);
    }
}

// Does nothing while a locked window is already set, so repeated taps cannot stack windows.
void PuzzlePackMenu::showLockedWindow(int pack) {
    if (lockedWindow != nullptr) {
        return;
    }
    lockedWindow = HintWindow::create();
    openWindow(*this, *lockedWindow, *windowBackground, this, screenCentre());
    lockedWindow->setHintAmount(packPrice);
    // The pack shown as "Pack n + 1" opens when the one before it, "Pack n", is completed.
    lockedWindow->setCustomText(fillNumber(tr("or complete Pack %d"), pack, 128));
}

void PuzzlePackMenu::closeLockedWindow() {
    closeOpenWindow(lockedWindow, *windowBackground);
}

void PuzzlePackMenu::showTutorialWindow() {
    if (tutorialWindow != nullptr) {
        return;
    }
    tutorialWindow = createTutorialOffer(tr("This is your first time playing in Puzzle mode! "
                                            "Would you like to watch a short explanation?"));
    openWindow(*this, *tutorialWindow, *windowBackground, this, screenCentre());
}

void PuzzlePackMenu::closeTutorialWindow() {
    closeOpenWindow(tutorialWindow, *windowBackground);
}

void PuzzlePackMenu::launchTutorial() {
    engine::Director::getInstance().pushScene(PuzzleTutorialScene::createScene());
    ConfigManager::getSingletonPtr()->logEvent("Puzzle", "Show tutorial", "", 0);
}

// Acts when the touch ends; its beginning only plays the click. The null test matters because a
// null window would otherwise equal whichever member is unset and pass as that window.
void PuzzlePackMenu::windowButtonClicked(Window* window, int index, engine::TouchPhase kind) {
    if (window == nullptr || (window != tutorialWindow && window != lockedWindow)) {
        return;
    }
    if (kind == engine::TouchPhase::Began) {
        playMenuClick();
        return;
    }
    if (kind != engine::TouchPhase::Ended) {
        return;
    }
    if (window == tutorialWindow) {
        // Recorded for either answer, and before the tutorial starts, because coming back from it
        // activates this scene and asks the question again.
        ConfigManager::getSingletonPtr()->dontAskForPuzzleTutorial();
        closeTutorialWindow();
        if (index == 1) {
            launchTutorial();
        }
        return;
    }
    closeLockedWindow();
    if (index == 1) {
        ConfigManager::getSingletonPtr()->unlockFirstPuzzlePack();
        // The entries keep the state they were built with, so the list is built anew to show the
        // unlocked pack. This also scrolls it again.
        createPackList();
    }
}
