/*
 * Builds the home screen once in init and refreshes what depends on progress each time the scene
 * is activated. Activation reads the configuration, opens or locks the Battle entry, restarts both
 * ring animations and picks the sound picture. While the rings fill, update copies their current
 * percentage into the labels, so ring and number move together. The three entries push their menus
 * on top of this scene, which is why a return from one of them goes through activation again and
 * shows new figures.
 */
#include "scenes/MainMenuScene.h"

#include "audio/SoundManager.h"
#include "common/Translation.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/EaseActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/Scene.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/RadialProgress.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "scenes/BattleMenuScene.h"
#include "scenes/MenuEntries.h"
#include "scenes/MenuHeader.h"
#include "scenes/MenuScreen.h"
#include "scenes/MenuTexts.h"
#include "scenes/PuzzlePackMenu.h"
#include "scenes/StoreMenu.h"
#include "services/ConfigManager.h"
#include "windows/GameLabels.h"

#include <cstdio>

namespace {

// Marks the fill action on a ring so that a later fill can find and stop it.
constexpr int ringFillTag = 0x1201;

void setPercentText(engine::Label& label, const engine::RadialProgress& ring) {
    char text[16];
    // The cast drops the fraction: 2 of 3 solved ends at 66.67 and reads "66%", and "100%" appears
    // only once the ring is completely full.
    std::snprintf(text, sizeof text, "%d%%", static_cast<int>(ring.getPercentage()));
    label.setString(text);
}

} // namespace

engine::Scene* MainMenuScene::createScene() {
    return createSceneWith(create());
}

MainMenuScene* MainMenuScene::create() {
    return engine::create<MainMenuScene>();
}

bool MainMenuScene::init() {
    if (!Layer::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const float w = visible.width;
    const float h = visible.height;
    placeOnScreen(*this);

    // A plain node groups the logo's parts, so the circle and the star are placed relative to the
    // logo and not to the screen.
    engine::Node* logo = engine::Node::create();
    logo->setPosition(63, h - 46);
    logo->addChild(engine::Sprite::create("logo.png"), 0);
    engine::Sprite* circle = engine::Sprite::create("logo_circle.png");
    circle->setPosition(243, -55);
    // The circle pulses without end: one second down to 95% of its size, one second up to 105%.
    circle->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(1, 0.95f), engine::ScaleTo::create(1, 1.05f)})));
    logo->addChild(circle, 1);
    engine::Sprite* star = engine::Sprite::create("logo_star.png");
    star->setPosition(507, -208);
    // One full turn takes 30 seconds. The order of -1 below puts the star behind the logo picture,
    // while the circle at 1 lies in front.
    star->runAction(engine::RepeatForever::create(engine::RotateBy::create(30, 360)));
    logo->addChild(star, -1);
    addChild(logo);

    engine::Button* puzzle = addEntry(h - 420, "puzzle_icon.png", tr("Puzzle"));
    puzzle->addTouchEventListener([this](engine::Button* sender, engine::TouchPhase kind) {
        puzzleButtonClicked(sender, kind);
    });
    battleButton = addEntry(h - 540, "battle_icon.png", tr("Battle"));
    battleButton->addTouchEventListener([this](engine::Button* sender, engine::TouchPhase kind) {
        battleButtonClicked(sender, kind);
    });
    // Opacity has to be passed on at both levels: the button hands it to the plate, and the plate
    // to the icon on it. Without the second call the icon would stay bright on a locked entry.
    battleButton->setCascadeOpacityEnabled(true);
    battleButton->getChildByName("Plate")->setCascadeOpacityEnabled(true);
    battleLock = engine::Sprite::create("icon_lock.png");
    // The padlock is placed from the right edge, so it keeps its distance of 50 if the button's
    // picture changes width.
    battleLock->setPosition(battleButton->getContentSize().width - 50, 61);
    battleButton->addChild(battleLock);
    engine::Button* store = addEntry(h - 660, "shop_icon.png", tr("Store"));
    store->addTouchEventListener([this](engine::Button* sender, engine::TouchPhase kind) {
        shopButtonClicked(sender, kind);
    });

    // The rings share the screen's width with three equal gaps, halfway between the bottom
    // of the Store entry and the bottom of the screen.
    engine::Node* progress = engine::Node::create();
    // With a screen 1136 high and an entry 122 high, Store is centred at 476 and its lower edge is
    // at 415, so the rings are centred at 207.5.
    progress->setPosition(w / 2, (store->getPosition().y - store->getContentSize().height / 2) / 2);
    addChild(progress);
    puzzleRing = addRing(*progress, "puzzle_icon.png", tr("Completed"), puzzlePercentLabel);
    battleRing = addRing(*progress, "battle_icon.png", tr("Victories"), battlePercentLabel);
    const float ringWidth = puzzleRing->getContentSize().width;
    // For a width of 640 and rings 200 wide the gap is 80. The centres then lie 140 to either side
    // of the middle, at 180 and 460, which leaves 80 at the left, between the rings and at the
    // right.
    const float gap = (w - 2 * ringWidth) / 3;
    puzzleRing->setPosition(-(ringWidth + gap) / 2, 0);
    battleRing->setPosition((ringWidth + gap) / 2, 0);

    soundButton = engine::Button::create("sound_on.png");
    soundButton->setPosition(69, h - 60);
    soundButton->addTouchEventListener([this](engine::Button* sender, engine::TouchPhase kind) {
        soundButtonClicked(sender, kind);
    });
    addChild(soundButton);

    // The percentage labels depend on the per-frame update, so it has to be scheduled here. By now
    // both rings and both labels exist, and update uses them without a null check.
    scheduleUpdate();
    return true;
}

