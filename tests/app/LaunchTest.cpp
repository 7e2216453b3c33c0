/*
 * Launches the whole Application on a headless driver and checks what a player would meet: the
 * first screens, the saved files, the advertisements, the screenshot and the lock on the data
 * folder. Each test gets a fresh folder through the environment, calls launch, then moves frames
 * on with the driver. The fake clock is moved by hand where a test needs minutes to pass. The last
 * test starts the real executable as a separate process instead.
 */
#include "RecordingAudioEngine.h"
#include "app/Application.h"
#include "app/DataFolderLock.h"
#include "app/LoadingScene.h"
#include "app/SplashScreenScene.h"
#include "audio/SoundManager.h"
#include "engine/core/Director.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/media/nodes/Label.h"
#include "fakes/FakeServices.h"
#include "model/Grid.h"
#include "platform/HouseAdScreen.h"
#include "platform/HouseBanner.h"
#include "scenes/MainMenuScene.h"
#include "services/ConfigManager.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A launch of the game on the headless driver, with the real desktop platform writing into a
// directory of this test's own.
class LaunchTest : public ::testing::Test {
protected:
    // The test's name and the process id keep tests that run side by side out of each other's
    // folders. The variable must be set before an Application is built, since its constructor
    // already claims the data folder.
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("quillora-launch-" + std::string(test->name()) + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        setenv("QUILLORA_DATA_DIR", folder.c_str(), 1);
    }
    // The game goes first, so that it no longer uses the folder when that is deleted.
    void TearDown() override {
        application.reset();
        std::filesystem::remove_all(folder);
    }

    // Puts the program name before the arguments, builds the game and finishes its launch. A
    // failed assertion here leaves only this helper, not the test that called it.
    void launch(std::vector<const char*> arguments = {}, const LaunchOptions& options = {}) {
        arguments.insert(arguments.begin(), "quillora");
        application = std::make_unique<Application>(static_cast<int>(arguments.size()),
                                                    arguments.data(), options, &clock);
        ASSERT_TRUE(application->finishLaunching());
    }

    // The screen is the first child of the running scene; null when no scene runs or it is still
    // empty.
    engine::Node* runningScreen() const {
        engine::Scene* scene = engine::Director::getInstance().getRunningScene();
        return scene != nullptr && scene->getChildrenCount() > 0 ? scene->getChildren()[0]
                                                                 : nullptr;
    }

    // Members are destroyed in reverse order, so the application goes before the clock it was
    // given a pointer to and before the driver.
    engine::HeadlessDriver driver;
    FakeClock clock;
    std::filesystem::path folder;
    std::unique_ptr<Application> application;
};

TEST_F(LaunchTest, TheGameStartsInTheDeviceLanguageOnTheWritableDirectory) {
    launch({"--language", "fr"});
    engine::Director& director = engine::Director::getInstance();
    EXPECT_EQ(director.getFrameInterval(), 1.0 / 60);
    EXPECT_EQ(director.getDesignResolutionSize(), engine::Size(640, 960));
    // The start is followed frame by frame: the splash after the first, the loading scene after
    // two more, the main menu after the fourth. Other tests step 4 frames to reach the menu.
    driver.step();
    auto* splash = dynamic_cast<SplashScreenScene*>(runningScreen());
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->getLoadingLabel()->getString(), "Chargement...");
    driver.step(2);
    EXPECT_NE(dynamic_cast<LoadingScene*>(runningScreen()), nullptr);
    driver.step();
    EXPECT_NE(dynamic_cast<MainMenuScene*>(runningScreen()), nullptr);

    // The progress lands in the directory the environment names.
    ConfigManager::getSingletonPtr()->addHints(1);
    // The file is there right after the hint is added, with no further frame run.
    EXPECT_TRUE(std::filesystem::exists(folder / "quillora.cfg"));
    // The service layers were started: the second video network loads by itself.
    driver.runFor(HouseAdvertising::loadSeconds + 0.1f);
    EXPECT_TRUE(application->getPlatform().advertising.isAvailable(
        AdvertisingLayer::Network::AdColony, "InGameHintReward"));
    EXPECT_TRUE(
        ConfigManager::getSingletonPtr()->isRewardAvailable(ConfigManager::InGameHintReward));
}

