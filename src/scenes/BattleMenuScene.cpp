/*
 * Lets the player fill four seats, pick a board from a carousel and start a battle. init builds
 * the fixed widgets, each activation fills both lists from ConfigManager, and deactivation empties
 * them. The choices are stored in ConfigManager, and the widgets carry only tags: a seat number in
 * the player list, a board index in the carousel. Handlers read the tag, change the configuration
 * and refresh the entry concerned. Windows open over one shared background and report back through
 * windowButtonClicked, which finds out by pointer which one was used.
 */
#include "scenes/BattleMenuScene.h"

#include "audio/MusicSoundManager.h"
#include "common/Translation.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/Scene.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "model/Grid.h"
#include "model/PlayerAtom.h"
#include "scenes/BattleScene.h"
#include "scenes/BattleTutorialScene.h"
#include "scenes/MenuEntries.h"
#include "scenes/MenuHeader.h"
#include "scenes/MenuScreen.h"
#include "scenes/MenuTexts.h"
#include "services/ConfigManager.h"
#include "views/BoardAnimations.h"
#include "windows/DialogWindow.h"
#include "windows/GameLabels.h"
#include "windows/HintWindow.h"
#include "windows/MenuList.h"
#include "windows/PickShapeWindow.h"
#include "windows/PickSoundWindow.h"
#include "windows/WindowBackground.h"
#include "windows/WindowOpening.h"

#include <algorithm>

namespace {

// Seats are numbered 0 to 3, and the same number serves as tag, list index and configuration
// index.
constexpr int seatCount = 4;
// Both the amount the hint window shows for a locked board and the amount charged when it is
// unlocked.
constexpr int boardPrice = 50;
// A preview cell, and the height of a board ten cells high, the largest a preview is drawn.
constexpr float previewPitch = 68;
constexpr float tallestPreview = 680;
constexpr float scrollDuration = 0.5f;

// The name is how updatePlayerItem finds the button again. The button comes without an icon, which
// updatePlayerItem puts inside it.
engine::Button* createSeatButton(const char* name, float x) {
    engine::Button* button =
        engine::Button::create("icon_button_normal.png", "icon_button_pushed.png");
    button->setName(name);
    button->setPosition(x, 40);
    button->setZoomScale(0.1f);
    button->setPressedActionEnabled(true);
    // Passes the seat's colour and dimming on to the icon inside the button.
    button->setCascadeOpacityEnabled(true);
    button->setCascadeColorEnabled(true);
    return button;
}

// The picture of a preview cell and its turn: the corner picture is drawn as the top-right
// corner.
const char* cellPicture(int c, int r, int columns, int rows, float& rotation) {
    // Row 0 is the bottom row. On a board of 5 by 8, (0, 0) is turned by 180 degrees, (0, 7) by
    // -90 and (4, 0) by 90, while (4, 7) keeps the picture as drawn. The rotation is reset first,
    // so the caller gets 0 for plain cells too.
    rotation = 0;
    if (c == 0 && r == 0) {
        rotation = 180;
    } else if (c == 0 && r == rows - 1) {
        rotation = -90;
    } else if (c == columns - 1 && r == 0) {
        rotation = 90;
    } else if (!(c == columns - 1 && r == rows - 1)) {
        return "grid_empty.png";
    }
    return "grid_empty_corner.png";
}

} // namespace

engine::Scene* BattleMenuScene::createScene() {
    return createSceneWith(create());
}

BattleMenuScene* BattleMenuScene::create() {
    return engine::create<BattleMenuScene>();
}

