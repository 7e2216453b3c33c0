/*
 * Runs single tutorial steps and short scripts on a real 5 by 5 board, without a tutorial scene
 * around them. PuzzleRulesDelegate takes the place of the screen: tap and add steps reach the
 * board through it, while text steps get the layer directly. Two clocks are involved:
 * script.update moves the steps, and driver.step moves what the engine animates, such as the
 * fading box and the marker. Each test chooses which of them advance, and playFrame moves both
 * together with the board.
 */
#include "ScreenFixture.h"
#include "engine/core/Layer.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/NineSliceSprite.h"
#include "engine/media/nodes/Sprite.h"
#include "model/ElectricAtom.h"
#include "model/Grid.h"
#include "model/NormalAtom.h"
#include "scenes/TutorialActionList.h"
#include "scenes/TutorialAddAtomActions.h"
#include "scenes/TutorialDelayAction.h"
#include "scenes/TutorialDelegate.h"
#include "scenes/TutorialTapAction.h"
#include "scenes/TutorialTextAction.h"
#include "scenes/TutorialTextBox.h"
#include "views/BoardViewFactory.h"
#include "views/GridView.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using engine::Vec2;

// A screen that taps by the puzzle's rules: a still board and a cell that can be touched.
class PuzzleRulesDelegate : public TutorialDelegate {
public:
    bool tutorialApplyTapAt(const Position& position) override {
        Atom* atom = grid != nullptr ? grid->getAtomAtGridPos(position) : nullptr;
        // A missing board ends up here as a null cell, so the null test must come first, before
        // grid is used. A board with shots still moving refuses the tap, whatever the cell.
        if (atom == nullptr || !grid->isFinished() || !atom->canBeTapped()) {
            return false;
        }
        atom->tap();
        // Only accepted taps are recorded, so an empty list proves that nothing was touched.
        taps.push_back(position);
        return true;
    }
    Grid* tutorialGetGrid() const override { return grid; }

    // Borrowed, not owned: a test may point it at another board, and null stands for a screen
    // without one.
    Grid* grid = nullptr;
    std::vector<Position> taps;
};

class TutorialScriptTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The factory has to be installed before createView asks for the board's view.
        installBoardViewFactory();
        layer = engine::Layer::create();
        scene->addChild(layer);
        grid = std::make_unique<Grid>();
        grid->createWithSize({5, 5});
        grid->createView();
        boardView = dynamic_cast<GridView*>(grid->getView());
        layer->addChild(boardView);
        delegate.grid = grid.get();
    }
    void TearDown() override {
        // The board goes first, while the layer that holds its view still exists and the view
        // factory is still set.
        grid.reset();
        setViewFactory(nullptr);
        ScreenFixture::TearDown();
    }

    // One frame of a tutorial screen: the board steps, the script advances, the engine runs.
    void playFrame(TutorialActionList& script, float dt) {
        // The board moves before the script, so a tap step is judged on the board as it stands in
        // this frame.
        grid->step();
        script.update(dt);
        driver.step();
    }

    // Frames until the script finishes, at most `limit`.
    int framesToFinish(TutorialActionList& script, float dt, int limit = 10000) {
        // The frame on which the empty script notices its end is counted too, so n steps of one
        // frame each give n + 1. A script that never ends returns the limit.
        int frames = 0;
        while (!script.isFinished() && frames < limit) {
            playFrame(script, dt);
            ++frames;
        }
        return frames;
    }

    // Returns every box, so that a test can also check that there is just one.
    std::vector<engine::NineSliceSprite*> textBoxes() const {
        std::vector<engine::NineSliceSprite*> found;
        for (engine::Node* child : layer->getChildren()) {
            if (auto* box = dynamic_cast<engine::NineSliceSprite*>(child)) {
                found.push_back(box);
            }
        }
        return found;
    }

    engine::Layer* layer = nullptr;
    std::unique_ptr<Grid> grid;
    GridView* boardView = nullptr;
    PuzzleRulesDelegate delegate;
};

