#pragma once

#include "ai/AI.h"
#include "audio/MusicSoundManager.h"
#include "model/Grid.h"
#include "model/PlayerAtom.h"
#include "services/ConfigPlatform.h"
#include "services/MoCatalog.h"
#include "services/SaveData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SoundManager;

// The single keeper of the player's progress and settings: levels and packs, ZORBs, unlocks,
// battle seats, tutorials and statistics, with the battle board catalogue and the game's hooks
// into the advertising, analytics, social and rating services. Every change is saved at once.
class ConfigManager : public AdvertisingListener, public SocialListener, public RatingListener {
public:
    enum PlayerType : std::int32_t { None = 0, Human = 1, Computer = 2 };
    enum BannerType : std::int32_t { NoBanner = 0, PuzzleBanner = 1, BattleBanner = 2 };
    enum InterstitialType : std::int32_t { BattleEnded = 0, PuzzleSolved = 1 };
    enum RewardType : std::int32_t { InGameHintReward = 0, StoreHintReward = 1 };
    enum FacebookShare : std::int32_t { NoShare = 0, ShareChallenge = 1, ShareScreenshot = 2 };
    enum StoreOffer : std::int32_t { RewardedVideoOffer = 0, FacebookShareOffer = 1 };

    struct BattleGridData {
        Grid grid;
        bool locked = true;
    };

    // Sets the defaults, loads the translation catalogue, builds the battle boards, loads the
    // save file and registers with the service layers.
    explicit ConfigManager(const ConfigPlatform& platform);
    ~ConfigManager() override;
    ConfigManager(const ConfigManager&) = delete;
    ConfigManager& operator=(const ConfigManager&) = delete;

    // The platform that the game's instance is built with; the start-up sets it before the
    // first getSingletonPtr().
    static void setPlatform(const ConfigPlatform& platform);
    static ConfigManager* getSingletonPtr();
    static void destroy();

    // Puzzle progress. Level status: 0 locked, 1 open, 2 solved, 3 skipped. Pack status:
    // 0 locked, 1 open, 2 every level solved.
    int getPuzzlePackNbr() const;
    int getPuzzleCount(int pack) const;
    int getPuzzlePackSolvedNbr(int pack) const;
    int getPuzzlePackStatus(int pack) const;
    int getPuzzleStatus(int pack, int level) const;
    int getPuzzleAttemps(int pack, int level) const;
    int getPuzzlePowerUps(int pack, int level) const;
    int getPuzzleRank(int pack, int level) const;
    bool wasSolvedWithoutPowerup(int pack, int level) const;
    int getTotalPuzzleCount() const;
    int getTotalSolvedPuzzleCount() const;
    int getTotalUnlockedPuzzleCount() const;
    int getPuzzlePlayed() const;

    // A level attempt ended; the first win of a level decides its rank.
    void finishedPuzzle(int pack, int level, bool won);
    void usedPowerUp(int pack, int level);
    void skippedPuzzle(int pack, int level);
    void setPuzzleSolvedWithoutPowerup(int pack, int level);
    void unlockPuzzlePack(int pack);
    // Opens the lowest locked pack for 50 ZORBs.
    void unlockFirstPuzzlePack();

    // ZORBs.
    int getHintsNbr() const;
    bool useHint(int count);
    void addHints(int count);

    // Battle mode and its seats (0..3). Seats outside 0..3 read as an empty seat with level 1,
    // instrument 1 and shape 0, and cannot be changed.
    bool isBattleModeUnlocked() const;
    void unlockBattleMode();
    int getBattleCount() const;
    int getWonBattleCount() const;
    void increaseBattleCount(bool won);
    PlayerType getPlayerType(int seat) const;
    AI::AILevel getAILevel(int seat) const;
    MusicSoundManager::Instrument getPlayerInstrument(int seat) const;
    PlayerAtom::ShapeType getPlayerShape(int seat) const;
    void setPlayerType(int seat, PlayerType type);
    void setAILevel(int seat, AI::AILevel level);
    void setPlayerInstrument(int seat, MusicSoundManager::Instrument instrument);
    void setPlayerShape(int seat, PlayerAtom::ShapeType shape);
    bool isInstrumentUnlocked(MusicSoundManager::Instrument instrument) const;
    bool isShapeUnlocked(PlayerAtom::ShapeType shape) const;
    void unlockInstrument(MusicSoundManager::Instrument instrument);
    void unlockShape(PlayerAtom::ShapeType shape);