// The order matters in one place: the carousel's height is worked out from the player list's
// position, so that list is placed first. Both lists stay empty until the scene is activated.
bool BattleMenuScene::init() {
    if (!Layer::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const float w = visible.width;
    const float h = visible.height;
    placeOnScreen(*this);

    header = MenuHeader::create("icon_home.png", tr("Battle"));
    header->getButton()->addTouchEventListener(
        [this](engine::Button* sender, engine::TouchPhase kind) {
            menuButtonClicked(sender, kind);
        });
    helpButton = header->addRoundButton(604, "icon_help.png");
    helpButton->addTouchEventListener([this](engine::Button* sender, engine::TouchPhase kind) {
        tutorialButtonClicked(sender, kind);
    });
    // The help button glows, to be found.
    engine::Sprite* glow = engine::Sprite::create("icon_button_pushed.png");
    // Invisible at first, so the first fade-in starts from nothing; each cycle then takes two
    // seconds.
    glow->setOpacity(0);
    glow->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeIn::create(1), engine::FadeOut::create(1)})));
    centreOn(*helpButton, glow);
    glow->setLocalZOrder(2);
    header->getSubtitleLabel()->setString(tr("Eliminate all your opponent's cells!"));
    addChild(header);

    // The selection events of this list arrive in selectedItemEvent as well, but lead to nothing
    // there: a seat is changed through the buttons inside its entry.
    playerList = createMenuList(
        -2, engine::ScrollList::Gravity::Left,
        [this](engine::ScrollList* sender, engine::ScrollList::SelectionEvent event) {
            selectedItemEvent(sender, event);
        });
    playerList->setContentSize({w - 7, 343});
    playerList->setPosition(7, h - 473);
    addChild(playerList);

    playButton = engine::Button::create("button_normal.png", "button_pushed.png");
    playButton->setNineSliceEnabled(true);
    playButton->setContentSize({350, 70});
    playButton->setPosition(w / 2, 55);
    playButton->addTouchEventListener([this](engine::Button* sender, engine::TouchPhase kind) {
        playButtonClicked(sender, kind);
    });
    playButton->addChild(createBoxedLabel(tr("Play!"), 42, engine::Rect(5, 5, 340, 60),
                                          engine::TextAlignment::Center,
                                          engine::TextOverflow::ShrinkToFit),
                         2);
    addChild(playButton);

    // The carousel fills the room between the Play button and the seats.
    const float carouselHeight = playerList->getPosition().y - 110 - 20;
    // On a screen 1136 high the player list stands at 1136 - 473 = 663, which leaves 663 - 110 -
    // 20 = 533 for the carousel and 483 for a preview. createGridItem scales by this size, so it
    // must be set before the carousel is filled.
    previewMaxSize = {w - 150, carouselHeight - 50};
    gridList = engine::ScrollList::create(engine::ScrollList::Direction::Horizontal);
    gridList->setBounceEnabled(true);
    gridList->setContentSize({w, carouselHeight});
    gridList->setPosition(0, 110);
    gridList->setScrollBarPositionFromCorner({7, 7});
    gridList->setItemsMargin(100);
    gridList->setMagneticCentring(true);
    gridList->addSelectionListener(
        [this](engine::ScrollList* sender, engine::ScrollList::SelectionEvent event) {
            selectedItemEvent(sender, event);
        });
    addChild(gridList);

    // There is nothing to scroll to yet; activation raises the flag once the boards are in the
    // list.
    scrollToSelected = false;
    windowBackground = WindowBackground::create();
    // The high order puts the background above the header, the lists and the Play button.
    addChild(windowBackground, 9999);
    scheduleUpdate();
    return true;
}

void BattleMenuScene::onSceneActivated() {
    Layer::onSceneActivated();
    // Kept so that deactivation can stop this same listener.
    keyListener = leaveOnBackKey(*this);
    // Filled afresh at each activation, since deactivation emptied the lists; this also picks up
    // settings changed in the meantime.
    fillPlayerList();
    fillGridList();
    ConfigManager* config = ConfigManager::getSingletonPtr();
    if (config->shouldAskForBattleTutorial()) {
        showTutorialWindow();
    }
    // Only a request: the next update does the scrolling, after the carousel has been filled.
    scrollToSelected = true;
    config->logScreen("BattleMenuScene");
}

// Undoes the activation: the listener stops and the entries go, while the lists themselves stay
// for the next activation.
void BattleMenuScene::onSceneDeactivated() {
    stopListening(keyListener);
    playerList->removeAllItems();
    gridList->removeAllItems();
    Layer::onSceneDeactivated();
}

