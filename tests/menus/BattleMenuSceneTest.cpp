/*
 * Drives the battle setup screen through simulated touches and checks what it shows, what it
 * stores and where it leads. Each test prepares the stored settings through config(), opens the
 * screen over the main menu, then taps nodes found through the scene's getters and reads back
 * labels, pictures, click counts, logged events and the running scene. Time has to be advanced by
 * hand: a step lets a scene change take effect, and longer runs let windows and the carousel come
 * to rest before the next touch is aimed at them.
 */
#include "scenes/BattleMenuScene.h"

#include "MenuFixture.h"
#include "audio/MusicSoundManager.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "model/Grid.h"
#include "model/PlayerAtom.h"
#include "scenes/BattleScene.h"
#include "scenes/BattleTutorialScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MenuEntries.h"
#include "scenes/MenuHeader.h"
#include "services/ConfigManager.h"
#include "windows/DialogWindow.h"
#include "windows/HintWindow.h"
#include "windows/PickShapeWindow.h"
#include "windows/PickSoundWindow.h"
#include "windows/WindowBackground.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class BattleMenuSceneTest : public MenuFixture {
protected:
    // The battle setup pushed over the main menu, as the Battle entry does.
    BattleMenuScene* openBattleMenu(bool askTutorial = false) {
        // This has to be settled before the scene is made: a visit that may still ask opens the
        // tutorial question, which only the tutorial test wants.
        if (!askTutorial) {
            config().dontAskForBattleTutorial();
        }
        runScene(MainMenuScene::createScene());
        engine::Director::getInstance().pushScene(BattleMenuScene::createScene());
        driver.step();
        driver.runFor(0.6f); // windows scale in and the carousel comes to its board
        return running<BattleMenuScene>();
    }

    static engine::Node* seat(const BattleMenuScene& menu, int index) {
        return menu.getPlayerList()->getItem(index);
    }
    // Reads the label afresh at each call, so the text is the one shown after the latest tap.
    static std::string seatText(const BattleMenuScene& menu, int index) {
        return getEntryLabel(seat(menu, index), "Label")->getString();
    }
    static engine::Node* board(const BattleMenuScene& menu, int index) {
        return menu.getGridList()->getItem(index);
    }
    // The shared body of the two language tests. Its ASSERTs leave only this function, so checks
    // placed after the call in a test would still run.
    void showPickerMarks(const std::string& languageCode, const char* title);
};

TEST_F(BattleMenuSceneTest, AFreshGameSeatsAPersonAgainstAMediumComputer) {
    BattleMenuScene* menu = openBattleMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getHeader()->getTitleLabel()->getString(), "Battle");
    EXPECT_EQ(menu->getHeader()->getSubtitleLabel()->getString(),
              "Eliminate all your opponent's cells!");
    EXPECT_EQ(centreOf(*menu->getHelpButton()), engine::Vec2(604, 960 - 35));
    EXPECT_TRUE(logged("screen BattleMenuScene"));

    // Fatal on a wrong count, because the loop below looks up seats 0 to 3 by index.
    ASSERT_EQ(menu->getPlayerList()->getItems().size(), 4u);
    struct Expected {
        const char* text;
        const char* instrument;
        const char* shape;
        engine::Color3B color;
        std::uint8_t opacity;
    };
    // The two empty seats already have an instrument, a shape and a colour of their own. Only the
    // text and the opacity, 64 of 255 or about a quarter, show that nobody sits there.
    const Expected seats[] = {
        {"Player 1", "icon_bell.png", "icon_shape_normal.png", {118, 255, 0}, 255},
        {"Medium", "icon_piano.png", "icon_shape_electric.png", {255, 43, 0}, 255},
        {"Add player", "icon_bell.png", "icon_shape_normal.png", {0, 78, 255}, 64},
        {"Add player", "icon_bell.png", "icon_shape_normal.png", {156, 0, 255}, 64},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const engine::Node* entry = seat(*menu, i);
        EXPECT_EQ(entry->getTag(), i);
        EXPECT_EQ(seatText(*menu, i), seats[i].text);
        EXPECT_TRUE(drawsFrame(*getEntryPart(entry, "Instrument"), seats[i].instrument));
        EXPECT_TRUE(drawsFrame(*getEntryPart(entry, "Shape"), seats[i].shape));
        EXPECT_EQ(entry->getColor(), seats[i].color);
        EXPECT_EQ(entry->getOpacity(), seats[i].opacity);
    }
}

