/*
 * Turns a battle number into a complete setup and plays it frame by frame inside one launched
 * game. The constructor sets the environment and makes the scratch folder before the application
 * exists, and the destructor drops the application before deleting that folder. Each play writes
 * seats and board into the shared ConfigManager, seeds the random numbers and only then creates
 * the scene, which is stepped until its end window shows or the frames run out.
 */
#include "BattleSoak.h"

#include "app/Application.h"
#include "app/LaunchOptions.h"
#include "engine/core/Director.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "scenes/BattleScene.h"
#include "services/ConfigManager.h"
#include "windows/BattleEndWindow.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int boardCount = 11;
constexpr int seatCounts = 3;
// The frames the launch takes to reach the main menu: the splash and the loading screen.
constexpr int launchFrames = 10;
// The end window's way back to the setup.
constexpr int backButton = 1;

} // namespace

SoakBattle SoakBattle::numbered(int number) {
    SoakBattle battle;
    battle.number = number;
    // The board changes with each number and the seat count after each full round of boards, so 33
    // numbers in a row meet each pairing once. Number 32 gives board 10 and 2 + 2 = 4 seats.
    battle.board = number % boardCount;
    battle.seats = 2 + (number / boardCount) % seatCounts;
    // The strengths are mixed by the number's hash, so that any run of battles meets them all.
    const std::uint32_t mix = static_cast<std::uint32_t>(number) * 2654435761u;
    for (int seat = 0; seat < 4; ++seat) {
        // Two bits a seat, taken from the top byte of the mix, keep a level within 0 to 3. Number
        // 1 has the top byte 0x9E, which gives levels 2, 3, 1, 2.
        battle.levels[seat] = static_cast<int>((mix >> (24 + 2 * seat)) & 3);
    }
    return battle;
}

std::string SoakBattle::describe() const {
    char text[128];
    int length = std::snprintf(text, sizeof text, "battle %d: board %d, %d seats, levels", number,
                               board, seats);
    for (int seat = 0; seat < seats; ++seat) {
        length += std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length),
                                " %d", levels[seat]);
    }
    return text;
}

BattleSoak::BattleSoak() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quillora-soak-XXXXXX").string();
    // mkdtemp replaces the Xs in place. When it fails, ready stays false and folder stays empty,
    // so the destructor deletes nothing.
    if (mkdtemp(pattern.data()) == nullptr) {
        return;
    }
    folder = pattern;
    setenv("QUILLORA_DATA_DIR", pattern.c_str(), 1);
    const char* arguments[] = {"quillora-soak"};
    application = std::make_unique<Application>(1, arguments, LaunchOptions());
    ready = application->finishLaunching();
    driver.step(launchFrames);
}

BattleSoak::~BattleSoak() {
    application.reset();
    if (!folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

SoakOutcome BattleSoak::play(const SoakBattle& battle, long long frameLimit) {
    ConfigManager& config = *ConfigManager::getSingletonPtr();
    // The setup changes only what differs from the last battle, as a player would.
    for (int seat = 0; seat < 4; ++seat) {
        // Seats beyond the battle's count are set to None, or a two-seat battle would keep players
        // from a four-seat one before it.
        const auto type = seat < battle.seats ? ConfigManager::Computer : ConfigManager::None;
        const auto level = static_cast<AI::AILevel>(battle.levels[seat]);
        if (config.getPlayerType(seat) != type) {
            config.setPlayerType(seat, type);
        }
        if (config.getAILevel(seat) != level) {
            config.setAILevel(seat, level);
        }
    }
    config.unlockBattleGrid(battle.board);
    config.selectBattleGrid(battle.board);
    // The computer's picks among equal moves, and every cosmetic choice, follow from the number.
    srand48(battle.number);

    engine::Director& director = engine::Director::getInstance();
    engine::Scene* screen = BattleScene::createScene();
    // Held until the release at the end, so the pointer can still be compared after the end
    // window's button has left the screen.
    screen->retain();
    auto* scene = static_cast<BattleScene*>(screen->getChildren().front());
    director.pushScene(screen);

    SoakOutcome outcome;
    while (outcome.frames < frameLimit) {
        driver.step();
        outcome.frames += 1;
        if (BattleEndWindow* window = scene->getEndWindow()) {
            outcome.ended = true;
            outcome.winner = scene->getWinner();
            scene->windowButtonClicked(window, backButton, engine::TouchPhase::Began);
            scene->windowButtonClicked(window, backButton, engine::TouchPhase::Ended);
            break;
        }
    }
    // At the frame limit no button was pressed, so the screen has to be taken off here before the
    // next battle.
    if (director.getRunningScene() == screen) {
        director.popScene();
    }
    driver.step();
    screen->release();
    return outcome;
}