// Builds one seat's entry without its text or icons, which updatePlayerItem adds. The instrument
// and shape buttons are children of the large seat button and lie on top of it.
engine::Widget* BattleMenuScene::createPlayerItem(int seat) {
    engine::Widget* entry =
        createListEntry("player_item_normal.png", "player_item_pushed.png", true);
    // The seat is set on the entry for updatePlayerItem and on each button for the click handlers,
    // which see only their sender.
    entry->setTag(seat);
    engine::Button* button = getEntryButton(entry);
    button->setTag(seat);
    button->addTouchEventListener([this](engine::Button* sender, engine::TouchPhase kind) {
        playerButtonClicked(sender, kind);
    });

    // Empty for now; the name lets updatePlayerItem find the label and set its text.
    engine::Label* label = engine::Label::create(gameFont, "");
    label->setName("Label");
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(28, 40);
    button->addChild(label);

    engine::Button* instrument = createSeatButton("Instrument", 514);
    instrument->setTag(seat);
    instrument->addTouchEventListener([this](engine::Button* sender, engine::TouchPhase kind) {
        instrumentButtonClicked(sender, kind);
    });
    button->addChild(instrument, 1);
    engine::Button* shape = createSeatButton("Shape", 587);
    shape->setTag(seat);
    shape->addTouchEventListener([this](engine::Button* sender, engine::TouchPhase kind) {
        shapeButtonClicked(sender, kind);
    });
    button->addChild(shape, 1);
    return entry;
}

void BattleMenuScene::fillPlayerList() {
    playerList->removeAllItems();
    // Entries go in by seat order, so the list index equals the seat. The handlers rely on this
    // when they call getItem with a seat number.
    for (int seat = 0; seat < seatCount; ++seat) {
        engine::Widget* entry = createPlayerItem(seat);
        playerList->pushBackItem(entry);
        updatePlayerItem(entry);
    }
}

// Makes a touchable carousel entry with the board's picture and a lock; update decides in each
// frame whether the lock shows.
engine::Widget* BattleMenuScene::createGridItem(int index) {
    engine::Node* preview =
        createGridPreview(ConfigManager::getSingletonPtr()->getBattleGrid(index));
    preview->setName("preview");
    const engine::Size size = preview->getContentSize();
    // The smallest of three ratios wins: fit the width, fit the height, and the scale of a board
    // ten cells high. The last keeps small boards at a common cell size. With 490 by 483
    // available, a 5 by 8 board (340 by 544) could take 0.89 but gets 483 / 680 = 0.71, while a 7
    // by 11 board (476 by 748) must shrink to 0.65. A preview without a size gets scale 0 instead
    // of a division by zero.
    const float scale = std::min({size.width > 0 ? previewMaxSize.width / size.width : 0.0f,
                                  size.height > 0 ? previewMaxSize.height / size.height : 0.0f,
                                  previewMaxSize.height / tallestPreview});
    preview->setScale(scale);

    engine::Widget* entry = engine::Widget::create();
    entry->setTouchEnabled(true);
    entry->setCascadeOpacityEnabled(true);
    entry->setCascadeColorEnabled(true);
    entry->setTag(index);
    // As wide as the scaled board but as high as the carousel, so touches above and below the
    // picture count for the board too.
    entry->setContentSize({scale * size.width, gridList->getContentSize().height});
    engine::Sprite* lock = engine::Sprite::create("icon_lock_big.png");
    lock->setOpacity(200);
    lock->setTag(index);
    // This name and the preview's are what update looks the children up by; renaming either breaks
    // it there.
    lock->setName("lock icon");
    centreOn(*entry, lock);
    centreOn(*entry, preview);
    return entry;
}

void BattleMenuScene::fillGridList() {
    gridList->removeAllItems();
    const int boards = ConfigManager::getSingletonPtr()->getBattleGridNbr();
    for (int index = 0; index < boards; ++index) {
        gridList->pushBackItem(createGridItem(index));
    }
}

