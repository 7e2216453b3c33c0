#pragma once

#include "engine/core/Color.h"
#include "windows/Window.h"

#include <string>

namespace engine {
class Button;
class Label;
} // namespace engine

// The puzzle's power-up window. In power-up mode the player opened it to buy help; in
// game-over mode the level has run out of touches and it also offers a replay. A row of tiles
// shows the free ways to earn ZORBs when they are needed, then the power-ups with their
// prices, each usable only when the balance covers it. It follows the balance every frame.
// The delegate hears 0 replay, 1 watch a video, 2 share, 4 hint, 5 one more touch, 6 bomb,
// 7 skip and 8 close.
class PuzzleLostWindow : public Window {
public:
    static PuzzleLostWindow* create();
    bool init() override;

    void setGameoverMode(bool gameOver);
    // What the level allows (hintStep 0: no hint to give) and the prices from the level's base
    // cost; skipping always costs 5.
    void setPowerUps(int hintStep, bool oneMore, bool bomb, bool skip, int baseCost);
    void updateGUI() override;
    void update(float dt) override;

    int getHintCost() const { return hintCost; }
    int getOneMoreCost() const { return oneMoreCost; }
    int getBombCost() const { return bombCost; }
    int getSkipCost() const { return skipCost; }
    int getHintStep() const { return hintStep; }
    bool isOneMoreEnabled() const { return oneMoreEnabled; }
    bool isBombEnabled() const { return bombEnabled; }
    bool isSkipEnabled() const { return skipEnabled; }

    engine::Label* getMessageLabel() const { return messageLabel; }
    engine::Label* getBalanceLabel() const { return balanceLabel; }
    engine::Label* getHintStepLabel() const { return hintStepLabel; }
    engine::Button* getReplayButton() const { return replayButton; }
    engine::Button* getCloseButton() const { return closeButton; }
    engine::Button* getVideoItem() const { return videoItem; }
    engine::Button* getShareItem() const { return shareItem; }
    engine::Button* getHintItem() const { return hintItem; }
    engine::Button* getOneMoreItem() const { return oneMoreItem; }
    engine::Button* getBombItem() const { return bombItem; }
    engine::Button* getSkipItem() const { return skipItem; }

private:
    void buildContent() override;
    engine::Button* createItemButton(const std::string& text, const engine::Color3B& colour,
                                     const std::string& iconFrame, int tag);
    void refresh();

    engine::Label* messageLabel = nullptr;
    engine::Label* balanceLabel = nullptr;
    engine::Button* replayButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* videoItem = nullptr;
    engine::Button* shareItem = nullptr;
    engine::Button* hintItem = nullptr;
    engine::Label* hintStepLabel = nullptr;
    engine::Button* oneMoreItem = nullptr;
    engine::Button* bombItem = nullptr;
    engine::Button* skipItem = nullptr;
    int hintCost = 3;
    int oneMoreCost = 5;
    int bombCost = 4;
    int skipCost = 5;
    int hintStep = 0;
    bool oneMoreEnabled = true;
    bool bombEnabled = true;
    bool skipEnabled = false;
};