    // Tutorials.
    bool shouldAskForPuzzleTutorial() const;
    void dontAskForPuzzleTutorial();
    bool shouldAskForBattleTutorial() const;
    void dontAskForBattleTutorial();

    // The battle boards, in catalogue order. A board unlock is saved by the payment that
    // follows it.
    void createBattleGrids();
    int getBattleGridNbr() const;
    const Grid* getBattleGrid(int index) const;
    bool isBattleGridUnlocked(int index) const;
    void unlockBattleGrid(int index);
    void selectBattleGrid(int index);
    int getSelectedBattleGrid() const;

    // Advertising: banners and interstitials only while ads are enabled, and only for players
    // who have played a while; interstitials at most once every 120 seconds.
    bool areAdsEnabled() const;
    void disableAds();
    bool setBannerAd(BannerType type);
    float getBannerHeight() const;
    bool showInterstitial(InterstitialType type);
    void resetAdTimer();
    // Asks the first video network to cache every placement it does not have; runs every
    // 10 seconds.
    void updateChartboostCache(float dt);
    bool isRewardAvailable(RewardType type) const;
    bool showRewardedAd(RewardType type);

    // The free offers of the store and the hint window.
    bool isOfferAvailable(StoreOffer offer) const;
    void takeOffer(StoreOffer offer);
    std::string getOfferLabel(StoreOffer offer) const;

    // Sharing, logging in first when needed; only the challenge share pays, once.
    void shareOnFacebook(FacebookShare kind);

    // Analytics hits, dispatched at once.
    void logScreen(const std::string& name);
    void logEvent(const std::string& category, const std::string& action, const std::string& label,
                  int value);

    // Chooses the catalogue of the device language and installs it for tr().
    void loadLanguageFile();

    // Writes the whole state to the save file; a failed write leaves the previous file. Nothing
    // is written over a save file that is there but could not be read.
    void save();
    // Replaces the state by the save file's; the defaults stay for whatever it lacks. A save
    // file that is there but cannot be read (its permissions, say) keeps the defaults for this
    // run and is never written over: the player's progress may still be in it. That is said
    // once on standard error.
    void load();

    // Reports of the service layers.
    void bannerReceived(const std::string& placement) override;
    void bannerWillCloseFullScreen(const std::string& placement) override;
    void chartboostRewardCompleted(const std::string& placement, int amount) override;
    void adColonyRewardReported(const std::string& currency, int amount, bool success) override;
    void loginFinished(bool success) override;
    void shareFinished(ShareResult result) override;
    void playerChoseToRate() override;

private:
    PuzzleDataV2* findLevel(int pack, int level);
    const PuzzleDataV2* findLevel(int pack, int level) const;
    PlayerSettings* findSeat(int seat);
    const PlayerSettings* findSeat(int seat) const;
    void gatherBoardAndSoundFlags();
    void reportSignificantEvent();
    std::string writableFile(const char* name) const;
    void shareScreenshot();

    ConfigPlatform platform;
    SteadyClock steadyClock;
    const MonotonicClock& clock;
    SoundManager& sounds;
    MoCatalog translations;

    SaveData progress;
    bool keepUnreadableSaveFile = false;
    std::vector<std::unique_ptr<BattleGridData>> battleGrids;
    int selectedBattleGrid = 0;

    BannerType bannerType = NoBanner;
    std::int64_t adTimerStart = 0;
    FacebookShare pendingShare = NoShare;
};
