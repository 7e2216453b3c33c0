/*
 * display() fills a window that init() has already built, then starts two independent timelines:
 * coins flying on the parent screen and chime notes scheduled on the window itself. The window
 * must therefore be on its screen before display() is called, or no coins fly. The notes come back
 * through playSound(), which walks chimeCount upwards from the zero that display() sets. Positions
 * belong to updateGUI(), which runs again whenever the size or title changes.
 */
#include "windows/PuzzleWinWindow.h"

#include "common/Translation.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/NineSliceSprite.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "windows/GameLabels.h"
#include "windows/RewardFlight.h"

#include <cstdio>
#include <cstdlib>

namespace {

const std::string chimeKey = "PuzzleWinSoundSelector";

// What one rank shows; display() picks one of the three remarks at random.
struct RankLook {
    const char* picture;
    std::string remarks[3];
};

// Looked up when shown, so that the remarks come out in the player's language.
RankLook rankLook(PuzzleWinWindow::Rank rank) {
    switch (rank) {
    case PuzzleWinWindow::Alien:
        return {"alien.png",
                {tr("Are you from another galaxy?"), tr("You can't be human!"),
                 tr("Aliens are for real!")}};
    case PuzzleWinWindow::Genius:
        return {"genius.png",
                {tr("Such a genius!"), tr("Are you... Einstein?"),
                 tr("This game is too easy for you!")}};
    case PuzzleWinWindow::Student:
        return {"student.png", {tr("Good job!"), tr("You are good at this!"), tr("Well done!")}};
    // Rock shares the final return, so a value outside the enum also gets the rock instead of
    // leaving the function without a result.
    case PuzzleWinWindow::Rock:
        break;
    }
    return {"rock.png",
            {tr("You finally did it!"), tr("Tenacity is a virtue (maybe)..."),
             tr("Wow! You solved it before this rock!")}};
}

} // namespace

PuzzleWinWindow* PuzzleWinWindow::create() {
    return engine::create<PuzzleWinWindow>();
}

bool PuzzleWinWindow::init() {
    if (!Window::init()) {
        return false;
    }
    // Clears the placeholder "Title" that the base class puts in the bar; display() later writes
    // the level number there.
    setTitle("");
    setSize({460, 420});
    return true;
}

void PuzzleWinWindow::buildContent() {
    engine::Node* frame = getFrameSprite();

    messageLabel = createGameLabel("", 36, engine::Color3B::white(), engine::TextAlignment::Center,
                                   engine::TextOverflow::ShrinkToFit);
    frame->addChild(messageLabel);
    statsLabel = createGameLabel("", 24, {135, 135, 135}, engine::TextAlignment::Left,
                                 engine::TextOverflow::ShrinkToFit);
    frame->addChild(statsLabel);

    replayButton = addFrameButton(engine::Button::create("icon_replay.png", "icon_replay.png"), 0);
    replayButton->setScale(0.9f);
    nextButton = addFrameButton(engine::Button::create("next_button.png", "next_button.png"), 1);
    // After the first shrink the button swings between 0.95 and 1.05 of its size, two seconds a
    // cycle, for as long as it exists.
    nextButton->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(1, 0.95f), engine::ScaleTo::create(1, 1.05f)})));
    shareButton =
        addFrameButton(engine::Button::create("icon_facebook_big.png", "icon_facebook_big.png"), 2);
    shareButton->setScale(0.9f);

    // Hidden until display() shows the rank's picture.
    rankPicture = engine::Sprite::createWithSpriteFrame(nullptr);
    rankPicture->setVisible(false);
    frame->addChild(rankPicture);
}

// Centres the picture in the space left of the statistics, whose label is 250 wide. At 460 by 420
// without captioned buttons the content starts at 11 and is 438 wide, so x is 11 + 188 / 2 = 105.
engine::Vec2 PuzzleWinWindow::rankPicturePosition() const {
    const engine::Rect& content = getContentRect();
    return {content.getMinX() + (content.size.width - 250) / 2, content.getMinY() + 180};
}

void PuzzleWinWindow::updateGUI() {
    Window::updateGUI();
    const engine::Rect& content = getContentRect();
    const float cx = content.getMinX();
    const float cy = content.getMinY();
    const float cw = content.size.width;
    const float ch = content.size.height;
    messageLabel->setFontSize(36);
    messageLabel->setPosition(cx + cw / 2, cy + ch - 20);
    messageLabel->setDimensions(cw, 62);
    statsLabel->setFontSize(24);
    statsLabel->setPosition(cx + cw - 125, cy + 180);
    statsLabel->setDimensions(250, 220);
    rankPicture->setPosition(rankPicturePosition());
    replayButton->setPosition(cx + 33, cy + 33);
    nextButton->setPosition(cx + cw - 40, cy + 33);
    shareButton->setPosition(cx + cw / 2, cy + 33);
}

void PuzzleWinWindow::display(int pack, int level, int attempts, int powerUps, int rewardCount,
                              Rank rank, const std::string& extraText) {
    char title[32];
    // Each pack takes a block of one hundred numbers: pack 0, level 0 is #1 and pack 2, level 14
    // is #215.
    std::snprintf(title, sizeof title, "#%d", 100 * pack + level + 1);
    setTitle(title);

    const RankLook look = rankLook(rank);
    engine::SpriteFrame* picture =
        engine::SpriteFrameCache::getInstance().getSpriteFrameByName(look.picture);
    rankPicture->setSpriteFrame(picture);
    // The cache may yield no frame for the name; the pivot is then not read and the anchor keeps
    // its earlier value.
    if (picture != nullptr) {
        rankPicture->setAnchorPoint(picture->getPivot());
    }
    rankPicture->setVisible(true);
    // lrand48() is never negative, so the remainder is 0, 1 or 2; the divisor has to match the
    // size of remarks.
    messageLabel->setString(look.remarks[lrand48() % 3]);

    char stats[256];
    if (!extraText.empty()) {
        // snprintf cuts the text at 255 bytes, so long translations or a long extra line lose
        // their end rather than overrun the buffer. The c_str() pointers need to last only until
        // the call returns.
        std::snprintf(stats, sizeof stats, "%s: %d\n%s: %d\n%s", tr("Attempts").c_str(), attempts,
                      tr("Power-Ups").c_str(), powerUps, extraText.c_str());
    } else {
        std::snprintf(stats, sizeof stats, "%s: %d\n%s: %d", tr("Attempts").c_str(), attempts,
                      tr("Power-Ups").c_str(), powerUps);
    }
    statsLabel->setString(stats);

    launchRewardFlight(getParent(), rewardCount);
    // The count must restart before the chime is scheduled, or a second display() would carry on
    // past the last note and stay silent.
    chimeCount = 0;
    scheduleRewardChime(*this, chimeKey, rewardCount, [this] { playSound(); });
}

// Passes the old count and then raises it, so the first call plays note 0. With five coins the
// calls pass 0 to 4, and the count ends at 5.
void PuzzleWinWindow::playSound() {
    playRewardChimeNote(chimeCount++);
}
