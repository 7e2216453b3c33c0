#pragma once

#include "windows/Window.h"

#include <string>

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

// Announces the winner of a battle in the winner's colour, under a trophy, with a replay and a
// back button; the ZORBs the battle earned fly to the corner of the screen to a rising chime.
class BattleEndWindow : public Window {
public:
    static BattleEndWindow* create();
    bool init() override;

    // Called once, right after the window has opened; the winner is a player index 0..3.
    void display(int winner, int rewardCount);
    // Names the strength of a computer winner under the message, in the winner's colour.
    void showWinnerStrength(const std::string& strength);
    // The next note of the chime.
    void playSound();
    void updateGUI() override;

    engine::Label* getMessageLabel() const { return messageLabel; }
    engine::Label* getStrengthLabel() const { return strengthLabel; }
    engine::Button* getReplayButton() const { return replayButton; }
    engine::Button* getBackButton() const { return backButton; }
    engine::Sprite* getTrophy() const { return trophy; }
    int getChimeCount() const { return chimeCount; }

private:
    void buildContent() override;
    engine::Label* messageLabel = nullptr;
    engine::Label* strengthLabel = nullptr;
    engine::Button* replayButton = nullptr;
    engine::Button* backButton = nullptr;
    engine::Sprite* trophy = nullptr;
    int chimeCount = 0;
};
