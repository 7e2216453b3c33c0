/*
 * Settles an attempt once the grid is solved or failed, and runs the two windows that can follow.
 * A verdict ends the round, records the result with ConfigManager, works out any reward and text,
 * closes an open power-up window and then shows its own window. Clicks from both windows arrive in
 * one handler, which tells them apart by comparing pointers and passes power-ups on to the use
 * methods. A window pointer that is not null means that window is up, and the matching show method
 * then does nothing.
 */
#include "audio/SoundManager.h"
#include "common/Translation.h"
#include "scenes/PuzzleScene.h"
#include "services/ConfigManager.h"
#include "windows/PuzzleLostWindow.h"
#include "windows/PuzzleWinWindow.h"
#include "windows/WindowBackground.h"
#include "windows/WindowOpening.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int levelSolved = 2;
constexpr int levelOpen = 1;
constexpr int packLocked = 0;
constexpr int packComplete = 2;
// Packs count from zero, so the highest index ever looked up as a successor is 15.
constexpr int lastPackWithASuccessor = 14;
// Levels after which the player levels up; the last level of a pack finishes it.
constexpr int levelUps[] = {9, 39, 69, 89};
// Levels count from zero too, which makes this the hundredth level of its pack.
constexpr int lastLevel = 99;

// The log gets the zero-based numbers, unlike the texts for the player, which add one. Two ints of
// full length still fit the buffer.
std::string levelName(int pack, int level) {
    char text[64];
    std::snprintf(text, sizeof text, "Pack %d - Level %d", pack, level);
    return text;
}

// Every line of the win window's extra text follows a line break.
void appendLine(std::string& text, const std::string& line) {
    text += "\n" + line;
}

// The format is a translated text, so each translation must keep exactly one int conversion. A
// result longer than 31 bytes is cut off.
std::string numbered(const std::string& format, int value) {
    char line[32];
    std::snprintf(line, sizeof line, format.c_str(), value);
    return line;
}

int rewardForRank(int rank) {
    switch (rank) {
    case PuzzleWinWindow::Alien:
        return 3;
    case PuzzleWinWindow::Genius:
        return 2;
    case PuzzleWinWindow::Student:
        return 1;
    default:
        return 0;
    }
}

// The level-up, pack-end or countdown line of a first solve; the countdown only goes on a
// text that has nothing else to say.
void appendMilestone(std::string& text, int pack, int level) {
    if (std::find(std::begin(levelUps), std::end(levelUps), level) != std::end(levelUps)) {
        appendLine(text, tr("Level-up!"));
    } else if (level == lastLevel) {
        appendLine(text, numbered(tr("Pack %d finished!"), pack + 1));
    } else if (text.empty() && level < 90) {
        // A level-up above this level is sure to be found, so the result can be dereferenced:
        // levels from 90 on are excluded, and 89 itself was caught by the first branch.
        const int next = *std::find_if(std::begin(levelUps), std::end(levelUps),
                                       [level](int levelUp) { return levelUp > level; });
        const int distance = next - level;
        // Level 32 is 7 before the level-up at 39 and gets the line; level 20 is 19 away and gets
        // none.
        if (distance <= 10) {
            appendLine(text, numbered(trCount("%d before level-up", "%d before level-up",
                                              static_cast<unsigned long>(distance)),
                                      distance));
        }
    } else if (text.empty() && level < lastLevel) {
        // Levels 90 to 98 have no level-up ahead and count down to the last level instead: level
        // 95 gives 4.
        appendLine(text, numbered(trCount("%d before pack end", "%d before pack end",
                                          static_cast<unsigned long>(lastLevel - level)),
                                  lastLevel - level));
    }
}

} // namespace

void PuzzleScene::onGridSolved() {
    round.endLevel();
    ConfigManager& config = *ConfigManager::getSingletonPtr();
    // This must be read before finishedPuzzle records the solve, or a first solve could not be
    // told from a repeated one.
    const int statusBefore = config.getPuzzleStatus(pack, level);
    config.finishedPuzzle(pack, level, true);
    // The clamp keeps the value within 0 to 3, as it is cast to a Rank for the window below.
    const int rank = std::clamp(config.getPuzzleRank(pack, level), 0, 3);

    std::string text;
    int reward = 0;
    if (statusBefore == levelSolved) {
        // A level solved earlier pays only once more, a single coin for the first solve without
        // power-ups. The flag is tested before it is set, so later repeats earn nothing.
        if (round.getPowerUpsUsed() == 0 && !config.wasSolvedWithoutPowerup(pack, level)) {
            config.setPuzzleSolvedWithoutPowerup(pack, level);
            appendLine(text, tr("Perfect!"));
            reward = 1;
        }
    } else {
        // Setting the flag on a first solve without power-ups means that a replay cannot claim the
        // "Perfect!" coin as well; the rank alone sets the reward here.
        if (round.getPowerUpsUsed() == 0) {
            config.setPuzzleSolvedWithoutPowerup(pack, level);
        }
        reward = rewardForRank(rank);
        if (!config.isBattleModeUnlocked() && pack == 0 && level > 13) {
            config.unlockBattleMode();
            appendLine(text, tr("Battle mode unlocked!"));
        }
        // The limit on the pack is tested before its successor is looked up, so no status is asked
        // for beyond the last pack.
        if (config.getPuzzlePackStatus(pack) == packComplete && pack <= lastPackWithASuccessor &&
            config.getPuzzlePackStatus(pack + 1) == packLocked) {
            config.unlockPuzzlePack(pack + 1);
            // The unlocked pack has index pack + 1 and is shown counted from one: finishing pack 0
            // announces pack 2.
            appendLine(text, numbered(tr("Pack %d unlocked!"), pack + 2));
        }
        // This comes after the unlock lines because the countdown is added only while the text is
        // still empty.
        appendMilestone(text, pack, level);
    }
    if (reward > 0) {
        config.addHints(reward);
    }
    config.logEvent("Puzzle", "Solved", levelName(pack, level), reward);
    // A power-up window opened while the last touch played out gives way to the verdict.
    closePowerUpWindow();
    showWinWindow(config.getPuzzleAttemps(pack, level), config.getPuzzlePowerUps(pack, level),
                  reward, static_cast<PuzzleWinWindow::Rank>(rank), text);
}

