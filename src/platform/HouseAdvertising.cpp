/*
 * Fills the networks' placements with house banners and full-screen advertisements and reports to
 * the listener as a network would. Each pair of network and placement in use has a slot that goes
 * from Empty through Loading to Loaded, moved on by the scheduled update. A network has to be
 * started before its placements can be cached or shown. show needs a Loaded slot; a banner leaves
 * it loaded, while a full-screen advertisement empties it. At most one of each is held at a time,
 * and update also drives the full-screen countdown.
 */
#include "platform/HouseAdvertising.h"

#include "engine/core/Director.h"
#include "platform/HouseAdScreen.h"
#include "platform/HouseBanner.h"
#include "platform/HousePlacements.h"
#include "platform/ScreenOverlayLevels.h"
#include "platform/ScreenOverlays.h"

#include <vector>

HouseAdvertising::HouseAdvertising(ScreenOverlays& overlays) : overlays(overlays) {
    engine::Director::getInstance().getScheduler().scheduleUpdate(
        this, 0, [this](float dt) { update(dt); }, false);
}

HouseAdvertising::~HouseAdvertising() {
    // The scheduled update points to this object, so it has to end before the members go.
    engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    overlays.remove(banner.get());
    overlays.remove(fullScreen.get());
}

void HouseAdvertising::start(Network network) {
    // insert reports false for a network that was already started, so a repeated start changes
    // nothing. For networks other than AdColony, being entered in the set is all that starting
    // does.
    if (!started.insert(network).second || network != Network::AdColony) {
        return;
    }
    for (const HousePlacement& placement : housePlacements()) {
        if (networkServes(network, placement.kind)) {
            load(network, placement.name);
        }
    }
}

bool HouseAdvertising::serves(Network network, const std::string& placement) const {
    const HousePlacement* house = findHousePlacement(placement);
    // An unknown placement, a network not yet started and a kind the network does not carry all
    // give false.
    return house != nullptr && started.count(network) != 0 && networkServes(network, house->kind);
}

bool HouseAdvertising::isAvailable(Network network, const std::string& placement) {
    // Looked up with find, so that merely asking does not create a slot.
    const auto slot = slots.find({network, placement});
    return serves(network, placement) && slot != slots.end() && slot->second.stock == Stock::Loaded;
}

void HouseAdvertising::cache(Network network, const std::string& placement) {
    if (serves(network, placement)) {
        load(network, placement);
    }
}

void HouseAdvertising::load(Network network, const std::string& placement) {
    Slot& slot = slots[{network, placement}];
    // Only an empty slot begins to load: caching again neither restarts a running timer nor
    // discards a loaded advertisement. A slot just created by the lookup above is empty too.
    if (slot.stock == Stock::Empty) {
        slot = {Stock::Loading, loadSeconds};
    }
}

void HouseAdvertising::update(float dt) {
    // Arrivals are collected and reported after the loop, so a listener that calls cache or show
    // in reply changes the slots only once the walk over them is done.
    std::vector<std::string> bannersReceived;
    for (auto& [key, slot] : slots) {
        if (slot.stock != Stock::Loading) {
            continue;
        }
        // With loadSeconds at 1 and frames of 0.25 seconds, the slot becomes loaded on the fourth
        // frame.
        slot.secondsLeft -= dt;
        if (slot.secondsLeft <= 0) {
            slot.stock = Stock::Loaded;
            const HousePlacement* house = findHousePlacement(key.second);
            if (house != nullptr && house->kind == HouseAdKind::Banner) {
                bannersReceived.push_back(key.second);
            }
        }
    }
    for (const std::string& placement : bannersReceived) {
        if (listener != nullptr) {
            listener->bannerReceived(placement);
        }
    }
    if (fullScreen) {
        fullScreen->advance(dt);
    }
}

void HouseAdvertising::show(Network network, const std::string& placement) {
    if (!isAvailable(network, placement)) {
        return;
    }
    // isAvailable has already found the placement, so the pointer is not null here.
    if (findHousePlacement(placement)->kind == HouseAdKind::Banner) {
        showBanner(placement);
    } else if (!fullScreen) {
        // A request made while another full-screen advertisement is up never gets here, and its
        // slot stays loaded for later.
        showFullScreen(network, placement);
    }
}

bool HouseAdvertising::advertisesBattles(const std::string& placement) const {
    // The game is asked only about placements that advertise battles, and afresh for each
    // advertisement.
    return findHousePlacement(placement)->advertisesBattles && battleModeOpen();
}

void HouseAdvertising::showBanner(const std::string& placement) {
    const bool battles = advertisesBattles(placement);
    // Showing the same banner again keeps the one on screen, unless battle mode's state has
    // changed what it should advertise.
    if (banner && banner->getPlacement() == placement && banner->advertisesBattles() == battles) {
        return;
    }
    overlays.remove(banner.get());
    banner.reset(HouseBanner::create(placement, battles));
    overlays.show(banner.get(), bannerOverlayLevel, false);
}

void HouseAdvertising::showFullScreen(Network network, const std::string& placement) {
    // Emptied before load, which ignores a slot that is not empty. AdColony's slot starts
    // refilling at once and can be loaded again while this advertisement still plays; the others
    // wait for cache.
    slots[{network, placement}].stock = Stock::Empty;
    if (network == Network::AdColony) {
        load(network, placement);
    }
    fullScreen.reset(HouseAdScreen::create(*findHousePlacement(placement), videoReward,
                                           advertisesBattles(placement)));
    fullScreen->onWatched = [this, network, placement] { fullScreenWatched(network, placement); };
    fullScreen->onClosed = [this, network](bool watched) { fullScreenClosed(network, watched); };
    overlays.show(fullScreen.get(), fullScreenAdOverlayLevel, true);
}

void HouseAdvertising::fullScreenWatched(Network network, const std::string& placement) {
    if (listener == nullptr) {
        return;
    }
    // Chartboost's report names the placement, while AdColony's names the currency and says
    // whether the reward was earned.
    if (network == Network::Chartboost) {
        listener->chartboostRewardCompleted(placement, videoReward);
    } else if (network == Network::AdColony) {
        listener->adColonyRewardReported(rewardCurrency, videoReward, true);
    }
}

void HouseAdvertising::fullScreenClosed(Network network, bool watched) {
    // Read now, because the screen is released before the value is used.
    const bool video = fullScreen->isVideo();
    overlays.remove(fullScreen.get());
    fullScreen.reset();
    // The second video network also reports a video that was cut short, as not earned.
    if (video && !watched && network == Network::AdColony && listener != nullptr) {
        listener->adColonyRewardReported(rewardCurrency, videoReward, false);
    }
}

void HouseAdvertising::hide(Network network, const std::string& placement) {
    // Only the banner of the named placement is taken down. Its slot stays loaded, so show can
    // bring it back without caching.
    if (network == Network::AdMob && banner && banner->getPlacement() == placement) {
        overlays.remove(banner.get());
        banner.reset();
    }
}

float HouseAdvertising::getBannerHeight() {
    return banner ? HouseBanner::height : 0.0f;
}
