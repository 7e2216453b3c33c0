/*
 * Checks how the pictures, colours, effects and notes of board cells follow changes in the cells
 * themselves. A test places cells through grid, reaches a view with getView(), then changes the
 * model with setLife, setPlayer, gotProton or tap and reads the view back. New pictures and burst
 * sprites are expected as soon as the model call returns, while tints, growth and fading need time
 * from driver. Cells lie 15 units apart, so cell {2, 1} sits at (30, 15). The tests do not call
 * grid->step(), so a burst cell stays on the board and can still be read.
 */
#include "BoardViewFixture.h"
#include "audio/MusicSoundManager.h"
#include "engine/core/RefPtr.h"
#include "engine/media/nodes/Sprite.h"
#include "model/ElectricAtom.h"
#include "model/Grid.h"
#include "model/NormalAtom.h"
#include "model/PlayerAtom.h"
#include "services/ConfigManager.h"
#include "views/BoardAnimations.h"
#include "views/BoardViewFactory.h"
#include "views/ElectricAtomView.h"
#include "views/GridView.h"
#include "views/NormalAtomView.h"
#include "views/PlayerAtomView.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <memory>

namespace {

using engine::Color3B;
using engine::Vec2;

class AtomViewTest : public BoardViewFixture {
protected:
    // Gives null when the cell has no view or one of another class, so a test asserts on the
    // result before using it.
    template <class View>
    static View* viewOf(const Atom* atom) {
        return dynamic_cast<View*>(atom->getView());
    }

    // The burst effects now on the board view.
    std::vector<engine::Sprite*> effects(const GridView& board, const std::string& frame) const {
        std::vector<engine::Sprite*> found = spritesShowing(board, frame);
        // Effects sit at z-order 2 on the board, so a sprite with the same picture at another
        // depth does not disturb the counts.
        std::erase_if(found, [](const engine::Sprite* s) { return s->getLocalZOrder() != 2; });
        return found;
    }

    // Looks through the whole list of played sounds, not just the latest one, so a note from an
    // earlier step of the same test would also count.
    bool playedNoteOf(MusicSoundManager::Instrument instrument) const {
        const auto& notes = MusicSoundManager::getSingletonPtr()->getInstrumentNotes(instrument);
        return std::any_of(audio.played.begin(), audio.played.end(), [&](const std::string& p) {
            return std::find(notes.begin(), notes.end(), p) != notes.end();
        });
    }
};

// The cell takes three hits that change its picture and bursts on the fourth. The picture number
// is 5 minus the life: life 4 shows normal_01 and life 1 shows normal_04.
TEST_F(AtomViewTest, NormalCellShowsItsLifeSpinsAndGrowsInOnEveryHitAndBurstsWithABell) {
    GridView* board = showBoard(3, 3);
    Atom* atom = grid->createAtomAtGridPos(AtomType::Normal, {2, 1});
    auto* view = viewOf<NormalAtomView>(atom);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->getPosition(), Vec2(30, 15));
    EXPECT_TRUE(shows(view->getSprite(), "normal_01.png"));
    EXPECT_FLOAT_EQ(view->getSprite()->getScale(), 0.1f);

    for (const char* frame : {"normal_02.png", "normal_03.png", "normal_04.png"}) {
        // Lets the previous growth run out first, so that the zero scale below can come only from
        // the new hit.
        driver.runFor(1);
        atom->gotProton();
        EXPECT_TRUE(shows(view->getSprite(), frame)) << frame;
        EXPECT_EQ(view->getChildrenCount(), 1u) << "the old picture left";
        EXPECT_NE(view->getSprite()->getActionByTag(spinTag), nullptr) << frame;
        EXPECT_FLOAT_EQ(view->getScale(), 0) << "grows in from nothing";
        driver.runFor(0.4f);
        EXPECT_GT(view->getSprite()->getRotation(), 600) << "most of two turns at once";
        // 0.85 s after the hit the cell is back at full size.
        driver.runFor(0.45f);
        EXPECT_FLOAT_EQ(view->getScale(), 1);
    }
    // Hits that do not burst the cell are silent. This also makes sure that the Bell note found
    // below comes from the burst.
    EXPECT_TRUE(audio.played.empty());