TEST_F(BattleMenuSceneTest, SeatsCycleThroughTheirOccupants) {
    BattleMenuScene* menu = openBattleMenu();
    auto tapSeat = [&](int index) {
        tap(*getEntryButton(seat(*menu, index)));
        return seatText(*menu, index);
    };
    EXPECT_EQ(tapSeat(0), "Player 1") << "seat 0 is always a person";
    EXPECT_EQ(config().getPlayerType(0), ConfigManager::Human);

    // Seat 2 starts empty, so six taps take it once round the whole cycle and back to "Add
    // player". That is why it must end as None and faded again.
    const std::vector<std::string> seat2 = {"Player 3", "Easy",   "Medium",
                                            "Hard",     "Expert", "Add player"};
    for (const std::string& expected : seat2) {
        EXPECT_EQ(tapSeat(2), expected);
    }
    EXPECT_EQ(config().getPlayerType(2), ConfigManager::None);
    EXPECT_EQ(seat(*menu, 2)->getOpacity(), 64);

    // Seat 1 starts at Medium and is never empty: after Expert comes a person, and after the
    // person Easy, with no "Add player" between them.
    const std::vector<std::string> seat1 = {"Hard", "Expert", "Player 2", "Easy"};
    for (const std::string& expected : seat1) {
        EXPECT_EQ(tapSeat(1), expected);
        if (expected == "Player 2") {
            EXPECT_EQ(config().getAILevel(1), AI::Expert) << "a person keeps the stored level";
        }
    }
    // One tap on seat 0, six on seat 2 and four on seat 1. The tap on seat 0 counts although it
    // changes nothing.
    EXPECT_EQ(clicks(), 11) << "every touch on a seat clicks";
}

TEST_F(BattleMenuSceneTest, TheCarouselShowsEveryBoardWithTheLockedOnesFaded) {
    // Board 5 is still locked in a fresh game, which does not stop the carousel from opening on
    // it.
    config().selectBattleGrid(5);
    BattleMenuScene* menu = openBattleMenu();
    EXPECT_EQ(menu->getPreviewMaxSize(), engine::Size(490, 307));
    const engine::ScrollList& carousel = *menu->getGridList();
    ASSERT_EQ(carousel.getItems().size(), 11u);
    EXPECT_EQ(carousel.getIndexNearestToCenter(), 5) << "it opens on the chosen board";
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        const engine::Node* entry = board(*menu, i);
        EXPECT_EQ(entry->getTag(), i);
        // The entry is 50 higher than the tallest preview allowed, 307 + 50.
        EXPECT_EQ(entry->getContentSize().height, 357);
        // A fresh game has boards 0, 1 and 2 open and the other eight locked.
        const bool unlocked = i < 3;
        EXPECT_EQ(entry->getChildByName("preview")->getOpacity(), unlocked ? 255 : 80);
        EXPECT_EQ(entry->getChildByName("lock icon")->isVisible(), !unlocked);
    }
    // The board is unlocked while the menu is already showing. One step is enough for the existing
    // entry to lose its padlock and its fading, with no need to open the screen again.
    config().unlockBattleGrid(7);
    driver.step();
    EXPECT_EQ(board(*menu, 7)->getChildByName("preview")->getOpacity(), 255);
    EXPECT_FALSE(board(*menu, 7)->getChildByName("lock icon")->isVisible());
}

