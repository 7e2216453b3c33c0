#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

// What the win windows show of the ZORBs a win earned: one coin per ZORB flying from the middle
// of the screen into its top-right corner, 0.3 s apart, each landing on a note of a rising
// chime.

// Launches the coins on the screen under the window, so that they land even when the window
// closes first. Without a screen nothing flies.
void launchRewardFlight(engine::Node* screen, int rewardCount);

// How many of the coins launched that many seconds ago have not landed yet.
int rewardCoinsInFlight(int rewardCount, float seconds);

// Has the window play its chime once for every coin, 0.3 s apart, the first 0.3 s from now.
void scheduleRewardChime(engine::Node& window, const std::string& key, int rewardCount,
                         std::function<void()> playSound);

// Plays note n of the chime (C4, E4, A5); later coins land in silence.
void playRewardChimeNote(int note);
