/*
 * Builds the one settings object, connects it to the platform services that are present, and
 * answers for hints, battles, seats, unlocks and tutorials. Getters read the progress held in
 * memory; setters change it and then call save(). The platform has to be set before the first
 * getSingletonPtr(), which builds the instance from it, and destroy() disconnects the services
 * again. Seats and ids out of range read as defaults or as locked, and setters ignore them.
 */
#include "services/ConfigManager.h"

#include "audio/SoundManager.h"
#include "services/SaturatingAdd.h"

namespace {
ConfigManager* instance = nullptr;

// Outlives the instance, so a getSingletonPtr() after destroy() builds the new one with the same
// platform.
ConfigPlatform& gamePlatform() {
    static ConfigPlatform platform;
    return platform;
}

// Scheduling and unscheduling must use this same key, or the callback would outlive the object.
constexpr const char* chartboostCacheKey = "ConfigManager.updateChartboostCache";
constexpr float chartboostCacheInterval = 10.0f;
} // namespace

// A null clock, sounds or music entry falls back to the object's own clock or the singleton; a
// null service is just not connected.
ConfigManager::ConfigManager(const ConfigPlatform& platform)
    : platform(platform), clock(platform.clock != nullptr ? *platform.clock : steadyClock),
      sounds(platform.sounds != nullptr ? *platform.sounds : *SoundManager::getSingletonPtr()) {
    adTimerStart = clock.nowNanoseconds();
    loadLanguageFile();
    // The instrument names are translated when the table is built, so after the catalogue.
    MusicSoundManager& music =
        platform.music != nullptr ? *platform.music : *MusicSoundManager::getSingletonPtr();
    // Gives each instrument and shape its unlock flag. This has to precede load(), as the
    // assignment would otherwise wipe out the loaded progress.
    progress = newGameProgress(static_cast<std::size_t>(music.getInstrumentNbr()),
                               static_cast<std::size_t>(PlayerAtom::getShapeNbr()));
    createBattleGrids();
    load();

    // The listeners are registered only after loading, so no report can change progress that
    // load() would then replace.
    if (platform.advertising != nullptr) {
        platform.advertising->setListener(this);
    }
    if (platform.rating != nullptr) {
        platform.rating->setListener(this);
    }
    if (platform.social != nullptr) {
        platform.social->setListener(this);
    }
    if (platform.scheduler != nullptr) {
        platform.scheduler->scheduleRepeating(chartboostCacheKey, chartboostCacheInterval,
                                              [this](float dt) { updateChartboostCache(dt); });
    }
}

// Takes back each pointer to this object that the constructor handed out. The catalogue is
// withdrawn too, because tr() would otherwise read a member that is about to be destroyed.
ConfigManager::~ConfigManager() {
    if (platform.scheduler != nullptr) {
        platform.scheduler->unschedule(chartboostCacheKey);
    }
    if (platform.advertising != nullptr) {
        platform.advertising->setListener(nullptr);
    }
    if (platform.rating != nullptr) {
        platform.rating->setListener(nullptr);
    }
    if (platform.social != nullptr) {
        platform.social->setListener(nullptr);
    }
    setTranslationCatalog(nullptr);
}

// An instance that already exists keeps its own copy and does not notice the change.
void ConfigManager::setPlatform(const ConfigPlatform& platform) {
    gamePlatform() = platform;
}

ConfigManager* ConfigManager::getSingletonPtr() {
    if (instance == nullptr) {
        // The pointer is set only once the constructor has returned, so nothing the constructor
        // runs may call getSingletonPtr(): it would start building a second instance.
        instance = new ConfigManager(gamePlatform());
    }
    return instance;
}

void ConfigManager::destroy() {
    delete instance;
    instance = nullptr;
}

// Adds a slash only where one is needed: "/data" and "/data/" lead to the same file. An empty
// directory gives the bare name.
std::string ConfigManager::writableFile(const char* name) const {
    const std::string& directory = platform.writablePath;
    if (directory.empty() || directory.back() == '/') {
        return directory + name;
    }
    return directory + "/" + name;
}

int ConfigManager::getHintsNbr() const {
    return progress.hintsNbr;
}

// All or nothing: with 5 hints, a count of 3 leaves 2, while a count of 6 returns false and
// changes and saves nothing.
bool ConfigManager::useHint(int count) {
    if (progress.hintsNbr < count) {
        return false;
    }
    // Widened to 64 bits before the sign changes, since the lowest int has no positive
    // counterpart.
    progress.hintsNbr = saturatingAdd(progress.hintsNbr, -std::int64_t{count});
    save();
    return true;
}

void ConfigManager::addHints(int count) {
    progress.hintsNbr = saturatingAdd(progress.hintsNbr, count);
    save();
}

bool ConfigManager::isBattleModeUnlocked() const {
    return progress.battleModeUnlocked;
}

void ConfigManager::unlockBattleMode() {
    progress.battleModeUnlocked = true;
    save();
}

int ConfigManager::getBattleCount() const {
    return progress.battleCount;
}

int ConfigManager::getWonBattleCount() const {
    return progress.wonBattleCount;
}