// Draws the empty cells and the walls of a board as one node. Without a grid the node has no
// children and no size, which createGridItem turns into scale 0.
engine::Node* BattleMenuScene::createGridPreview(const Grid* grid) {
    engine::Node* preview = engine::Node::create();
    // Lets the dimming of a locked board reach its cells.
    preview->setCascadeOpacityEnabled(true);
    if (grid == nullptr) {
        return preview;
    }
    const int columns = grid->getSize().x;
    const int rows = grid->getSize().y;
    preview->setContentSize(
        {previewPitch * static_cast<float>(columns), previewPitch * static_cast<float>(rows)});
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            float rotation = 0;
            engine::Sprite* cell =
                engine::Sprite::create(cellPicture(c, r, columns, rows, rotation));
            cell->setRotation(rotation);
            // The wall is a child of the cell, so the cell has to pass the opacity on once more.
            cell->setCascadeOpacityEnabled(true);
            // Cells are laid out around the preview's own origin: five columns lie at -136, -68,
            // 0, 68 and 136, four at -102, -34, 34 and 102.
            cell->setPosition(
                (static_cast<float>(c) - static_cast<float>(columns - 1) / 2) * previewPitch,
                (static_cast<float>(r) - static_cast<float>(rows - 1) / 2) * previewPitch);
            const Atom* atom = grid->getAtomAtGridPos({c, r});
            // Other atoms are not drawn; the preview shows only where the board is blocked.
            if (atom != nullptr && atom->getType() == AtomType::Wall) {
                centreOn(*cell, engine::Sprite::create("grid_wall.png"));
            }
            preview->addChild(cell);
        }
    }
    return preview;
}

// Carries out a pending scroll once, then brings the look of each board in line with its lock. As
// this runs every frame, an unlocked board brightens without the list being rebuilt.
void BattleMenuScene::update(float dt) {
    Layer::update(dt);
    const ConfigManager* config = ConfigManager::getSingletonPtr();
    const auto& boards = gridList->getItems();
    if (scrollToSelected) {
        scrollToSelected = false;
        const int selected = config->getSelectedBattleGrid();
        for (std::size_t i = 0; i < boards.size(); ++i) {
            // Boards are matched by tag and scrolled to by list position. When no tag matches, the
            // carousel stays where it is.
            if (boards[i]->getTag() == selected) {
                gridList->scrollToItem(static_cast<int>(i), scrollDuration);
            }
        }
    }
    for (engine::Node* board : boards) {
        const bool unlocked = config->isBattleGridUnlocked(board->getTag());
        board->getChildByName("preview")->setOpacity(unlocked ? 255 : 80);
        board->getChildByName("lock icon")->setVisible(!unlocked);
    }
}

// Brings one entry up to date with the configuration: text, both icons, colour and opacity. It has
// to be called after each change to a seat, because nothing refreshes the entries by itself. A
// null entry is ignored.
void BattleMenuScene::updatePlayerItem(engine::Node* entry) {
    if (entry == nullptr) {
        return;
    }
    const int seat = entry->getTag();
    const ConfigManager* config = ConfigManager::getSingletonPtr();
    const ConfigManager::PlayerType type = config->getPlayerType(seat);
    // Stays for an empty seat; the two branches below replace it for a person or a computer.
    std::string text = tr("Add player");
    if (type == ConfigManager::Human) {
        // Seats count from 0 and the text from 1, so seat 0 reads as player 1.
        text = fillNumber(tr("Player %d"), seat + 1, 64);
    } else if (type == ConfigManager::Computer) {
        text = aiLevelName(config->getAILevel(seat));
    }
    getEntryLabel(entry, "Label")->setString(text);

    engine::Node* instrument = getEntryPart(entry, "Instrument");
    // Takes the former icon away first, or each refresh would stack one more on the button.
    instrument->removeAllChildren();
    centreOn(*instrument,
             engine::Sprite::create(MusicSoundManager::getSingletonPtr()->getInstrumentIcon(
                 config->getPlayerInstrument(seat))));
    engine::Node* shape = getEntryPart(entry, "Shape");
    shape->removeAllChildren();
    centreOn(*shape,
             engine::Sprite::create(PlayerAtom::getShapeIcon(config->getPlayerShape(seat))));

    entry->setColor(playerColor(seat));
    // An empty seat stays visible at about a quarter of full opacity, so it can still be found and
    // filled.
    entry->setOpacity(type == ConfigManager::None ? 64 : 255);
}