    MusicSoundManager::getSingletonPtr()->step();
    atom->gotProton();
    const auto bursts = effects(*board, "explosion_01.png");
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->getPosition(), Vec2(30, 15));
    EXPECT_EQ(bursts[0]->getBlendMode(), engine::BlendMode::Additive);
    EXPECT_FLOAT_EQ(bursts[0]->getScale(), 0.1f);
    EXPECT_TRUE(playedNoteOf(MusicSoundManager::Bell));

    // The cell is checked for being hidden after one more frame, not right after the hit.
    driver.step();
    EXPECT_FALSE(view->isVisible()) << "hidden once burst";
    driver.runFor(0.5f);
    // Half-way through the second, cbrt(0.5) is about 0.794, so the scale is 0.1 * (1 + 1.587), or
    // about 0.259. The tolerance leaves room for frame timing.
    EXPECT_NEAR(bursts[0]->getScale(), 0.1f * (1 + 2 * std::cbrt(0.5f)), 0.002f)
        << "grows threefold with an ease-out of rate 3";
    EXPECT_LT(bursts[0]->getOpacity(), 140);
    // Removal from the board could free the sprite, so this reference keeps it alive for the
    // getParent() check after 0.5 + 0.55 s.
    const engine::RefPtr<engine::Sprite> held(bursts[0]);
    driver.runFor(0.55f);
    EXPECT_EQ(held->getParent(), nullptr) << "the effect removes itself after a second";
}

TEST_F(AtomViewTest, PlayerCellTakesItsOwnersShapeAndColourAndIsRedrawnWhenCaptured) {
    ConfigManager* config = ConfigManager::getSingletonPtr();
    // Players 2 and 0 get different shapes, so the capture below has to change the picture as well
    // as the colour.
    config->setPlayerShape(2, PlayerAtom::ShapeFruit);
    config->setPlayerShape(0, PlayerAtom::ShapeSmiley);
    config->setPlayerInstrument(0, MusicSoundManager::Trumpet);
    showBoard(5, 5);
    auto* atom = static_cast<PlayerAtom*>(grid->createAtomAtGridPos(AtomType::Player, {0, 2}));
    atom->setPlayer(2);
    auto* view = viewOf<PlayerAtomView>(atom);
    ASSERT_NE(view, nullptr);
    // Life 2 selects picture 03 by the same 5 minus life rule, both for the fruit and for the
    // smiley after the capture.
    ASSERT_EQ(atom->getLife(), 2);
    EXPECT_TRUE(shows(view->getSprite(), "fruit_03.png"));
    driver.runFor(0.5f);
    EXPECT_EQ(view->getColor(), rgb(0, 78, 255));

    atom->setPlayer(0);
    EXPECT_TRUE(shows(view->getSprite(), "smiley_03.png"));
    // Half of the 0.5 s tint. Red runs from 0 to 118 and is near 59 here, so the bounds rule out
    // both the old and the new colour.
    driver.runFor(0.25f);
    const Color3B halfWay = view->getColor();
    EXPECT_GT(halfWay.r, 20);
    EXPECT_LT(halfWay.r, 100);
    driver.runFor(0.25f);
    EXPECT_EQ(view->getColor(), rgb(118, 255, 0));

    MusicSoundManager::getSingletonPtr()->step();
    // Two hits use up the life of 2. The burst must then take the colour and instrument of player
    // 0, the new owner, and not those of player 2.
    atom->gotProton();
    atom->gotProton();
    ASSERT_TRUE(atom->isDestroyed());
    const auto bursts = spritesShowing(*view->getParent(), "explosion_01.png");
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->getColor(), rgb(118, 255, 0));
    EXPECT_TRUE(playedNoteOf(MusicSoundManager::Trumpet));
}