TEST_F(LaunchTest, BoardsShownAfterTheLaunchGetTheirViews) {
    launch();
    Grid board;
    board.createWithSize({3, 3});
    board.createView();
    EXPECT_NE(board.getView(), nullptr);
}

TEST_F(LaunchTest, TheHouseBannerAdvertisesBattlesOnlyOnceBattleModeIsOpen) {
    launch();
    driver.step(3);
    HouseAdvertising& ads = application->getPlatform().advertising;
    ads.cache(AdvertisingLayer::Network::AdMob, "PuzzleBanner");
    driver.runFor(HouseAdvertising::loadSeconds + 0.1f);
    // The same banner is shown before and after battle mode opens, without caching it again, so
    // the second show has to bring the new content.
    ads.show(AdvertisingLayer::Network::AdMob, "PuzzleBanner");
    ASSERT_NE(ads.getBanner(), nullptr);
    EXPECT_FALSE(ads.getBanner()->advertisesBattles()) << "battle mode is still locked";
    ConfigManager::getSingletonPtr()->unlockBattleMode();
    ads.show(AdvertisingLayer::Network::AdMob, "PuzzleBanner");
    EXPECT_TRUE(ads.getBanner()->advertisesBattles());
}

TEST_F(LaunchTest, WithoutTheVariableTheProgressGoesToThePlayersDataDirectory) {
    // SetUp has set this variable, so it must go for the fallback to be used. The XDG directory
    // then points into the test's folder, which keeps the real player's progress untouched.
    unsetenv("QUILLORA_DATA_DIR");
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    launch();
    ConfigManager::getSingletonPtr()->addHints(1);
    EXPECT_TRUE(std::filesystem::exists(folder / "Marrowbay" / "Quillora" / "quillora.cfg"));
}

TEST_F(LaunchTest, TheScreenshotIsTakenOnceTheMainMenuHasShownForASecond) {
    struct Case {
        std::filesystem::path picture;
        bool written;
    };
    // The second picture lies in a directory that does not exist, so writing it must fail and be
    // reported as not written.
    const Case cases[] = {{folder / "menu.png", true}, {folder / "missing" / "menu.png", false}};
    for (const Case& c : cases) {
        LaunchOptions options;
        options.screenshot = c.picture.string();
        launch({}, options);
        driver.step(4);
        ASSERT_NE(dynamic_cast<MainMenuScene*>(runningScreen()), nullptr);
        // The two runs stop 0.1 s before and 0.1 s after the moment the picture is due.
        driver.runFor(MainMenuSnapshot::shownSeconds - 0.1f);
        EXPECT_FALSE(std::filesystem::exists(c.picture));
        driver.runFor(0.2f);
        EXPECT_EQ(application->wroteScreenshot(), c.written) << c.picture;
        EXPECT_EQ(std::filesystem::exists(c.picture), c.written) << c.picture;
        // The old game must be gone before the next launch: the assignment in launch builds the
        // new Application before it destroys the old one, which would still hold the data folder.
        application.reset();
    }
    // The first 8 bytes must be the PNG signature, so a file with other content does not pass.
    std::ifstream picture(cases[0].picture, std::ios::binary);
    std::string signature(8, '\0');
    picture.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
}

TEST_F(LaunchTest, ComingBackFromTheBackgroundRestartsTheInterstitialTimer) {
    launch();
    driver.step(3);
    ConfigManager& game = *ConfigManager::getSingletonPtr();
    for (int i = 0; i < 5; ++i) {
        game.increaseBattleCount(false);
    }
    driver.runFor(HouseAdvertising::loadSeconds + 0.1f);
    clock.advanceSeconds(200);

    RecordingAudioEngine sounds;
    // The sound manager now points at a local object, so the platform's own engine is put back
    // below before this one goes out of scope.
    SoundManager::getSingletonPtr()->setAudioEngine(&sounds);
    application->enterBackground();
    EXPECT_FALSE(engine::Director::getInstance().isFrameLoopRunning());
    EXPECT_EQ(sounds.calls, std::vector<std::string>{"pause"});
    clock.advanceSeconds(600);
    application->enterForeground();
    EXPECT_TRUE(engine::Director::getInstance().isFrameLoopRunning());
    EXPECT_EQ(sounds.calls, (std::vector<std::string>{"pause", "resume"}));
    SoundManager::getSingletonPtr()->setAudioEngine(&application->getPlatform().audio);

    // By now 200 s have passed before the pause and 600 s during it, yet none of them count: the
    // advertisement is refused at 0 s and 119 s after the return and shown at 120 s.
    EXPECT_FALSE(game.showInterstitial(ConfigManager::BattleEnded));
    clock.advanceSeconds(119);
    EXPECT_FALSE(game.showInterstitial(ConfigManager::BattleEnded));
    clock.advanceSeconds(1);
    EXPECT_TRUE(game.showInterstitial(ConfigManager::BattleEnded));
    EXPECT_NE(application->getPlatform().advertising.getFullScreenAd(), nullptr);
}

