#pragma once

#include "engine/core/HeadlessDriver.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

class Application;

// One battle of the soak: its number decides everything about it, so that a battle that went
// wrong can be played again alone.
struct SoakBattle {
    int number = 0;
    int board = 0;
    int seats = 2;
    // The computer strength (AI::AILevel) of each of the four seats.
    int levels[4] = {};

    static SoakBattle numbered(int number);
    // "battle 1043: board 9, 3 seats, levels 3 1 0"
    std::string describe() const;
};

// What one battle came to.
struct SoakOutcome {
    bool ended = false;
    int winner = -1;
    long long frames = 0;
};

// Computer-only battles played headless through the game itself: the application launched on
// the headless driver, the battle screen pushed over the main menu as the battle setup does,
// one fixed frame step after another, the end window's way back taken when a battle is over.
class BattleSoak {
public:
    // Launches the game with its progress in a scratch folder of its own.
    BattleSoak();
    ~BattleSoak();
    BattleSoak(const BattleSoak&) = delete;
    BattleSoak& operator=(const BattleSoak&) = delete;

    // False when the game did not start.
    bool isReady() const { return ready; }
    // Plays the battle until its end window has opened, or for frameLimit frames at most.
    SoakOutcome play(const SoakBattle& battle, long long frameLimit);

private:
    std::filesystem::path folder;
    engine::HeadlessDriver driver;
    std::unique_ptr<Application> application;
    bool ready = false;
};