TEST_F(TutorialScriptTest, StepsRunInTurnEachEnteredOnTheFrameAfterTheOneBefore) {
    TutorialActionList script;
    script.push(std::make_unique<TutorialAddNormalAtomAction>(delegate, Position{0, 0}, 2));
    script.push(std::make_unique<TutorialAddNormalAtomAction>(delegate, Position{1, 0}, 3));
    script.push(std::make_unique<TutorialAddWallAtomAction>(delegate, Position{2, 0}));
    EXPECT_FALSE(script.isFinished());

    script.update(0.25f);
    EXPECT_NE(grid->getAtomAtGridPos({0, 0}), nullptr);
    EXPECT_EQ(grid->getAtomAtGridPos({1, 0}), nullptr) << "one step a frame";
    EXPECT_EQ(script.getStepCount(), 2u) << "a finished step is let go at once";
    script.update(0.25f);
    EXPECT_NE(grid->getAtomAtGridPos({1, 0}), nullptr);
    EXPECT_EQ(grid->getAtomAtGridPos({2, 0}), nullptr);
    script.update(0.25f);
    EXPECT_NE(grid->getAtomAtGridPos({2, 0}), nullptr);
    EXPECT_FALSE(script.isFinished()) << "it finds no step left on the next update";
    // Three steps take four updates: one for each step and one to find the list empty.
    script.update(0.25f);
    EXPECT_TRUE(script.isFinished());

    script.push(std::make_unique<TutorialDelayAction>(0.1f));
    EXPECT_FALSE(script.isFinished()) << "a push starts the script again";
}

TEST_F(TutorialScriptTest,
       AThreeSecondTextThenHalfASecondTakesAtLeastThreeAndAHalfSecondsAndTwoFrames) {
    // Quarter-second frames add up exactly: the text is over after 13 frames (3.25 s), the
    // delay is entered on frame 14 and over after 3 frames (0.75 s), and the empty script
    // reports on the next one.
    TutorialActionList quarters;
    // A step ends once its time is exceeded, not when it is reached: 12 frames make exactly 3 s
    // and aren't enough, so the text takes 13. In the same way 0.5 s takes three frames, and 13 +
    // 3 + 1 = 17.
    quarters.push(std::make_unique<TutorialTextAction>(*layer, "This is a normal cell.", 3));
    quarters.push(std::make_unique<TutorialDelayAction>(0.5f));
    EXPECT_EQ(framesToFinish(quarters, 0.25f), 17);

    // At 60 frames a second: 3.5 s is 210 frames, and two more frames at the least.
    TutorialActionList sixtieths;
    sixtieths.push(std::make_unique<TutorialTextAction>(*layer, "This is a normal cell.", 3));
    sixtieths.push(std::make_unique<TutorialDelayAction>(0.5f));
    // Counted the same way this is 181 + 31 + 1 = 213 frames. Sums of 1/60 aren't exact in
    // floating point, so a frame either way is accepted.
    const int frames = framesToFinish(sixtieths, 1.0f / 60);
    EXPECT_GE(frames, 212);
    EXPECT_LE(frames, 214);
}

