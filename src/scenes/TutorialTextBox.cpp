/*
 * Measures the wrapped text, sizes a box around it, chooses its height on the screen and lets it
 * fade and remove itself. With a board, boxCentre() compares one place above and one below by a
 * cost built from the named cells, the occupied cells and the covered height. All comparisons are
 * made in world coordinates, into which cellOnScreen() converts the board's cells.
 */
#include "scenes/TutorialTextBox.h"

#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/media/SpriteFrame.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/NineSliceSprite.h"
#include "model/Grid.h"
#include "model/ViewInterfaces.h"
#include "windows/GameLabels.h"

#include <algorithm>
#include <limits>

namespace {

// Added once to each dimension of the box, so the centred text has 10 units free on each side.
constexpr float margin = 20;
constexpr float fadeTime = 0.5f;
// Half a cell, in board units.
constexpr float halfCell = 7.5f;

// The cell's square on the screen.
engine::Rect cellOnScreen(const engine::Node& view, const Position& cell) {
    // Cell centres lie 15 units apart, so cell (2, 1) covers 22.5 to 37.5 across and 7.5 to 22.5
    // up before conversion. Two corners are enough only while the view is not rotated.
    const engine::Vec2 low =
        view.convertToWorldSpace({15.0f * cell.x - halfCell, 15.0f * cell.y - halfCell});
    const engine::Vec2 high =
        view.convertToWorldSpace({15.0f * cell.x + halfCell, 15.0f * cell.y + halfCell});
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

// Compares heights only, as the box spans most of the screen's width. Edges that merely touch do
// not overlap.
bool overlap(float bottom, float top, const engine::Rect& rect) {
    return bottom < rect.getMaxY() && rect.getMinY() < top;
}

// The height, from the screen's bottom, of the middle of a box that is `height` tall: in the
// room above or below the board, or against the top bar or the screen's bottom where that room
// is too small.
float boxCentre(const Grid& board, std::span<const Position> named, float height) {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const auto* view = dynamic_cast<const engine::Node*>(board.getView());
    if (view == nullptr) {
        return visible.height / 2;
    }
    // Every play screen hangs its bar from the top.
    const engine::SpriteFrame* bar =
        engine::SpriteFrameCache::getInstance().getSpriteFrameByName("menu_bar.png");
    const float roomTop = visible.height - (bar != nullptr ? bar->getOriginalSize().height : 0);
    const Position& size = board.getSize();
    const float boardBottom = cellOnScreen(*view, {0, 0}).getMinY();
    const float boardTop = cellOnScreen(*view, {size.x - 1, size.y - 1}).getMaxY();
    // Centres the box in the free room if it fits, else pushes it against the edge and over the
    // board. With roomTop 440, boardTop 400 and height 60, the room of 40 is too small, so the
    // centre is 410.
    const float above =
        roomTop - boardTop >= height ? (roomTop + boardTop) / 2 : roomTop - height / 2;
    const float below = boardBottom >= height ? boardBottom / 2 : height / 2;

    float best = above;
    double bestCost = std::numeric_limits<double>::max();
    for (const float centre : {above, below}) {
        const float bottom = centre - height / 2;
        const float top = centre + height / 2;
        // The covered height of the board, or 0 when the box misses it. It breaks ties between
        // places that hit equally many cells.
        double cost = std::max(0.0f, std::min(top, boardTop) - std::max(bottom, boardBottom));
        for (int x = 0; x < size.x; ++x) {
            for (int y = 0; y < size.y; ++y) {
                if (board.getAtomAtGridPos({x, y}) != nullptr &&
                    overlap(bottom, top, cellOnScreen(*view, {x, y}))) {
                    // The weights keep the criteria in order: one occupied cell outweighs any
                    // covered height below 10000, and one named cell outweighs fewer than 1000
                    // occupied ones.
                    cost += 1e4;
                }
            }
        }
        for (const Position& cell : named) {
            cost += overlap(bottom, top, cellOnScreen(*view, cell)) ? 1e7 : 0;
        }
        // Strictly less, so on equal cost the place above, tried first, wins.
        if (cost < bestCost) {
            bestCost = cost;
            best = centre;
        }
    }
    return best;
}

} // namespace

engine::NineSliceSprite* showTutorialTextBox(engine::Node& layer, const std::string& text,
                                             float duration, const Grid* board,
                                             std::span<const Position> named) {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const float textWidth = 0.8f * visible.width;

    engine::Label* label =
        createGameLabel(text, 28, engine::Color3B::white(), engine::TextAlignment::Center,
                        engine::TextOverflow::ResizeHeight);
    // Must come before the lines are counted, since the width decides where the text wraps.
    label->setDimensions(textWidth, 0.5f * visible.height);

    const auto lines = static_cast<float>(label->getStringNumLines());
    // Spacing lies only between lines: 3 lines of height 30 with spacing 4 give 98. The max keeps
    // an empty text from subtracting a spacing.
    const float textHeight =
        lines * label->getLineHeight() + std::max(0.0f, lines - 1) * label->getLineSpacing();

    engine::NineSliceSprite* box = engine::NineSliceSprite::create("text_box.png");
    // Lets the label fade together with the box, since FadeOut runs on the box alone.
    box->setCascadeOpacityEnabled(true);
    box->setContentSize({textWidth + margin, textHeight + margin});
    const float height = box->getContentSize().height;
    box->setPosition(visible.width / 2,
                     board != nullptr ? boxCentre(*board, named, height) : visible.height / 2);
    label->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
    box->addChild(label);
    layer.addChild(box, 9999);

    // The wait and the fade add up to duration: 3 seconds means 2.5 at full opacity and 0.5
    // fading.
    box->runAction(engine::Sequence::create({engine::DelayTime::create(duration - fadeTime),
                                             engine::FadeOut::create(fadeTime),
                                             engine::RemoveSelf::create()}));
    return box;
}