void PuzzleScene::onGridFailed() {
    round.endLevel();
    ConfigManager& config = *ConfigManager::getSingletonPtr();
    config.finishedPuzzle(pack, level, false);
    config.logEvent("Puzzle", "Failed", levelName(pack, level), 0);
    // The game-over window, priced for the attempt just counted, replaces a power-up window
    // opened while the last touch played out: only it offers the replay.
    closePowerUpWindow();
    // An open window would make this call return at once, so the old one has to be closed first.
    showPowerUpWindow(true);
}

void PuzzleScene::showWinWindow(int attempts, int powerUps, int rewardCount,
                                PuzzleWinWindow::Rank rank, const std::string& extraText) {
    if (winWindow != nullptr) {
        return;
    }
    winWindow = PuzzleWinWindow::create();
    openWindow(*this, *winWindow, *windowBackground, this,
               {visibleSize.width / 2, visibleSize.height / 2});
    winWindow->display(pack, level, attempts, powerUps, rewardCount, rank, extraText);
    rewardCoins = rewardCount;
    rewardFlightTime = 0;
}

void PuzzleScene::closeWinWindow() {
    closeOpenWindow(winWindow, *windowBackground);
}

void PuzzleScene::showPowerUpWindow(bool gameOver) {
    if (powerUpWindow != nullptr) {
        return;
    }
    ConfigManager& config = *ConfigManager::getSingletonPtr();
    // Skipping is offered from the eleventh counted attempt on, and only while the level is open
    // but not yet solved.
    const bool skipAllowed = config.getPuzzleAttemps(pack, level) > 10 &&
                             config.getPuzzleStatus(pack, level) == levelOpen;

    powerUpWindow = PuzzleLostWindow::create();
    // A second bomb while one is armed would be paid for nothing.
    powerUpWindow->setPowerUps(round.getOfferedHintStep(), true,
                               round.canOfferBomb() && !round.isBombMode(), skipAllowed,
                               round.getPowerUpBaseCost());
    powerUpWindow->setGameoverMode(gameOver);
    openWindow(*this, *powerUpWindow, *windowBackground, this,
               {visibleSize.width / 2, visibleSize.height / 2});
}

void PuzzleScene::closePowerUpWindow() {
    closeOpenWindow(powerUpWindow, *windowBackground);
}

// Pressing only plays the click sound; the action waits for the release, and other touch phases
// are ignored.
void PuzzleScene::windowButtonClicked(Window* window, int index, engine::TouchPhase kind) {
    if (kind == engine::TouchPhase::Began) {
        SoundManager::getSingletonPtr()->play(SoundManager::clickSound);
        return;
    }
    if (kind != engine::TouchPhase::Ended) {
        return;
    }
    ConfigManager& config = *ConfigManager::getSingletonPtr();
    if (window != nullptr && window == winWindow) {
        switch (index) {
        case 0:
            replayPuzzle();
            closeWinWindow();
            break;
        case 1:
            nextPuzzle();
            closeWinWindow();
            break;
        case 2:
            config.shareOnFacebook(ConfigManager::ShareScreenshot);
            break;
        default:
            break;
        }
        // Every released button of the win window gets here, whichever case it took.
        config.showInterstitial(ConfigManager::PuzzleSolved);
        return;
    }
    if (window == nullptr || window != powerUpWindow) {
        return;
    }
    switch (index) {
    case 0:
        replayPuzzle();
        closePowerUpWindow();
        break;
    case 8:
        closePowerUpWindow();
        break;
    // The advert and the share leave the window open, so the player can still pick a power-up
    // afterwards.
    case 1:
        config.showRewardedAd(ConfigManager::InGameHintReward);
        config.logEvent("Puzzle", "PowerUp_Rewarded", "", 1);
        break;
    case 2:
        config.shareOnFacebook(ConfigManager::ShareChallenge);
        config.logEvent("Puzzle", "PowerUp_Facebook", "", 1);
        break;
    // The power-up is applied before the window closes, because its price is read from the window.
    case 4:
        useHint();
        closePowerUpWindow();
        config.logEvent("Puzzle", "PowerUp_Hint", "", 1);
        break;
    case 5:
        // The balance is compared first so that a player who cannot pay keeps the window. Without
        // this test, useOneMoreTouch could fall back to restarting the puzzle.
        if (config.getHintsNbr() >= powerUpWindow->getOneMoreCost()) {
            useOneMoreTouch();
            closePowerUpWindow();
            config.logEvent("Puzzle", "PowerUp_OneMore", "", 1);
        }
        break;
    case 6:
        useBomb();
        closePowerUpWindow();
        config.logEvent("Puzzle", "PowerUp_Bomb", "", 1);
        break;
    case 7:
        useSkip();
        closePowerUpWindow();
        config.logEvent("Puzzle", "PowerUp_Skip", "", 1);
        break;
    default:
        break;
    }
}