TEST_F(BattleMenuSceneTest, APreviewDrawsTheBoardsCellsCornersAndWalls) {
    struct Cell {
        int c;
        int r;
        const char* picture;
        float rotation;
    };
    // The retain is paired with the release in the deleter, so the node belongs to the test until
    // the pointer goes out of scope, with no parent needed to keep it alive.
    const auto preview = [](const Grid& grid) {
        return std::unique_ptr<engine::Node, void (*)(engine::Node*)>(
            [&] {
                engine::Node* node = BattleMenuScene::createGridPreview(&grid);
                node->retain();
                return node;
            }(),
            [](engine::Node* node) { node->release(); });
    };
    // Finds a cell by its place, not by its order among the children. The board is centred on the
    // origin with cells 68 apart, so in a row of four, column 0 lies at (0 - 1.5) * 68 = -102 and
    // column 3 at 102. These are multiples of 34, which a float holds exactly, so comparing with
    // == works. Gives null when no child lies there.
    const auto cellAt = [](const engine::Node& node, int c, int r, int columns, int rows) {
        const engine::Vec2 at((static_cast<float>(c) - static_cast<float>(columns - 1) / 2) * 68,
                              (static_cast<float>(r) - static_cast<float>(rows - 1) / 2) * 68);
        for (engine::Node* child : node.getChildren()) {
            if (child->getPosition() == at) {
                return child;
            }
        }
        return static_cast<engine::Node*>(nullptr);
    };

    Grid square;
    square.createWithSize({4, 4});
    const auto drawn = preview(square);
    // Four cells of 68 each way make 272.
    EXPECT_EQ(drawn->getContentSize(), engine::Size(272, 272));
    EXPECT_EQ(drawn->getChildrenCount(), 16u);
    EXPECT_TRUE(drawn->isCascadeOpacityEnabled());
    // One corner picture serves all four corners by rotation, and it is unturned at (3, 3). The
    // last two rows show that an inner cell and a cell on an edge both get the plain picture.
    const Cell cells[] = {
        {0, 0, "grid_empty_corner.png", 180}, {0, 3, "grid_empty_corner.png", -90},
        {3, 0, "grid_empty_corner.png", 90},  {3, 3, "grid_empty_corner.png", 0},
        {1, 2, "grid_empty.png", 0},          {0, 1, "grid_empty.png", 0},
    };
    for (const Cell& cell : cells) {
        SCOPED_TRACE(testing::Message() << cell.c << "," << cell.r);
        engine::Node* sprite = cellAt(*drawn, cell.c, cell.r, 4, 4);
        // Fatal, since the checks that follow dereference the sprite.
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(drawsFrame(*sprite, cell.picture));
        EXPECT_FLOAT_EQ(sprite->getRotation(), cell.rotation);
    }

    // One cell wide: the first matching corner wins.
    Grid column;
    // Here each end cell is a left and a right corner at once. Cell (0, 0) takes 180 as on the
    // square board, not the 90 of (3, 0), and cell (0, 2) takes -90, not the 0 of (3, 3).
    column.createWithSize({1, 3});
    const auto narrow = preview(column);
    EXPECT_FLOAT_EQ(cellAt(*narrow, 0, 0, 1, 3)->getRotation(), 180);
    EXPECT_FLOAT_EQ(cellAt(*narrow, 0, 2, 1, 3)->getRotation(), -90);
    EXPECT_TRUE(drawsFrame(*cellAt(*narrow, 0, 1, 1, 3), "grid_empty.png"));

    // Board 5 of the catalogue: thirteen blocking cells, each a wall on its cell.
    const Grid& walled = *config().getBattleGrid(5);
    const auto withWalls = preview(walled);
    // A wall is a child of its cell's sprite, not of the preview, so the count goes two levels
    // down.
    int walls = 0;
    for (engine::Node* cell : withWalls->getChildren()) {
        for (engine::Node* onCell : cell->getChildren()) {
            walls += drawsFrame(*onCell, "grid_wall.png") ? 1 : 0;
        }
    }
    EXPECT_EQ(walls, 13);
    // On this board of 9 by 9 the middle cell lies at the origin, and it carries a single child.
    EXPECT_EQ(cellAt(*withWalls, 4, 4, 9, 9)->getChildrenCount(), 1u);
}

TEST_F(BattleMenuSceneTest, NoPreviewIsLargerThanABoardTenCellsHigh) {
    // Seven less than the usual height of 960, which brings the room for a preview from 307 down
    // to a round 300.
    engine::Director::getInstance().setFrameSize({640, 953});
    BattleMenuScene* menu = openBattleMenu();
    ASSERT_EQ(menu->getPreviewMaxSize(), engine::Size(490, 300));
    // Ten cells of 68 make the 680. Board 3 is only 272 wide, or four cells, yet it takes the
    // scale of a board ten cells high, about 0.44, instead of growing to fill the room. Its entry
    // is then 272 * 300 / 680 = 120 wide.
    EXPECT_NEAR(board(*menu, 3)->getChildByName("preview")->getScale(), 300.0f / 680, 1e-4);
    EXPECT_NEAR(board(*menu, 3)->getContentSize().width, 272 * 300.0f / 680, 1e-3);
}