engine::Button* MainMenuScene::addEntry(float y, const char* icon, const std::string& text) {
    engine::Button* entry = engine::Button::create("menu_item_normal.png", "menu_item_pushed.png");
    entry->setPosition(getContentSize().width / 2, y);
    engine::Sprite* plate = engine::Sprite::create("main_menu_icon.png");
    // The name lets init find the Battle entry's plate again and make it fade with its button.
    plate->setName("Plate");
    plate->setPosition(61, 61);
    centreOn(*plate, engine::Sprite::create(icon));
    entry->addChild(plate);
    // The text box starts at 116, to the right of the plate centred at 61, and a long translation
    // shrinks to stay within its width of 405.
    entry->addChild(createBoxedLabel(text, 48, engine::Rect(116, 31, 405, 59),
                                     engine::TextAlignment::Left,
                                     engine::TextOverflow::ShrinkToFit),
                    2);
    addChild(entry);
    return entry;
}

// The ring is returned, while its number label goes out through the reference: each call fills the
// member the caller passes, and update later writes to that label. The ring is left at its default
// position, because init can only place the pair once it knows their width.
engine::RadialProgress* MainMenuScene::addRing(engine::Node& area, const char* icon,
                                               const std::string& caption,
                                               engine::Label*& percentLabel) {
    engine::RadialProgress* ring = engine::RadialProgress::create("main_progress.png");
    ring->setPercentage(0);
    const engine::Size& size = ring->getContentSize();
    const engine::Vec2 middle(size.width / 2, size.height / 2);

    engine::Sprite* faded = engine::Sprite::create(icon);
    faded->setPosition(middle);
    faded->setOpacity(50);
    faded->setScale(2);
    ring->addChild(faded, 0);

    // The box is 80 by 50 around the ring's middle, so its corner lies 40 to the left of the
    // middle and 25 below it.
    percentLabel =
        createBoxedLabel("0%", 36, engine::Rect(middle.x - 40, middle.y - 25, 80, 50),
                         engine::TextAlignment::Center, engine::TextOverflow::ShrinkToFit);
    ring->addChild(percentLabel, 1);

    // The caption is centred 20 below the ring's lower edge. At 35 high it spans from -37.5 to
    // -2.5 and so stays clear of the ring.
    ring->addChild(createBoxedLabel(caption, 36, engine::Rect(middle.x - 110, -20 - 17.5f, 220, 35),
                                    engine::TextAlignment::Center,
                                    engine::TextOverflow::ShrinkToFit),
                   1);
    area.addChild(ring);
    return ring;
}

