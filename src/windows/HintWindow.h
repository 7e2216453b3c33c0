#pragma once

#include "engine/core/Color.h"
#include "engine/media/widgets/Widget.h"
#include "windows/Window.h"

#include <string>

namespace engine {
class Button;
class Label;
} // namespace engine

// Asks whether to spend ZORBs on something (an instrument, a cell shape, a board, a pack).
// With enough ZORBs it offers yes (index 1) and no (index 0); without, it says how many are
// missing and shows the free ways to earn more instead. The close button also reports 0. The
// title shows the balance, and the window follows it every frame, so a reward that arrives
// while it is open counts at once. The window never spends ZORBs itself.
class HintWindow : public Window {
public:
    static HintWindow* create();
    bool init() override;

    void setHintAmount(int amount);
    // A line about what the ZORBs buy; the window grows to make room for it at its next layout.
    void setCustomText(const std::string& text);
    void updateGUI() override;
    void update(float dt) override;

    // A free offer's tile was touched: it is taken here, not reported to the delegate.
    void offerButtonClicked(engine::Button* sender, engine::TouchPhase kind);

    int getHintAmount() const { return hintAmount; }
    const std::string& getCustomText() const { return customText; }
    engine::Label* getMessageLabel() const { return messageLabel; }
    engine::Label* getCustomTextLabel() const { return customTextLabel; }
    engine::Button* getYesButton() const { return yesButton; }
    engine::Button* getNoButton() const { return noButton; }
    engine::Button* getCloseButton() const { return closeButton; }
    engine::Button* getVideoItem() const { return videoItem; }
    engine::Button* getShareItem() const { return shareItem; }

private:
    void buildContent() override;
    engine::Button* createItemButton(const std::string& text, const engine::Color3B& colour,
                                     const std::string& iconFrame);
    void refresh();

    engine::Label* messageLabel = nullptr;
    engine::Label* customTextLabel = nullptr;
    engine::Button* yesButton = nullptr;
    engine::Button* noButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* videoItem = nullptr;
    engine::Button* shareItem = nullptr;
    int hintAmount = 1;
    std::string customText;
};