TEST_F(BattleMenuSceneTest, PlayStartsABattleOnTheCentredBoard) {
    config().selectBattleGrid(1);
    BattleMenuScene* menu = openBattleMenu();
    // Touch and release are sent apart so that the click can be counted before the release starts
    // the battle.
    driver.touchBegan(centreOf(*menu->getPlayButton()));
    EXPECT_EQ(clicks(), 1);
    driver.touchEnded(centreOf(*menu->getPlayButton()));
    driver.step();
    EXPECT_TRUE(logged("event Battle/Play/grid/1"));
    EXPECT_EQ(config().getSelectedBattleGrid(), 1);
    const BattleScene* battle = running<BattleScene>();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getGrid()->getSize(), config().getBattleGrid(1)->getSize());

    // The battle lies over the setup, which comes back when it is left.
    engine::Director::getInstance().popScene();
    driver.step();
    // The same object, not merely the same type: the setup stayed on the stack under the battle
    // and was not made anew.
    EXPECT_EQ(running<BattleMenuScene>(), menu);
    EXPECT_EQ(menu->getGridList()->getItems().size(), 11u);
}

TEST_F(BattleMenuSceneTest, AnOpenBoardTouchedInTheCarouselStartsABattleOnIt) {
    config().selectBattleGrid(2);
    BattleMenuScene* menu = openBattleMenu();
    // Board 2 is in the centre, but one tap on its open neighbour both selects board 1 and starts
    // the battle, without Play being touched.
    tap(*board(*menu, 1));
    driver.step();
    EXPECT_EQ(config().getSelectedBattleGrid(), 1);
    ASSERT_NE(running<BattleScene>(), nullptr);
    EXPECT_TRUE(logged("event Battle/Play/grid/1"));
}

TEST_F(BattleMenuSceneTest, ALockedBoardIsCentredAndOpensForFiftyZorbs) {
    // A fresh game holds 5, so this makes 55. Paying 50 for the board leaves the 5 checked below.
    config().addHints(50);
    config().selectBattleGrid(2);
    BattleMenuScene* menu = openBattleMenu();
    tap(*board(*menu, 3));
    EXPECT_EQ(clicks(), 1);
    // The touch already stores the locked board as the selected one, but no battle may start until
    // the question is answered.
    EXPECT_EQ(config().getSelectedBattleGrid(), 3);
    EXPECT_FALSE(logged("event Battle/Play/grid/3"));
    HintWindow* question = menu->getHintWindow();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getHintAmount(), 50);
    // Gives the carousel time to bring board 3 to the centre and the question time to scale in
    // before its button is touched.
    driver.runFor(0.6f);
    EXPECT_EQ(menu->getGridList()->getIndexNearestToCenter(), 3);
    EXPECT_EQ(question->getMessageLabel()->getString(), "Use 50 ZORBs?");

    tap(*question->getYesButton());
    driver.step();
    // Asked of the menu again and not through `question`, since the menu has let that window go.
    EXPECT_EQ(menu->getHintWindow(), nullptr);
    EXPECT_TRUE(config().isBattleGridUnlocked(3));
    EXPECT_EQ(config().getHintsNbr(), 5);
    EXPECT_TRUE(logged("event Battle/Unlock grid/grid_id/3"));
    EXPECT_TRUE(logged("event Battle/Play/grid/3"));
    ASSERT_NE(running<BattleScene>(), nullptr);

    // The unlock reached the save file with the payment.
    ConfigManager::destroy();
    EXPECT_TRUE(config().isBattleGridUnlocked(3));
}

TEST_F(BattleMenuSceneTest, SayingNoToALockedBoardLeavesItLocked) {
    config().addHints(50);
    config().selectBattleGrid(2);
    BattleMenuScene* menu = openBattleMenu();
    tap(*board(*menu, 3));
    ASSERT_NE(menu->getHintWindow(), nullptr);
    driver.runFor(0.3f);
    tap(*menu->getHintWindow()->getNoButton());
    EXPECT_EQ(menu->getHintWindow(), nullptr);
    EXPECT_FALSE(config().isBattleGridUnlocked(3));
    // The full 5 + 50: asking the question takes nothing, only Yes does.
    EXPECT_EQ(config().getHintsNbr(), 55);
    EXPECT_EQ(running<BattleMenuScene>(), menu);
}