TEST_F(TutorialScriptTest, ATextBoxStaysForItsStepAndIsGoneWhenTheStepCompletes) {
    TutorialActionList script;
    script.push(std::make_unique<TutorialTextAction>(*layer, "It grows when you touch it.", 3));
    script.push(std::make_unique<TutorialDelayAction>(10));
    // As a tutorial screen runs it: from its per-frame update, in quarter-second frames.
    driver.setFrameTime(0.25f);
    // An interval of 0 calls the script on every frame, so a single driver.step moves both the
    // script and the box.
    layer->schedule([&script](float dt) { script.update(dt); }, 0, "script");

    driver.step(); // frame 1: the box shows up
    auto boxes = textBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    engine::NineSliceSprite* box = boxes[0];
    // Held so that the box can still be read after its step has taken it off the layer; the
    // release at the end matches this.
    box->retain();
    EXPECT_EQ(box->getLocalZOrder(), 9999);
    EXPECT_TRUE(box->isCascadeOpacityEnabled());
    ASSERT_EQ(box->getChildrenCount(), 1u);
    const auto* label = dynamic_cast<const engine::Label*>(box->getChildren()[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "It grows when you touch it.");

    // The script counts the frame it entered the text on; the box's clock starts after it.
    driver.step(10); // frame 11: the box is 2.5 s old
    EXPECT_EQ(box->getDisplayedOpacity(), 255) << "full until the last half second";
    driver.step(); // 2.75 s, and 3 s of the step
    // The fade lasts half a second and is half done at 2.75 s: 255 / 2 is about 128.
    EXPECT_NEAR(box->getDisplayedOpacity(), 128, 2);
    EXPECT_NEAR(label->getDisplayedOpacity(), 128, 2) << "the label fades with its box";
    EXPECT_EQ(box->getParent(), layer);
    EXPECT_EQ(script.getStepCount(), 2u) << "not more than its time yet";
    driver.step(); // 3 s, and 3.25 s of the step
    EXPECT_EQ(box->getParent(), nullptr) << "gone when its step completes";
    EXPECT_EQ(script.getStepCount(), 1u);
    box->release();
}

TEST_F(TutorialScriptTest, ATextBoxIsCentredAndJustTallEnoughForItsLines) {
    struct Case {
        const char* text;
        int minLines;
    };
    for (const Case& c : {Case{"Good luck!", 1},
                          Case{"Place your cells in strategic positions to create chain reactions "
                               "and eliminate all your opponents.",
                               3},
                          Case{"One\nTwo", 2}}) {
        // The box is shown without a script, so no frame passes and the sizes are read as they
        // were first laid out.
        engine::NineSliceSprite* box = showTutorialTextBox(*layer, c.text, 2);
        const auto* label = static_cast<const engine::Label*>(box->getChildren()[0]);
        SCOPED_TRACE(c.text);
        // The texts that wrap give only a minimum, since the number of lines depends on the font's
        // widths.
        ASSERT_GE(label->getStringNumLines(), c.minLines);
        const float lineHeight = label->getLineHeight();
        ASSERT_GT(lineHeight, 20.0f);
        const float n = static_cast<float>(label->getStringNumLines());
        // There is one gap fewer than there are lines, plus 20 for the margins. Two lines give 2 *
        // lineHeight + lineSpacing + 20, and a single line has no gap at all.
        EXPECT_FLOAT_EQ(box->getContentSize().height,
                        n * lineHeight + (n - 1) * label->getLineSpacing() + 20);
        // The text may take 0.8 * 640 = 512 units, and the margins bring the box to 532.
        EXPECT_FLOAT_EQ(box->getContentSize().width, 0.8f * 640 + 20);
        // The middle of the 640 by 960 screen.
        EXPECT_EQ(box->getPosition(), Vec2(320, 480));
        EXPECT_EQ(label->getPosition(),
                  Vec2(box->getContentSize().width / 2, box->getContentSize().height / 2));
        EXPECT_FLOAT_EQ(label->getFontSize(), 28);
        EXPECT_EQ(label->getColor(), rgb(255, 255, 255));
        EXPECT_EQ(label->getHorizontalAlignment(), engine::TextAlignment::Center);
        EXPECT_EQ(label->getVerticalAlignment(), engine::VerticalAlignment::Center);
        EXPECT_FLOAT_EQ(label->getContentSize().width, 0.8f * 640);
        EXPECT_FLOAT_EQ(label->getContentSize().height, box->getContentSize().height - 20)
            << "the label's height follows its text";
        if (c.minLines == 1) {
            EXPECT_EQ(label->getStringNumLines(), 1);
            EXPECT_FLOAT_EQ(box->getContentSize().height, lineHeight + 20);
        }
        // Taken away at once, so that boxes don't pile up on the layer from case to case.
        box->removeFromParent();
    }
}

TEST_F(TutorialScriptTest, AMarkerFlashesThreeTimesOnTheBoardViewAndGoesWithoutBeingWaitedFor) {
    TutorialActionList script;
    script.push(std::make_unique<TutorialTapAction>(delegate, Position{2, 3}, true));
    // Only the script is updated here, not the engine, so the marker is still at the very start of
    // its animation when it is examined.
    script.update(0.25f);
    EXPECT_EQ(script.getStepCount(), 0u) << "a marker step completes at once";
    EXPECT_TRUE(delegate.taps.empty()) << "and taps nothing";

    const auto markers = spritesShowing(*boardView, "explosion_01.png");
    ASSERT_EQ(markers.size(), 1u);
    engine::Sprite* marker = markers[0];
    // Keeps the marker readable after its removal, which the last check looks for.
    marker->retain();
    // 15 units to a cell: (2 * 15, 3 * 15) = (30, 45).
    EXPECT_EQ(marker->getPosition(), Vec2(30, 45));
    EXPECT_EQ(marker->getLocalZOrder(), 2);
    EXPECT_EQ(marker->getBlendMode(), engine::BlendMode::Additive);
    EXPECT_FLOAT_EQ(marker->getScale(), 0);

    // Frame k of the driver is k / 60 s into the marker's life; flash i spans [i, i + 1) s.
    int frame = 0;
    // Takes frame numbers counted from the marker's start and steps the difference, so the targets
    // must rise: 2, 30, 59, then 62 for the second flash.
    const auto stepTo = [&](int target) {
        driver.step(target - frame);
        frame = target;
    };
    for (int flash = 0; flash < 3; ++flash) {
        SCOPED_TRACE(flash);
        stepTo(60 * flash + 2);
        EXPECT_LT(marker->getScale(), 0.1f) << "each flash starts from nothing";
        // The opacity falls evenly from 255 over 60 frames: about 246 after two frames, 128 after
        // 30 and 4 after 59.
        EXPECT_GT(marker->getOpacity(), 240);
        stepTo(60 * flash + 30);
        // The full scale is 0.2, so even growth would give 0.1 at half time. A value between 0.15
        // and 0.17 shows the easing.
        EXPECT_GT(marker->getScale(), 0.15f) << "eased out: most of the growth comes early";
        EXPECT_LT(marker->getScale(), 0.17f);
        EXPECT_NEAR(marker->getOpacity(), 128, 3);
        stepTo(60 * flash + 59);
        EXPECT_NEAR(marker->getScale(), 0.2f, 2e-3);
        EXPECT_LT(marker->getOpacity(), 10);
        EXPECT_EQ(marker->getParent(), boardView);
    }
    // Three flashes of 60 frames end at 180, and the marker must be gone one frame later.
    stepTo(181);
    EXPECT_EQ(marker->getParent(), nullptr) << "removed after the third flash";
    marker->release();
}

TEST_F(TutorialScriptTest, AMarkerOnABoardWithoutAViewShowsNothing) {
    Grid plain;
    plain.createWithSize({5, 5});
    // This board never had createView called, so it has no view to put a marker on. The fixture's
    // own board view is searched below to show that the marker didn't land there instead.
    delegate.grid = &plain;
    TutorialActionList script;
    script.push(std::make_unique<TutorialTapAction>(delegate, Position{2, 2}, true));
    script.update(0.25f);
    EXPECT_EQ(script.getStepCount(), 0u);
    EXPECT_TRUE(spritesShowing(*boardView, "explosion_01.png").empty());

    TutorialDelegate noBoard;
    // A push after the list has run empty starts it again, so the same script can serve for the
    // second case.
    script.push(std::make_unique<TutorialTapAction>(noBoard, Position{2, 2}, true));
    script.update(0.25f);
    EXPECT_EQ(script.getStepCount(), 0u) << "nor on a screen without a board";
}

TEST_F(TutorialScriptTest, ATapStepTapsTheCellAndLetsTheNextStepFollow) {
    TutorialActionList script;
    script.push(std::make_unique<TutorialAddNormalAtomAction>(delegate, Position{2, 2}, 4));
    script.push(std::make_unique<TutorialTapAction>(delegate, Position{2, 2}, false));
    // The tap must not take the third step with it. This one is still waiting after two frames,
    // which the count of 1 shows.
    script.push(std::make_unique<TutorialDelayAction>(0));
    playFrame(script, 0.25f);
    playFrame(script, 0.25f);
    ASSERT_EQ(delegate.taps.size(), 1u);
    // The first frame adds the cell with life 4 and the second taps it once, which leaves 3.
    EXPECT_EQ(static_cast<NormalAtom*>(grid->getAtomAtGridPos({2, 2}))->getLife(), 3);
    EXPECT_EQ(script.getStepCount(), 1u);
}

TEST_F(TutorialScriptTest, ARefusedTapKeepsTheScriptWaitingForEver) {
    // Each call starts a new script whose first step is the refused tap. The wall step behind it
    // would show at (4, 0) if the script ever moved on.
    const auto expectWaiting = [this](const Position& refused) {
        TutorialActionList script;
        script.push(std::make_unique<TutorialTapAction>(delegate, refused, false));
        script.push(std::make_unique<TutorialAddWallAtomAction>(delegate, Position{4, 0}));
        // 600 updates of 0.25 s are 150 s of script time. playFrame isn't used, because it would
        // step the board and let the shots of the last case finish.
        for (int frame = 0; frame < 600; ++frame) {
            script.update(0.25f);
            driver.step();
        }
        EXPECT_FALSE(script.isFinished());
        // A refused tap is not dropped: it stays at the head of the list with the wall step behind
        // it.
        EXPECT_EQ(script.getStepCount(), 2u);
        EXPECT_EQ(grid->getAtomAtGridPos({4, 0}), nullptr) << "the next step never comes";
    };
    grid->createAtomAtGridPos(AtomType::Wall, {3, 3});
    auto* critical = static_cast<NormalAtom*>(grid->createAtomAtGridPos(AtomType::Normal, {0, 0}));
    critical->setLife(1);
    grid->createAtomAtGridPos(AtomType::Normal, {0, 4});

    expectWaiting({1, 1}); // no cell there
    expectWaiting({3, 3}); // a blocking cell
    critical->tap();       // its shots are on their way to (0, 4); the board is not stepped
    ASSERT_FALSE(grid->isFinished());
    // This is a normal cell, like the one that an earlier test taps; here the unfinished board is
    // what refuses.
    expectWaiting({0, 4});
    // The critical cell was tapped directly, not through the delegate, so it doesn't appear in the
    // list either.
    EXPECT_TRUE(delegate.taps.empty());
}

TEST_F(TutorialScriptTest, AddStepsPutTheirCellInPlaceOfAnyCellThere) {
    // The three places hold a kind of cell other than the one about to be added, so a cell left in
    // place would show by its type.
    grid->createAtomAtGridPos(AtomType::Wall, {1, 1});
    grid->createAtomAtGridPos(AtomType::Normal, {2, 2});
    grid->createAtomAtGridPos(AtomType::Electric, {3, 3});

    TutorialActionList script;
    script.push(std::make_unique<TutorialAddNormalAtomAction>(delegate, Position{1, 1}, 2));
    script.push(std::make_unique<TutorialAddElectricAtomAction>(delegate, Position{2, 2}, 1));
    script.push(std::make_unique<TutorialAddWallAtomAction>(delegate, Position{3, 3}));
    script.push(std::make_unique<TutorialAddNormalAtomAction>(delegate, Position{0, 4}, 3));
    // Columns run from 0 to 4, so this position lies just outside the board.
    script.push(std::make_unique<TutorialAddNormalAtomAction>(delegate, Position{5, 0}, 3));
    // Five add steps take a frame each, and one more finds the list empty. If the step off the
    // board got stuck, the count would run to the limit.
    EXPECT_EQ(framesToFinish(script, 0.25f), 6) << "an add step off the board still completes";

    auto* normal = dynamic_cast<NormalAtom*>(grid->getAtomAtGridPos({1, 1}));
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->getLife(), 2);
    auto* electric = dynamic_cast<ElectricAtom*>(grid->getAtomAtGridPos({2, 2}));
    ASSERT_NE(electric, nullptr);
    EXPECT_EQ(electric->getLife(), 1);
    ASSERT_NE(grid->getAtomAtGridPos({3, 3}), nullptr);
    EXPECT_EQ(grid->getAtomAtGridPos({3, 3})->getType(), AtomType::Wall);
    auto* onEdge = dynamic_cast<NormalAtom*>(grid->getAtomAtGridPos({0, 4}));
    ASSERT_NE(onEdge, nullptr);
    EXPECT_EQ(onEdge->getLife(), 3);
    // The lookup gives null for a place off the board, so nothing was stored there.
    EXPECT_EQ(grid->getAtomAtGridPos({5, 0}), nullptr);

    // Replacing a cell has to replace its view too; the parent shows that the new view hangs on
    // the board's own node.
    auto* electricView = dynamic_cast<engine::Node*>(electric->getView());
    ASSERT_NE(electricView, nullptr);
    EXPECT_EQ(electricView->getParent(), boardView) << "the new cell is drawn on the board";
}

} // namespace