TEST_F(AtomViewTest, PlayerCellsOnTheBoardBeforeItsViewShowTheirOwnersColourAtOnce) {
    // Unlike showBoard(), this places the cell and gives it an owner before createView(), so the
    // view is built for a cell that is already owned.
    grid->createWithSize({5, 5});
    auto* owned = static_cast<PlayerAtom*>(grid->createAtomAtGridPos(AtomType::Player, {1, 1}));
    owned->setPlayer(2);
    grid->createView();
    scene->addChild(dynamic_cast<GridView*>(grid->getView()));
    auto* view = viewOf<PlayerAtomView>(owned);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getColor(), rgb(0, 78, 255)) << "before any frame";
    EXPECT_EQ(view->getActionByTag(tintTag), nullptr) << "no tint from white";

    // A cell placed afterwards still starts white and tints to the owner it is then given.
    auto* placed = static_cast<PlayerAtom*>(grid->createAtomAtGridPos(AtomType::Player, {3, 3}));
    auto* placedView = viewOf<PlayerAtomView>(placed);
    ASSERT_NE(placedView, nullptr);
    EXPECT_EQ(placedView->getColor(), Color3B::white());
    placed->setPlayer(2);
    EXPECT_EQ(placedView->getColor(), Color3B::white());
    // Red falls from 255 to 0 over 0.5 s and is near 128 at this point.
    driver.runFor(0.25f);
    EXPECT_GT(placedView->getColor().r, 100) << "half-way from white";
    EXPECT_LT(placedView->getColor().r, 200);
    driver.runFor(0.3f);
    EXPECT_EQ(placedView->getColor(), rgb(0, 78, 255));
}

TEST_F(AtomViewTest, PlayersWithTheElectricShapeBurstLikeElectricCells) {
    ConfigManager::getSingletonPtr()->setPlayerShape(1, PlayerAtom::ShapeElectric);
    GridView* board = showBoard(3, 3);
    auto* atom = static_cast<PlayerAtom*>(grid->createAtomAtGridPos(AtomType::Player, {0, 0}));
    atom->setPlayer(1);
    EXPECT_TRUE(shows(viewOf<PlayerAtomView>(atom)->getSprite(), "star_04.png"));
    // One hit is enough in this corner cell, which shows picture 04, while the edge cell of the
    // capture test has a life of 2.
    atom->gotProton();
    const auto bursts = effects(*board, "explosion_04.png");
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->getColor(), rgb(255, 43, 0));
    EXPECT_TRUE(effects(*board, "explosion_01.png").empty());
    driver.runFor(0.5f);
    EXPECT_GT(bursts[0]->getRotation(), 30) << "the electric burst turns";
}

// The electric cell at {4, 1} has its centre at (60, 15). It has a wall above it and a normal cell
// to its left, and nothing to the right or below, so two bolts are expected.
TEST_F(AtomViewTest, ElectricCellDrawsALightningBoltToEachStruckCell) {
    GridView* board = showBoard(6, 5);
    auto* electric =
        static_cast<ElectricAtom*>(grid->createAtomAtGridPos(AtomType::Electric, {4, 1}));
    grid->createAtomAtGridPos(AtomType::Normal, {1, 1});
    grid->createAtomAtGridPos(AtomType::Wall, {4, 3});
    auto* view = viewOf<ElectricAtomView>(electric);
    EXPECT_TRUE(shows(view->getSprite(), "star_01.png"));
    EXPECT_EQ(view->getSprite()->getColor(), rgb(198, 108, 255));

    // With life 1 the next hit bursts the cell.
    electric->setLife(1);
    EXPECT_TRUE(shows(view->getSprite(), "star_04.png"));
    MusicSoundManager::getSingletonPtr()->step();
    electric->gotProton();
    EXPECT_EQ(effects(*board, "explosion_04.png").size(), 1u);
    EXPECT_TRUE(playedNoteOf(MusicSoundManager::Piano));

    const auto bolts = effects(*board, "explosion_03.png");
    ASSERT_EQ(bolts.size(), 2u);
    struct Expected {
        float rotation;
        Vec2 reaches;
    };
    // Up to the wall two cells above, then three cells left to the normal cell.
    const Expected expected[] = {{-90, {60, 45}}, {180, {15, 15}}};
    // The bolts are compared by index, so their order matters: the upward one comes first, then
    // the one to the left. Positive rotation is clockwise, which makes -90 point up.
    for (std::size_t i = 0; i < bolts.size(); ++i) {
        const engine::Sprite& bolt = *bolts[i];
        EXPECT_FLOAT_EQ(bolt.getRotation(), expected[i].rotation);
        EXPECT_EQ(bolt.getColor(), rgb(198, 108, 255));
        const engine::Size& size = bolt.getContentSize();
        const engine::Transform toBoard = bolt.getNodeToParentTransform();
        // Mapping the middles of the picture's left and right edges to the board tests position,
        // anchor, rotation and scale together. The left edge must land on the electric cell and
        // the right edge on the struck one.
        const Vec2 from = toBoard.apply({0, size.height / 2});
        const Vec2 to = toBoard.apply({size.width, size.height / 2});
        EXPECT_NEAR(from.x, 60, 1e-3);
        EXPECT_NEAR(from.y, 15, 1e-3);
        EXPECT_NEAR(to.x, expected[i].reaches.x, 1e-3);
        EXPECT_NEAR(to.y, expected[i].reaches.y, 1e-3);
        EXPECT_FLOAT_EQ(bolt.getScaleY(), 0.1f);
    }
    // The drawn length is the horizontal scale times the picture width, 45 units for three cells.
    // Growth may therefore change only the vertical scale, or the bolt would overshoot its target.
    const float length = bolts[1]->getScaleX() * bolts[1]->getContentSize().width;
    driver.runFor(0.5f);
    EXPECT_NEAR(bolts[1]->getScaleX() * bolts[1]->getContentSize().width, length, 1e-3)
        << "a bolt thickens but keeps its length";
    EXPECT_GT(bolts[1]->getScaleY(), 0.2f);
}