TEST_F(BattleMenuSceneTest, TheTutorialIsOfferedOnTheFirstVisitAndByTheHelpButton) {
    BattleMenuScene* menu = openBattleMenu(true);
    DialogWindow* question = menu->getTutorialWindow();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getSize(), engine::Size(512, 256));
    EXPECT_EQ(question->getTextLabel()->getString(),
              "This is your first time playing in Battle mode! Would you like to watch a short "
              "explanation?");
    // Button 0 turns the tutorial down and button 1 starts it. Turning it down is enough to stop
    // the question from coming on later visits.
    tap(*windowButton(*question, 0));
    EXPECT_EQ(menu->getTutorialWindow(), nullptr);
    EXPECT_FALSE(config().shouldAskForBattleTutorial());
    driver.runFor(0.6f);

    // The help button brings the question back even though the stored setting now says not to ask.
    tap(*menu->getHelpButton());
    ASSERT_NE(menu->getTutorialWindow(), nullptr);
    driver.runFor(0.3f);
    tap(*windowButton(*menu->getTutorialWindow(), 1));
    driver.step();
    EXPECT_TRUE(logged("event Battle/Show tutorial//0"));
    EXPECT_NE(running<BattleTutorialScene>(), nullptr);
    // The refusal, the help button and the acceptance, one click each.
    EXPECT_EQ(clicks(), 3);
}

TEST_F(BattleMenuSceneTest, ASeatsInstrumentAndShapeComeFromThePickers) {
    BattleMenuScene* menu = openBattleMenu();
    // Touches the small instrument picture and not the seat's own button, so the picker opens
    // instead of the seat passing to its next occupant. Seat 2 is empty, which does not keep it
    // from having an instrument chosen.
    tap(*getEntryPart(seat(*menu, 2), "Instrument"));
    EXPECT_EQ(menu->getPickedSeat(), 2);
    PickSoundWindow* sounds = menu->getPickSoundWindow();
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds->getPosition(), engine::Vec2(320, 480));
    EXPECT_EQ(menu->getPlayerList()->getItems().size(), 4u) << "the seats are not rebuilt";
    driver.runFor(0.3f);
    // The picker's list is in the order of the enum, so an enum value serves as the item's index.
    tap(*getEntryButton(sounds->getItemList()->getItem(MusicSoundManager::Piano)));
    EXPECT_EQ(menu->getPickSoundWindow(), nullptr);
    EXPECT_EQ(config().getPlayerInstrument(2), MusicSoundManager::Piano);
    EXPECT_TRUE(drawsFrame(*getEntryPart(seat(*menu, 2), "Instrument"), "icon_piano.png"));
    driver.runFor(0.6f);

    tap(*getEntryPart(seat(*menu, 3), "Shape"));
    PickShapeWindow* shapes = menu->getPickShapeWindow();
    ASSERT_NE(shapes, nullptr);
    driver.runFor(0.3f);
    tap(*getEntryButton(shapes->getItemList()->getItem(PlayerAtom::ShapeElectric)));
    EXPECT_EQ(menu->getPickShapeWindow(), nullptr);
    EXPECT_EQ(config().getPlayerShape(3), PlayerAtom::ShapeElectric);
    EXPECT_TRUE(drawsFrame(*getEntryPart(seat(*menu, 3), "Shape"), "icon_shape_electric.png"));
    // The shape was picked for seat 3, so seat 2, the one picked for before, must keep its own.
    EXPECT_EQ(config().getPlayerShape(2), PlayerAtom::ShapeNormal);
}

