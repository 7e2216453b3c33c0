/*
 * Runs the puzzle screen on levels that tests describe in memory. writePack serialises the levels
 * into the bytes of a pack file, and the resource lookup hands those bytes out when the game asks
 * for that name. A test then opens a level, taps cells or buttons through the driver, and lets
 * frames pass until the board is still. A pack has to be written before its level is opened; SetUp
 * provides pack 0.
 */
#include "PuzzleSceneFixture.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/media/widgets/Button.h"
#include "model/ElectricAtom.h"
#include "model/Grid.h"
#include "model/NormalAtom.h"
#include "puzzle/Puzzle.h"
#include "puzzle/SolverState.h"
#include "scenes/PuzzleScene.h"
#include "views/BoardViewFactory.h"
#include "views/GridView.h"

#include <sstream>

namespace {

// Builds a real board and solution and has Puzzle write them, so the record follows the game's own
// format.
std::string recordOf(const TestLevel& level) {
    auto* grid = new Grid();
    grid->createWithSize(level.size);
    for (const LevelCell& cell : level.cells) {
        switch (cell.kind) {
        case 'N':
            static_cast<NormalAtom*>(grid->createAtomAtGridPos(AtomType::Normal, cell.at))
                ->setLife(cell.life);
            break;
        case 'E':
            static_cast<ElectricAtom*>(grid->createAtomAtGridPos(AtomType::Electric, cell.at))
                ->setLife(cell.life);
            break;
        // Every kind other than 'N' and 'E' becomes a wall, and its life is ignored.
        default:
            grid->createAtomAtGridPos(AtomType::Wall, cell.at);
            break;
        }
    }
    auto* solution = new SolverState(nullptr);
    for (const Position& tap : level.solution) {
        solution->addTap(tap);
    }
    Puzzle puzzle;
    // Both raw pointers are handed to the puzzle and are not deleted here.
    puzzle.set(grid, solution);
    std::stringstream out;
    puzzle.write(out);
    return out.str();
}

void appendWord(std::string& bytes, std::int32_t value) {
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first: 100 becomes 64 00 00 00 in hexadecimal. The unsigned cast makes the
        // shift bring in zeros for negative values too.
        bytes += static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xff);
    }
}

} // namespace

std::vector<unsigned char> PackFiles::readWhole(const std::string& name, std::size_t) const {
    const auto found = files.find(name);
    if (found == files.end()) {
        return readGameCatalogue(name);
    }
    return {found->second.begin(), found->second.end()};
}

void PackFiles::writePack(int pack, const TestLevel& fill, const std::map<int, TestLevel>& levels) {
    // The layout is one zero byte, the level count as a four-byte word, then the hundred records
    // back to back.
    std::string bytes(1, '\0');
    appendWord(bytes, 100);
    const std::string filler = recordOf(fill);
    for (int level = 0; level < 100; ++level) {
        const auto special = levels.find(level);
        bytes += special != levels.end() ? recordOf(special->second) : filler;
    }
    char name[32];
    // Pads the number to three digits, so pack 0 is stored as "data/puzzles/000.pack". Writing the
    // same pack again replaces it.
    std::snprintf(name, sizeof name, "data/puzzles/%03d.pack", pack);
    files[name] = bytes;
}

TestLevel levels::electricPairs(int pairs) {
    // Two pairs give a 4 by 3 board with cells at (0,0), (1,0), (2,2) and (3,2). The empty row
    // between pairs keeps them apart, and none is needed above the last.
    TestLevel level{{2 * pairs, 2 * pairs - 1}, {}, {}};
    for (int i = 0; i < pairs; ++i) {
        level.cells.push_back({{2 * i, 2 * i}, 'E', 1});
        level.cells.push_back({{2 * i + 1, 2 * i}, 'N', 4});
        level.solution.push_back({2 * i, 2 * i});
    }
    return level;
}

TestLevel levels::diagonal(int cells) {
    TestLevel level{{cells, cells}, {}, {}};
    for (int i = 0; i < cells; ++i) {
        level.cells.push_back({{i, i}, 'N', 1});
        level.solution.push_back({i, i});
    }
    return level;
}

void PuzzleSceneTest::SetUp() {
    ScreenFixture::SetUp();
    // The base set-up has already configured a ConfigManager on its own platform, so that one is
    // dropped before the recording platform is set.
    ConfigManager::destroy();
    ConfigManager::setPlatform(platform());
    setResourceFiles(&packs);
    installBoardViewFactory();
    packs.writePack(0, levels::electricPairs(1));
}

void PuzzleSceneTest::TearDown() {
    // The base tear-down ends the director, so the pointer is cleared before the screen it refers
    // to goes.
    puzzleScene = nullptr;
    ScreenFixture::TearDown();
    setViewFactory(nullptr);
    // The lookup holds the address of a member of this fixture, so it must be reset before the
    // fixture is destroyed.
    setResourceFiles(nullptr);
}

PuzzleScene& PuzzleSceneTest::openLevel(int pack, int level) {
    engine::Scene* screen = PuzzleScene::createScene(pack, level);
    puzzleScene = dynamic_cast<PuzzleScene*>(screen->getChildren().front());
    engine::Director::getInstance().pushScene(screen);
    // One frame is run before the screen is handed to the test.
    driver.step();
    return *puzzleScene;
}

engine::Vec2 PuzzleSceneTest::screenPointOf(const Position& cell) const {
    const GridView* view = puzzleScene->getGridView();
    // Cells are 15 world units apart: cell (2,1) is at (30,15) in the view before conversion.
    return view->convertToWorldSpace(
        {15.0f * static_cast<float>(cell.x), 15.0f * static_cast<float>(cell.y)});
}

void PuzzleSceneTest::tapCell(const Position& cell) {
    driver.tap(screenPointOf(cell));
}

void PuzzleSceneTest::runUntilStill(int limit) {
    // Reaching the limit ends the wait without a failure, so a test that needs a still board has
    // to check for it.
    for (int frame = 0; frame < limit && !puzzleScene->getGrid()->isFinished(); ++frame) {
        driver.step();
    }
}

void PuzzleSceneTest::press(const engine::Button& button) {
    const engine::Size& size = button.getContentSize();
    driver.tap(button.convertToWorldSpace({size.width / 2, size.height / 2}));
}

std::vector<std::string> PuzzleSceneTest::events() const {
    std::vector<std::string> found;
    for (const std::string& hit : analytics.dispatched) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; the six characters cut off are "event " itself.
        if (hit.rfind("event ", 0) == 0) {
            found.push_back(hit.substr(6));
        }
    }
    return found;
}