// A folder by the save's name once aborted the start, and a pipe by the rating file's name
// would have held it for ever: the game starts on a new game instead.
TEST_F(LaunchTest, TheGameStartsWhateverStandsAtTheNamesOfItsFiles) {
    // A directory cannot be opened as a file, and opening a pipe can block until someone opens its
    // other end.
    std::filesystem::create_directory(folder / "quillora.cfg");
    ASSERT_EQ(::mkfifo((folder / "rating.txt").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((folder / "analytics.jsonl").c_str(), 0600), 0);
    launch();
    driver.step(4);
    EXPECT_NE(dynamic_cast<MainMenuScene*>(runningScreen()), nullptr);
    ConfigManager& game = *ConfigManager::getSingletonPtr();
    // Play goes on after the start too: these calls must return, and the counts must hold in
    // memory although the save's name is taken by a directory.
    game.increaseBattleCount(true);
    game.logScreen("BattleScene");
    EXPECT_EQ(game.getHintsNbr(), 5);
    EXPECT_EQ(game.getBattleCount(), 1);
}

TEST_F(LaunchTest, OneGameAtATimeOnADataFolder) {
    // The temporary stream closes at the end of this statement, so the leftover is complete on
    // disk before the launch.
    std::ofstream(folder / "quillora.cfg.tmp-4242-0") << "cut short";
    launch();
    EXPECT_FALSE(application->isDataFolderTaken());
    // What a save cut short by a crash left is gone.
    EXPECT_FALSE(std::filesystem::exists(folder / "quillora.cfg.tmp-4242-0"));

    const char* arguments[] = {"quillora"};
    auto second = std::make_unique<Application>(1, arguments, LaunchOptions(), &clock);
    EXPECT_TRUE(second->isDataFolderTaken());
    // Both games are destroyed before the third is built, which shows that the folder is freed
    // with its owner.
    second.reset();
    application.reset();
    second = std::make_unique<Application>(1, arguments, LaunchOptions(), &clock);
    EXPECT_FALSE(second->isDataFolderTaken());
}

// Two games on one folder once lost saves to each other's renames: the second says so and
// leaves at once, before it opens a window.
TEST_F(LaunchTest, ASecondGameOnTheSameDataFolderSaysSoAndExits) {
    // The test itself holds the lock, so the game started below is the second one.
    const DataFolderLock running(folder.string() + "/");
    ASSERT_FALSE(running.isHeldByAnotherGame());
    // The quotes keep paths with spaces whole for the shell. The error output is joined to the
    // standard output because popen reads only the latter.
    const std::string command =
        "QUILLORA_DATA_DIR='" + folder.string() + "' '" + QUILLORA_GAME_EXECUTABLE + "' 2>&1";
    FILE* game = ::popen(command.c_str(), "r");
    ASSERT_NE(game, nullptr);
    std::string said;
    char buffer[256];
    // Reads until the game closes its output; a line longer than the buffer arrives in pieces and
    // is joined again.
    while (std::fgets(buffer, sizeof buffer, game) != nullptr) {
        said += buffer;
    }
    // pclose waits for the process and returns its wait status, so a normal exit is checked before
    // the exit code is taken out.
    const int status = ::pclose(game);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_THAT(said, testing::HasSubstr("another game is already running on the data folder"));
    // No save was written, so the second game left the folder's progress alone.
    EXPECT_FALSE(std::filesystem::exists(folder / "quillora.cfg"));
}

} // namespace