// The sound picker opened for the second seat, whose Piano is ticked, drawn into
// picker-sounds-<language>.png: the locked instruments show their padlock and price untouched.
void BattleMenuSceneTest::showPickerMarks(const std::string& languageCode, const char* title) {
    // Has to come before the menu is opened, as its texts are made in the language set at that
    // time.
    language.language = languageCode;
    // The instrument names are translated as the game makes them, after the catalogue.
    MusicSoundManager::destroy();
    BattleMenuScene* menu = openBattleMenu();
    tap(*getEntryPart(seat(*menu, 1), "Instrument"));
    driver.runFor(0.3f);
    PickSoundWindow* sounds = menu->getPickSoundWindow();
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds->getTitleLabel()->getString(), title);
    EXPECT_EQ(sounds->getCurrentItem(), MusicSoundManager::Piano);
    for (int item = 0; item < MusicSoundManager::getSingletonPtr()->getInstrumentNbr(); ++item) {
        SCOPED_TRACE(item);
        const engine::Node* button = getEntryButton(sounds->getItemList()->getItem(item));
        const bool locked = !config().isInstrumentUnlocked(MusicSoundManager::Instrument(item));
        // Compared for every item, so the test also fails when a second instrument is ticked.
        EXPECT_EQ(button->getChildByName("Current")->isVisible(), item == MusicSoundManager::Piano);
        EXPECT_EQ(button->getChildByName("Lock")->isVisible(), locked);
        const auto* price = dynamic_cast<const engine::Label*>(button->getChildByName("Price"));
        // The cast gives null both for a missing child and for one that is no label.
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->isVisible(), locked);
        // Checked for unlocked instruments too: their price label has its text and is merely
        // hidden.
        EXPECT_EQ(price->getString(), "30@");
    }
    const engine::FrameImage picture =
        captureRunningScreen("picker-sounds-" + languageCode + ".png");
    // The tick on the Piano entry, the first one, is drawn in its green.
    const engine::Node* piano =
        getEntryButton(sounds->getItemList()->getItem(MusicSoundManager::Piano))
            ->getChildByName("Current");
    const engine::Vec2 tick = piano->convertToWorldSpace(
        {piano->getContentSize().width / 2, piano->getContentSize().height / 2});
    // World heights count up from the bottom and picture rows down from the top, so a tick at
    // height 700 is found in row 260.
    const engine::Color4B pixel = picture.at(int(tick.x), 960 - int(tick.y));
    EXPECT_GT(pixel.g, pixel.r) << "no tick drawn where the Piano's should be";
    // Drops the names made in this language, so that a later test does not get them.
    MusicSoundManager::destroy();
}

TEST_F(BattleMenuSceneTest, APickerTicksTheSeatsItemAndPricesTheLockedOnesInEnglish) {
    // Only the title differs between the two languages; ticks, padlocks and prices must be the
    // same.
    showPickerMarks("en", "Pick a sound");
}

TEST_F(BattleMenuSceneTest, APickerTicksTheSeatsItemAndPricesTheLockedOnesInFrench) {
    showPickerMarks("fr", "Choisis un son");
}

TEST_F(BattleMenuSceneTest, APickersCloseButtonClosesItOnTouchDown) {
    BattleMenuScene* menu = openBattleMenu();
    tap(*getEntryPart(seat(*menu, 1), "Shape"));
    PickShapeWindow* shapes = menu->getPickShapeWindow();
    ASSERT_NE(shapes, nullptr);
    driver.runFor(0.3f);
    driver.touchBegan(centreOf(*shapes->getCloseButton()));
    // Checked between touch and release, which proves that the picker does not wait for the
    // release.
    EXPECT_EQ(menu->getPickShapeWindow(), nullptr);
    driver.touchEnded(centreOf(*shapes->getCloseButton()));
    driver.runFor(0.6f);
    // Electric is the shape seat 1 starts with, so closing the picker stored nothing.
    EXPECT_EQ(config().getPlayerShape(1), PlayerAtom::ShapeElectric) << "seat 1 keeps its shape";
    EXPECT_EQ(menu->getWindowBackground()->getShowCount(), 0);
}

TEST_F(BattleMenuSceneTest, HomeReturnsToTheMainMenuAndBackLeavesTheScreen) {
    BattleMenuScene* menu = openBattleMenu();
    tap(*menu->getHeader()->getButton());
    driver.step();
    EXPECT_NE(running<MainMenuScene>(), nullptr);
    // Starts over with a new main menu and setup, so that the back key is tried from the same
    // state as Home.
    openBattleMenu();
    pressBack();
    EXPECT_NE(running<MainMenuScene>(), nullptr);
    // The count runs over both visits: two ways out, two clicks.
    EXPECT_EQ(clicks(), 2);
}

} // namespace