// Starts a battle on an unlocked board, or offers to unlock a locked one. Play, a tap on a board
// and a completed unlocking all come through here.
void BattleMenuScene::launchBattle(int index) {
    ConfigManager* config = ConfigManager::getSingletonPtr();
    // Stored even for a locked board: the hint window's answer reads the board to unlock from this
    // selection, and the requested scroll uses it as its target.
    config->selectBattleGrid(index);
    if (config->isBattleGridUnlocked(index)) {
        engine::Director::getInstance().pushScene(BattleScene::createScene());
        config->logEvent("Battle", "Play", "grid", index);
    } else {
        scrollToSelected = true;
        showHintWindow(boardPrice);
    }
}

// The pointer doubles as the sign that the window is open, so a second request while it is up does
// nothing.
void BattleMenuScene::showHintWindow(int amount) {
    if (hintWindow != nullptr) {
        return;
    }
    hintWindow = HintWindow::create();
    openWindow(*this, *hintWindow, *windowBackground, this, screenCentre());
    hintWindow->setHintAmount(amount);
}

void BattleMenuScene::closeHintWindow() {
    closeOpenWindow(hintWindow, *windowBackground);
}

// pickedSeat must be set beforehand: it selects whose instrument is marked here and who receives
// the choice later.
void BattleMenuScene::showPickSoundWindow() {
    if (pickSoundWindow == nullptr) {
        pickSoundWindow = PickSoundWindow::create();
        pickSoundWindow->setCurrentItem(
            ConfigManager::getSingletonPtr()->getPlayerInstrument(pickedSeat));
        openWindow(*this, *pickSoundWindow, *windowBackground, this, screenCentre());
    }
}

void BattleMenuScene::closePickSoundWindow() {
    closeOpenWindow(pickSoundWindow, *windowBackground);
}

// Works like the sound picker, with the same need for pickedSeat.
void BattleMenuScene::showPickShapeWindow() {
    if (pickShapeWindow == nullptr) {
        pickShapeWindow = PickShapeWindow::create();
        pickShapeWindow->setCurrentItem(
            ConfigManager::getSingletonPtr()->getPlayerShape(pickedSeat));
        openWindow(*this, *pickShapeWindow, *windowBackground, this, screenCentre());
    }
}

void BattleMenuScene::closePickShapeWindow() {
    closeOpenWindow(pickShapeWindow, *windowBackground);
}

// Reached by the help button and, until the offer has been answered, on activation.
void BattleMenuScene::showTutorialWindow() {
    if (tutorialWindow != nullptr) {
        return;
    }
    tutorialWindow = createTutorialOffer(tr("This is your first time playing in Battle mode! "
                                            "Would you like to watch a short explanation?"));
    openWindow(*this, *tutorialWindow, *windowBackground, this, screenCentre());
}

void BattleMenuScene::closeTutorialWindow() {
    closeOpenWindow(tutorialWindow, *windowBackground);
}

void BattleMenuScene::launchTutorial() {
    engine::Director::getInstance().pushScene(BattleTutorialScene::createScene());
    ConfigManager::getSingletonPtr()->logEvent("Battle", "Show tutorial", "", 0);
}

void BattleMenuScene::menuButtonClicked(engine::Button*, engine::TouchPhase kind) {
    clickThenAct(kind, [] { engine::Director::getInstance().popToRootScene(); });
}

void BattleMenuScene::tutorialButtonClicked(engine::Button*, engine::TouchPhase kind) {
    clickThenAct(kind, [this] { showTutorialWindow(); });
}

void BattleMenuScene::playButtonClicked(engine::Button*, engine::TouchPhase kind) {
    clickThenAct(kind, [this] {
        // Play takes the board nearest the middle, whatever was selected before. An empty carousel
        // yields no board and the click has no effect.
        if (const engine::Node* board = gridList->getItem(gridList->getIndexNearestToCenter())) {
            launchBattle(board->getTag());
        }
    });
}