void MainMenuScene::onSceneActivated() {
    Layer::onSceneActivated();
    ConfigManager* config = ConfigManager::getSingletonPtr();
    // The lock is read on each activation and not in init, so a Battle mode opened during play
    // shows as open on return. Enabling, opacity and padlock follow the same flag and must be
    // changed together.
    const bool battleOpen = config->isBattleModeUnlocked();
    battleButton->setEnabled(battleOpen);
    battleButton->setOpacity(battleOpen ? 255 : 128);
    battleLock->setVisible(!battleOpen);

    const int unlocked = config->getTotalUnlockedPuzzleCount();
    // With no unlocked puzzle the share is 0, which avoids a division by zero. The counts are
    // converted to float before dividing: 3 solved of 4 gives 75, where whole numbers would give
    // 0.
    fillRing(*puzzleRing, unlocked > 0
                              ? 100.0f * static_cast<float>(config->getTotalSolvedPuzzleCount()) /
                                    static_cast<float>(unlocked)
                              : 0.0f);
    const int battles = config->getBattleCount();
    // The same guard covers a player who has not fought a battle yet.
    fillRing(*battleRing, battles > 0 ? 100.0f * static_cast<float>(config->getWonBattleCount()) /
                                            static_cast<float>(battles)
                                      : 0.0f);
    updateSoundButton();
}

void MainMenuScene::fillRing(engine::RadialProgress& ring, float percentage) {
    // A fill may still be running from the last activation. It is stopped first, otherwise two
    // actions would set the same ring's percentage at once.
    ring.stopActionByTag(ringFillTag);
    engine::Action* fill =
        engine::EaseInOut::create(engine::ProgressFromTo::create(2, 0, percentage), 2);
    fill->setTag(ringFillTag);
    ring.runAction(fill);
}

void MainMenuScene::update(float dt) {
    Layer::update(dt);
    // The labels read the ring's present value and not the target, so they count up with the
    // animation.
    setPercentText(*puzzlePercentLabel, *puzzleRing);
    setPercentText(*battlePercentLabel, *battleRing);
}

void MainMenuScene::puzzleButtonClicked(engine::Button*, engine::TouchPhase kind) {
    clickThenAct(kind,
                 [] { engine::Director::getInstance().pushScene(PuzzlePackMenu::createScene()); });
}

void MainMenuScene::battleButtonClicked(engine::Button*, engine::TouchPhase kind) {
    clickThenAct(kind,
                 [] { engine::Director::getInstance().pushScene(BattleMenuScene::createScene()); });
}

void MainMenuScene::shopButtonClicked(engine::Button*, engine::TouchPhase kind) {
    clickThenAct(kind, [] { engine::Director::getInstance().pushScene(StoreMenu::createScene()); });
}

void MainMenuScene::soundButtonClicked(engine::Button*, engine::TouchPhase kind) {
    // The click is requested when the touch begins and the switch flips when it ends, so the click
    // comes before the change.
    clickThenAct(kind, [this] {
        SoundManager* sounds = SoundManager::getSingletonPtr();
        sounds->soundEnabled = !sounds->soundEnabled;
        // Saved at once: a player who quits right after finds the setting as they left it.
        ConfigManager::getSingletonPtr()->save();
        updateSoundButton();
    });
}

// Called after each switch and on each activation, so the picture follows the sound setting even
// if it was changed elsewhere.
void MainMenuScene::updateSoundButton() {
    soundButton->loadNormalPicture(SoundManager::getSingletonPtr()->soundEnabled ? "sound_on.png"
                                                                                 : "sound_off.png");
}
