#pragma once

#include "engine/core/RefPtr.h"
#include "services/AdvertisingLayer.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

class HouseAdScreen;
class HouseBanner;
class ScreenOverlays;

// The desktop's advertising layer: house advertisements for the game's own modes in the
// placements the networks would fill. A placement is available on a started network once it
// has been cached and has loaded; the banner network's banners report when they arrive. The
// second video network keeps its placements loaded by itself, as that network does; the others
// load only what the game asks them to cache. Interstitials and rewarded videos are used up by
// being shown.
class HouseAdvertising : public AdvertisingLayer {
public:
    static constexpr float loadSeconds = 1;
    // What a rewarded video pays: the amount the hint window announces.
    static constexpr int videoReward = 5;
    static constexpr const char* rewardCurrency = "ZORB";

    explicit HouseAdvertising(ScreenOverlays& overlays);
    HouseAdvertising(const HouseAdvertising&) = delete;
    HouseAdvertising& operator=(const HouseAdvertising&) = delete;
    ~HouseAdvertising() override;

    void start(Network network) override;
    void setListener(AdvertisingListener* receiver) override { listener = receiver; }
    bool isAvailable(Network network, const std::string& placement) override;
    void cache(Network network, const std::string& placement) override;
    void show(Network network, const std::string& placement) override;
    void hide(Network network, const std::string& placement) override;
    // In design units, the units the play screens lay the board out in.
    float getBannerHeight() override;

    // Asks the game whether battle mode is open: placements that advertise it show the puzzle
    // packs until then. Without it, every mode counts as open.
    void setBattleModeOpen(std::function<bool()> isOpen) { battleModeOpen = std::move(isOpen); }

    HouseBanner* getBanner() const { return banner.get(); }
    HouseAdScreen* getFullScreenAd() const { return fullScreen.get(); }

private:
    enum class Stock { Empty, Loading, Loaded };
    struct Slot {
        Stock stock = Stock::Empty;
        float secondsLeft = 0;
    };
    using Key = std::pair<Network, std::string>;

    bool serves(Network network, const std::string& placement) const;
    void load(Network network, const std::string& placement);
    void update(float dt);
    bool advertisesBattles(const std::string& placement) const;
    void showBanner(const std::string& placement);
    void showFullScreen(Network network, const std::string& placement);
    void fullScreenWatched(Network network, const std::string& placement);
    void fullScreenClosed(Network network, bool watched);

    ScreenOverlays& overlays;
    AdvertisingListener* listener = nullptr;
    std::function<bool()> battleModeOpen = [] { return true; };
    std::set<Network> started;
    std::map<Key, Slot> slots;
    engine::RefPtr<HouseBanner> banner;
    engine::RefPtr<HouseAdScreen> fullScreen;
};
