/*
 * Holds the fixed table of house placements and looks names up in it, and picks the network,
 * wording and icon that suit an advertisement.
 */
#include "platform/HousePlacements.h"

#include "common/Translation.h"

#include <array>

namespace {

constexpr std::array<HousePlacement, 6> placements{{
    {"PuzzleBanner", HouseAdKind::Banner, true},
    {"BattleBanner", HouseAdKind::Banner, false},
    {"PuzzleSolved", HouseAdKind::Interstitial, true},
    {"BattleEnded", HouseAdKind::Interstitial, false},
    {"InGameHintReward", HouseAdKind::RewardedVideo, true},
    {"StoreHintReward", HouseAdKind::RewardedVideo, false},
}};

} // namespace

// The span, like the pointer from findHousePlacement, refers to the constant table itself, so it
// stays valid for the whole run.
std::span<const HousePlacement> housePlacements() {
    return placements;
}

const HousePlacement* findHousePlacement(const std::string& name) {
    for (const HousePlacement& placement : placements) {
        // Compares the text, not the pointers; upper and lower case must match.
        if (name == placement.name) {
            return &placement;
        }
    }
    return nullptr;
}

bool networkServes(AdvertisingLayer::Network network, HouseAdKind kind) {
    switch (kind) {
    case HouseAdKind::Banner:
        return network == AdvertisingLayer::Network::AdMob;
    case HouseAdKind::RewardedVideo:
        // Stated as an exclusion, so a network added to the enum would count as a video network
        // here.
        return network != AdvertisingLayer::Network::AdMob;
    case HouseAdKind::Interstitial:
        return true;
    }
    // Reached only by a value outside the three kinds.
    return false;
}

std::string promotionText(bool battles) {
    return battles ? tr("Challenge up to three friends in Battle mode!")
                   : tr("Sixteen packs of puzzles are waiting for you!");
}

const char* promotionIcon(bool battles) {
    return battles ? "battle_icon.png" : "puzzle_icon.png";
}
