/*
 * Settles a finished battle and runs the screen's two windows, the exit question and the end
 * window. Once the winner has been shown for a moment, update calls onGameEnd, which counts the
 * battle, pays the reward and opens the end window. Buttons of both windows come back through
 * windowButtonClicked, which closes the window and then replays, leaves or carries on.
 */
#include "audio/SoundManager.h"
#include "common/Translation.h"
#include "engine/core/Director.h"
#include "scenes/BattleScene.h"
#include "scenes/MenuTexts.h"
#include "services/ConfigManager.h"
#include "windows/BattleEndWindow.h"
#include "windows/DialogWindow.h"
#include "windows/WindowBackground.h"
#include "windows/WindowOpening.h"

namespace {

// Losing to the computer pays a consolation ZORB, but only for the first few losses in a row.
constexpr int paidLosses = 3;

bool isComputerSeat(const ConfigManager& config, int seat) {
    return config.getPlayerType(seat) == ConfigManager::Computer;
}

// What player 1 earns for the battle's outcome against the seats 2 to 4.
int battleReward(const ConfigManager& config, bool won, int lossStreak) {
    // A single person among the seats 2 to 4 clears onlyExperts, while empty seats count for
    // nothing. Winning against one Expert pays 3, against an Expert and a person 2, and against
    // people alone 0.
    bool againstComputer = false;
    bool onlyExperts = true;
    for (int seat = 1; seat < 4; ++seat) {
        const ConfigManager::PlayerType type = config.getPlayerType(seat);
        if (type == ConfigManager::None) {
            continue;
        }
        againstComputer = againstComputer || isComputerSeat(config, seat);
        onlyExperts =
            onlyExperts && type == ConfigManager::Computer && config.getAILevel(seat) == AI::Expert;
    }
    if (!againstComputer) {
        return 0;
    }
    if (!won) {
        // The streak counts the losses before this one, so 0, 1 and 2 pay and the fourth loss in a
        // row does not.
        return lossStreak < paidLosses ? 1 : 0;
    }
    return onlyExperts ? 3 : 2;
}

} // namespace

void BattleScene::onGameEnd() {
    // Set first, so that the next update does not end the same battle again.
    turnPhase = GameEnded;
    ConfigManager* config = ConfigManager::getSingletonPtr();
    // Only seat 0 counts as winning; a victory by another person is a loss here.
    const bool won = battle.getWinner() == 0;
    config->increaseBattleCount(won);
    const int reward = battleReward(*config, won, lossStreak);
    lossStreak = won ? 0 : lossStreak + 1;
    if (reward > 0) {
        config->addHints(reward);
    }
    showWinWindow(battle.getWinner(), reward);
    config->logEvent("Battle", "Finished", "ZORBs", reward);
}

void BattleScene::showWinWindow(int winningPlayer, int rewardCount) {
    if (endWindow != nullptr) {
        return;
    }
    endWindow = BattleEndWindow::create();
    openWindow(*this, *endWindow, *windowBackground, this,
               engine::Vec2(visibleSize.width / 2, visibleSize.height / 2));
    endWindow->display(winningPlayer, rewardCount);
    if (getPlayerState(winningPlayer).isComputer) {
        endWindow->showWinnerStrength(aiLevelName(getPlayerState(winningPlayer).aiLevel));
    }
}

void BattleScene::closeWinWindow() {
    closeOpenWindow(endWindow, *windowBackground);
}

void BattleScene::showMenuWindow() {
    if (menuWindow != nullptr) {
        return;
    }
    menuWindow = DialogWindow::create();
    menuWindow->setSize({512, 175});
    menuWindow->setTitleVisible(false);
    menuWindow->setText(tr("Exit game?"));
    // The order fixes the indexes that windowButtonClicked tests: 0 stays in the battle, 1 leaves
    // it.
    menuWindow->setButtons({tr("No"), tr("Yes")});
    openWindow(*this, *menuWindow, *windowBackground, this,
               engine::Vec2(visibleSize.width / 2, visibleSize.height / 2));
}

void BattleScene::closeMenuWindow() {
    closeOpenWindow(menuWindow, *windowBackground);
}

void BattleScene::windowButtonClicked(Window* window, int index, engine::TouchPhase kind) {
    if (kind == engine::TouchPhase::Began) {
        SoundManager::getSingletonPtr()->play(SoundManager::clickSound);
        return;
    }
    if (kind != engine::TouchPhase::Ended) {
        return;
    }
    ConfigManager* config = ConfigManager::getSingletonPtr();
    // A closed window's pointer may be null, so a null sender has to be ruled out before
    // comparing, or it would match.
    if (window != nullptr && window == menuWindow) {
        config->dontAskForPuzzleTutorial();
        closeMenuWindow();
        if (index == 1) {
            engine::Director::getInstance().popScene();
        }
    } else if (window != nullptr && window == endWindow) {
        config->dontAskForPuzzleTutorial();
        closeWinWindow();
        if (index == 0) {
            // Reuses this scene, so lossStreak carries over into the new battle.
            newBattle();
            config->logEvent("Battle", "Replay", "", 0);
        } else if (index == 1) {
            engine::Director::getInstance().popScene();
        }
        config->showInterstitial(ConfigManager::BattleEnded);
    }
}
