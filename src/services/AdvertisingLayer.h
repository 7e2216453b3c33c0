#pragma once

#include <string>

// What the advertising networks report back to the game.
class AdvertisingListener {
public:
    virtual ~AdvertisingListener() = default;

    // The banner network has a banner for the placement.
    virtual void bannerReceived(const std::string& placement) = 0;
    // A banner's full-screen view is about to close.
    virtual void bannerWillCloseFullScreen(const std::string& placement) = 0;
    // The first video network: a rewarded video of the placement was watched to the end.
    virtual void chartboostRewardCompleted(const std::string& placement, int amount) = 0;
    // The second video network: a reward in the named currency, given or not.
    virtual void adColonyRewardReported(const std::string& currency, int amount, bool success) = 0;
};

// The advertising layer: banners through AdMob; interstitials and rewarded videos through
// Chartboost, then AdColony, with AdMob interstitials as a last resort. Placements are named;
// the networks are configured with the same names.
class AdvertisingLayer {
public:
    enum class Network { AdMob, Chartboost, AdColony };

    virtual ~AdvertisingLayer() = default;

    // Starts the network. The game asks for every cache itself, so a network must not cache
    // on its own.
    virtual void start(Network network) = 0;
    // The listener gets every report (not owned; null stops the reports).
    virtual void setListener(AdvertisingListener* listener) = 0;

    // Whether the placement can be shown now (for AdColony: its status is "ready").
    virtual bool isAvailable(Network network, const std::string& placement) = 0;
    virtual void cache(Network network, const std::string& placement) = 0;
    virtual void show(Network network, const std::string& placement) = 0;
    // Banners only.
    virtual void hide(Network network, const std::string& placement) = 0;
    // The height in pixels of the banner on screen.
    virtual float getBannerHeight() = 0;
};