// Each click moves the seat one step on: person, computer from Easy up through the levels to
// Expert, then empty, then person again. Seat 1 skips the empty step. A seat's instrument and
// shape are left as they are.
void BattleMenuScene::playerButtonClicked(engine::Button* sender, engine::TouchPhase kind) {
    if (kind != engine::TouchPhase::Ended) {
        return;
    }
    const int seat = sender->getTag();
    ConfigManager* config = ConfigManager::getSingletonPtr();
    // Seat 0 is always a person; seat 1 always plays, so a battle has at least two players.
    if (seat == 0) {
        return;
    }
    switch (config->getPlayerType(seat)) {
    case ConfigManager::Human:
        config->setPlayerType(seat, ConfigManager::Computer);
        // Starts again from the lowest level, whatever level the seat had when it was last a
        // computer.
        config->setAILevel(seat, AI::Easy);
        break;
    case ConfigManager::Computer:
        if (config->getAILevel(seat) < AI::Expert) {
            // Relies on the levels being consecutive values with Expert as the highest.
            config->setAILevel(seat, static_cast<AI::AILevel>(config->getAILevel(seat) + 1));
        } else {
            config->setPlayerType(seat, seat == 1 ? ConfigManager::Human : ConfigManager::None);
        }
        break;
    case ConfigManager::None:
        config->setPlayerType(seat, ConfigManager::Human);
        break;
    }
    // Seat and list index agree because fillPlayerList adds the entries in seat order.
    updatePlayerItem(playerList->getItem(seat));
}

void BattleMenuScene::instrumentButtonClicked(engine::Button* sender, engine::TouchPhase kind) {
    if (kind == engine::TouchPhase::Ended) {
        // Remembered here because the picker later reports only the chosen item, not the seat it
        // was opened for.
        pickedSeat = sender->getTag();
        showPickSoundWindow();
    }
}

void BattleMenuScene::shapeButtonClicked(engine::Button* sender, engine::TouchPhase kind) {
    if (kind == engine::TouchPhase::Ended) {
        // Set before the window opens, which reads it at once to mark the current shape.
        pickedSeat = sender->getTag();
        showPickShapeWindow();
    }
}

void BattleMenuScene::selectedItemEvent(engine::ScrollList* sender,
                                        engine::ScrollList::SelectionEvent event) {
    const engine::Node* entry = chosenEntry(*sender, event);
    // Both lists report here, so the sender is checked: a seat number taken for a board index
    // would start the wrong board.
    if (sender == gridList && entry != nullptr) {
        launchBattle(entry->getTag());
    }
}

// Handles the buttons of all four windows. The pickers are dealt with first and act on any touch
// phase; the tutorial offer and the hint window click when touched and act only on release.
void BattleMenuScene::windowButtonClicked(Window* window, int index, engine::TouchPhase kind) {
    if (window == nullptr) {
        return;
    }
    ConfigManager* config = ConfigManager::getSingletonPtr();
    // A picker reports a choice when it is made, and its close button as soon as it is
    // touched: either way the picker closes at once.
    if (window == pickSoundWindow) {
        // A negative index is the close button, which closes the picker and leaves the seat
        // unchanged.
        if (index >= 0) {
            config->setPlayerInstrument(pickedSeat,
                                        static_cast<MusicSoundManager::Instrument>(index));
            updatePlayerItem(playerList->getItem(pickedSeat));
        }
        closePickSoundWindow();
        return;
    }
    if (window == pickShapeWindow) {
        if (index >= 0) {
            config->setPlayerShape(pickedSeat, static_cast<PlayerAtom::ShapeType>(index));
            updatePlayerItem(playerList->getItem(pickedSeat));
        }
        closePickShapeWindow();
        return;
    }
    // A window that is not one of those now open is ignored, so its late touches change nothing.
    if (window != tutorialWindow && window != hintWindow) {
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
        // Either answer settles the question, so declining also stops the offer from coming back
        // by itself; the help button still opens it.
        config->dontAskForBattleTutorial();
        closeTutorialWindow();
        if (index == 1) {
            launchTutorial();
        }
        return;
    }
    // Closed before launchBattle below, which may want to show this window again and could not
    // while it counts as open.
    closeHintWindow();
    const int board = config->getSelectedBattleGrid();
    // Index 1 accepts. The lock is checked again so that a board already unlocked is not charged
    // for.
    if (index == 1 && !config->isBattleGridUnlocked(board)) {
        // Must come before launchBattle, which tests the lock and would otherwise open the price
        // window again.
        config->unlockBattleGrid(board);
        config->useHint(boardPrice);
        launchBattle(board);
    }
}