// A win raises both counters, a lost battle only the first.
void ConfigManager::increaseBattleCount(bool won) {
    progress.battleCount = saturatingAdd(progress.battleCount, 1);
    if (won) {
        progress.wonBattleCount = saturatingAdd(progress.wonBattleCount, 1);
    }
    reportSignificantEvent();
    save();
}

// The single range check for seats. Null makes the getters use defaults and the setters return
// without saving.
PlayerSettings* ConfigManager::findSeat(int seat) {
    return seat >= 0 && static_cast<std::size_t>(seat) < progress.players.size()
               ? &progress.players[static_cast<std::size_t>(seat)]
               : nullptr;
}

const PlayerSettings* ConfigManager::findSeat(int seat) const {
    // Casting const away is harmless here: the other overload only looks the seat up, and the
    // result is const again.
    return const_cast<ConfigManager*>(this)->findSeat(seat);
}

ConfigManager::PlayerType ConfigManager::getPlayerType(int seat) const {
    const PlayerSettings* settings = findSeat(seat);
    return settings != nullptr ? static_cast<PlayerType>(settings->type) : None;
}

AI::AILevel ConfigManager::getAILevel(int seat) const {
    const PlayerSettings* settings = findSeat(seat);
    // The fallback comes from a fresh PlayerSettings, so it follows any change to that struct's
    // defaults.
    return static_cast<AI::AILevel>(settings != nullptr ? settings->aiLevel
                                                        : PlayerSettings{}.aiLevel);
}

MusicSoundManager::Instrument ConfigManager::getPlayerInstrument(int seat) const {
    const PlayerSettings* settings = findSeat(seat);
    return static_cast<MusicSoundManager::Instrument>(
        settings != nullptr ? settings->instrument : PlayerSettings{}.instrument);
}

PlayerAtom::ShapeType ConfigManager::getPlayerShape(int seat) const {
    const PlayerSettings* settings = findSeat(seat);
    return static_cast<PlayerAtom::ShapeType>(settings != nullptr ? settings->shape
                                                                  : PlayerSettings{}.shape);
}

void ConfigManager::setPlayerType(int seat, PlayerType type) {
    if (PlayerSettings* settings = findSeat(seat)) {
        settings->type = type;
        save();
    }
}

void ConfigManager::setAILevel(int seat, AI::AILevel level) {
    if (PlayerSettings* settings = findSeat(seat)) {
        settings->aiLevel = level;
        save();
    }
}

void ConfigManager::setPlayerInstrument(int seat, MusicSoundManager::Instrument instrument) {
    if (PlayerSettings* settings = findSeat(seat)) {
        settings->instrument = instrument;
        save();
    }
}

void ConfigManager::setPlayerShape(int seat, PlayerAtom::ShapeType shape) {
    if (PlayerSettings* settings = findSeat(seat)) {
        settings->shape = shape;
        save();
    }
}

// The range tests must stay ahead of the indexing. With 4 flags, ids 0 to 3 are looked up, while
// -1 and 4 count as locked.
bool ConfigManager::isInstrumentUnlocked(MusicSoundManager::Instrument instrument) const {
    return instrument >= 0 &&
           static_cast<std::size_t>(instrument) < progress.instrumentUnlocked.size() &&
           progress.instrumentUnlocked[static_cast<std::size_t>(instrument)];
}

bool ConfigManager::isShapeUnlocked(PlayerAtom::ShapeType shape) const {
    return shape >= 0 && static_cast<std::size_t>(shape) < progress.shapeUnlocked.size() &&
           progress.shapeUnlocked[static_cast<std::size_t>(shape)];
}

// An unknown id returns before anything is saved or logged. A valid one is saved first and then
// reported to analytics.
void ConfigManager::unlockInstrument(MusicSoundManager::Instrument instrument) {
    if (instrument < 0 ||
        static_cast<std::size_t>(instrument) >= progress.instrumentUnlocked.size()) {
        return;
    }
    progress.instrumentUnlocked[static_cast<std::size_t>(instrument)] = true;
    save();
    logEvent("Battle", "Unlock instrument", "id", instrument);
}

void ConfigManager::unlockShape(PlayerAtom::ShapeType shape) {
    if (shape < 0 || static_cast<std::size_t>(shape) >= progress.shapeUnlocked.size()) {
        return;
    }
    progress.shapeUnlocked[static_cast<std::size_t>(shape)] = true;
    save();
    logEvent("Battle", "Unlock shape", "id", shape);
}

// The stored flag means the question is settled, hence the negation. The battle tutorial has its
// own flag, so settling one leaves the other open.
bool ConfigManager::shouldAskForPuzzleTutorial() const {
    return !progress.puzzleTutorialDone;
}

void ConfigManager::dontAskForPuzzleTutorial() {
    progress.puzzleTutorialDone = true;
    save();
}

bool ConfigManager::shouldAskForBattleTutorial() const {
    return !progress.battleTutorialDone;
}

void ConfigManager::dontAskForBattleTutorial() {
    progress.battleTutorialDone = true;
    save();
}
