#pragma once

#include "services/AdvertisingLayer.h"

#include <span>
#include <string>

// The placements of the desktop's house advertisements: the game's own modes advertised in the
// places the networks would fill. A placement shown during puzzles advertises battles, and one
// shown around battles or in the store advertises the puzzle packs.
enum class HouseAdKind { Banner, Interstitial, RewardedVideo };

struct HousePlacement {
    const char* name;
    HouseAdKind kind;
    bool advertisesBattles;
};

// Every placement the networks are set up with.
std::span<const HousePlacement> housePlacements();

// The placement of the name; null for a name no network is set up with.
const HousePlacement* findHousePlacement(const std::string& name);

// Banners come from the banner network only; videos from the two video networks only;
// interstitials from all three.
bool networkServes(AdvertisingLayer::Network network, HouseAdKind kind);

// The advertisement's line, translated: battle mode's or the puzzle packs'.
std::string promotionText(bool battles);

// The mode's icon frame.
const char* promotionIcon(bool battles);
