#include "BattleFixture.h"
#include "audio/MusicSoundManager.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/Sprite.h"
#include "model/Grid.h"
#include "model/PlayerColors.h"
#include "views/BoardAnimations.h"
#include "views/GridView.h"
#include "windows/BattleEndWindow.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

// Player 1's touch at (0, 0) bursts their only cell against the wall: player 2 holds the board.
const std::vector<std::string> oneTouchLoss = {"a1 # b1 b1"};

// What a player sees of the last move and of a computer opponent, in English and in French,
// each drawn into a picture named after the test and the language.
class BattleMovesTest : public BattleFixture, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        seat(1, ConfigManager::Computer, AI::Expert);
        language.language = GetParam();
        ConfigManager::destroy();
        // The game loads the catalogue at start-up, before any screen.
        ConfigManager::getSingletonPtr();
    }
    bool french() const { return std::string(GetParam()) == "fr"; }
    std::string picture(const std::string& name) const {
        return "battle-" + name + "-" + GetParam() + ".png";
    }

    // The rings on the board view in a seat's colour, and where they stand.
    std::vector<engine::Vec2> ringsOf(int seat) const {
        std::vector<engine::Vec2> at;
        const auto* view = dynamic_cast<const GridView*>(
            dynamic_cast<const engine::Node*>(battle->getGrid()->getView()));
        for (const engine::Sprite* ring : spritesShowing(*view, "hint.png")) {
            if (ring->getColor() == playerColor(seat)) {
                at.push_back(ring->getPosition());
            }
        }
        return at;
    }
};

TEST_P(BattleMovesTest, TheLastMoveIsRingedInTheMoversColourAndTheComputerNamesItsStrength) {
    open();
    driver.runFor(0.6f);
    EXPECT_EQ(battle->getPlayerLabel()->getString(), french() ? "Joueur 1" : "Player 1");
    const Position mine = {0, 0};
    tapCell(mine);
    ASSERT_TRUE(settle());
    EXPECT_EQ(ringsOf(0), std::vector<engine::Vec2>{engine::Vec2(0, 0)});
    ASSERT_EQ(battle->getCurrentPlayer(), 1);
    EXPECT_EQ(battle->getPlayerLabel()->getString(),
              french() ? "Joueur 2 · Expert" : "Player 2 · Expert");
    captureRunningScreen(picture("computer-to-move"));

    // The computer moves; its ring takes the place of player 1's.
    ASSERT_TRUE(runUntil([this] { return battle->getTurnPhase() == BattleScene::ChainRunning; }));
    EXPECT_TRUE(ringsOf(0).empty());
    ASSERT_EQ(ringsOf(1).size(), 1u);
    ASSERT_TRUE(settle());
    driver.runFor(0.6f);
    EXPECT_EQ(battle->getPlayerLabel()->getString(), french() ? "Joueur 1" : "Player 1");
    captureRunningScreen(picture("last-move"));
}

TEST_P(BattleMovesTest, TheEndWindowNamesTheStrengthOfAComputerWinner) {
    openSketch(oneTouchLoss);
    tapCell({0, 0});
    ASSERT_TRUE(runUntil([this] { return battle->getEndWindow() != nullptr; }));
    driver.runFor(0.6f);
    const BattleEndWindow& window = *battle->getEndWindow();
    EXPECT_EQ(window.getMessageLabel()->getString(),
              french() ? "Le joueur 2 gagne\u00a0!" : "Player 2 won!");
    EXPECT_EQ(window.getStrengthLabel()->getString(), "Expert");
    EXPECT_EQ(window.getStrengthLabel()->getDisplayedColor(), playerColor(1));
    captureRunningScreen(picture("computer-won"));
}

INSTANTIATE_TEST_SUITE_P(Languages, BattleMovesTest, testing::Values("en", "fr"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

using BattleEndTest = BattleFixture;

TEST_F(BattleEndTest, ABoardBurstingOnBehindTheEndWindowPlaysNoNote) {
    config().setPlayerInstrument(0, MusicSoundManager::Piano);
    // Every cell critical: one touch sets off a reaction that outlasts the pause before the end
    // window, long after player 1 holds the whole board.
    openSketch(std::vector<std::string>(8, "a1 a1 a1 a1 a1 a1 a1 a1"));
    tapCell({0, 0});
    ASSERT_TRUE(runUntil([this] { return battle->getEndWindow() != nullptr; }));
    ASSERT_FALSE(battle->getGrid()->isFinished()) << "the board must still be bursting";
    const auto pianoNotes = [this] {
        return std::count_if(audio.played.begin(), audio.played.end(), [](const std::string& s) {
            return s.find("grand_piano") != std::string::npos;
        });
    };
    EXPECT_GT(pianoNotes(), 0) << "the reaction sounded before the window";
    const auto before = pianoNotes();
    driver.step(60);
    EXPECT_EQ(pianoNotes(), before) << "notes behind the end window";
    EXPECT_NE(battle->getEndWindow(), nullptr);
}

} // namespace
