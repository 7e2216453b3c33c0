#pragma once

#include "windows/Window.h"

#include <string>

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

// Shown when a level is cleared: the level's number, a rank picture with a remark, the
// player's statistics for the level, and replay (index 0), next level (1) and share (2). The
// ZORBs the solve earned fly from the middle of the screen to its top-right corner, one by one
// to a rising chime.
class PuzzleWinWindow : public Window {
public:
    enum Rank { Alien = 0, Genius = 1, Student = 2, Rock = 3 };

    static PuzzleWinWindow* create();
    bool init() override;

    // Fills the window and starts the reward flight; pack and level count from 0, extraText
    // is an already translated third line of statistics, or empty.
    void display(int pack, int level, int attempts, int powerUps, int rewardCount, Rank rank,
                 const std::string& extraText);
    // The next note of the chime.
    void playSound();
    void updateGUI() override;

    int getChimeCount() const { return chimeCount; }
    engine::Label* getMessageLabel() const { return messageLabel; }
    engine::Label* getStatsLabel() const { return statsLabel; }
    engine::Button* getReplayButton() const { return replayButton; }
    engine::Button* getNextButton() const { return nextButton; }
    engine::Button* getShareButton() const { return shareButton; }
    engine::Sprite* getRankPicture() const { return rankPicture; }

private:
    void buildContent() override;
    engine::Vec2 rankPicturePosition() const;

    engine::Label* messageLabel = nullptr;
    engine::Label* statsLabel = nullptr;
    engine::Button* replayButton = nullptr;
    engine::Button* nextButton = nullptr;
    engine::Button* shareButton = nullptr;
    engine::Sprite* rankPicture = nullptr;
    int chimeCount = 0;
};