TEST_F(AtomViewTest, WallFlashesAndDrumsWhenHit) {
    GridView* board = showBoard(3, 3);
    Atom* wall = grid->createAtomAtGridPos(AtomType::Wall, {1, 2});
    const auto* view = dynamic_cast<const engine::Node*>(wall->getView());
    ASSERT_NE(view, nullptr);
    // The block is looked up as a sprite under the wall's view, so the test needs no knowledge of
    // the view's own class.
    const auto block = spritesShowing(*view, "bloc.png");
    ASSERT_EQ(block.size(), 1u);
    EXPECT_EQ(block[0]->getColor(), rgb(255, 175, 117));
    EXPECT_FLOAT_EQ(block[0]->getScale(), 0.08f);

    wall->gotProton();
    // The flash is on the board as soon as the hit returns, with no frame in between, in the
    // block's colour and at half its scale.
    const auto flashes = effects(*board, "explosion_02.png");
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_FLOAT_EQ(flashes[0]->getRotation(), 45);
    EXPECT_FLOAT_EQ(flashes[0]->getScale(), 0.04f);
    EXPECT_EQ(flashes[0]->getColor(), rgb(255, 175, 117));
    EXPECT_EQ(flashes[0]->getPosition(), Vec2(15, 30));
    EXPECT_TRUE(playedNoteOf(MusicSoundManager::Drums));
}

TEST_F(AtomViewTest, EachTouchTakesOneHintMarkerOffTheCell) {
    showBoard(3, 3);
    Atom* atom = grid->createAtomAtGridPos(AtomType::Normal, {1, 1});
    auto* view = viewOf<NormalAtomView>(atom);
    engine::Node* first = engine::Sprite::create("hint.png");
    engine::Node* second = engine::Sprite::create("hint.png");
    view->addHint(first);
    view->addHint(second);
    EXPECT_EQ(first->getParent(), view);
    EXPECT_EQ(first->getLocalZOrder(), 3);

    // Keeps the first marker alive once the view lets go of it, so its parent can still be read.
    const engine::RefPtr<engine::Node> keepFirst(first);
    atom->tap();
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), view);
    ASSERT_EQ(view->getHints().size(), 1u);
    EXPECT_EQ(view->getHints().front().get(), second);

    atom->tap();
    // This third tap finds no marker left and must do no harm. The cell started with life 4, so
    // three taps do not burst it.
    atom->tap();
    EXPECT_TRUE(view->getHints().empty());
}

} // namespace
