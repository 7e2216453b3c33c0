/*
 * Runs the splash and loading scenes under a headless driver and checks the order in which
 * start-up work happens. The fake services and the fake sound output write to one shared journal
 * by reference, so steps from different services land in a single sequence that a test can
 * compare. The fixture installs the fakes, the resource path and a scratch folder before each test
 * and takes them down again afterwards. One test steps frame by frame from the splash to the main
 * menu, another starts the loading scene directly and reads the journal, and a plain test checks
 * the logo's scale.
 */
#include "app/LoadingScene.h"
#include "app/SplashScreenScene.h"
#include "audio/MusicSoundManager.h"
#include "audio/SoundManager.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/Sprite.h"
#include "fakes/FakeServices.h"
#include "scenes/MainMenuScene.h"
#include "services/ConfigManager.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Every start-up step the service layers and the sound output saw, in one list.
using Journal = std::vector<std::string>;

// Each journal fake keeps a reference, not a copy, so the journal must outlive it. This one adds
// an entry per network started, which makes the order of the networks visible as well as their
// number.
struct JournalAdvertising : FakeAdvertising {
    explicit JournalAdvertising(Journal& journal) : journal(journal) {}
    void start(Network network) override {
        journal.push_back(std::string("start ") + nameOf(network));
    }
    Journal& journal;
};
struct JournalAnalytics : FakeAnalytics {
    explicit JournalAnalytics(Journal& journal) : journal(journal) {}
    void start() override { journal.push_back("start analytics"); }
    Journal& journal;
};
struct JournalSocial : FakeSocial {
    explicit JournalSocial(Journal& journal) : journal(journal) {}
    void start() override { journal.push_back("start social"); }
    Journal& journal;
};
struct JournalRating : FakeRating {
    explicit JournalRating(Journal& journal) : journal(journal) {}
    // The five texts are joined into one entry, so a single comparison covers their wording, their
    // order and the fact that they are set before the rating service starts.
    void setTexts(const Texts& t) override {
        journal.push_back("rating texts " + t.title + " | " + t.message + " | " + t.cancelButton +
                          " | " + t.rateButton + " | " + t.laterButton);
    }
    void start() override { journal.push_back("start rating"); }
    Journal& journal;
};
// Only preloads are recorded. Playing a sound returns 1 and leaves no entry, so it cannot disturb
// the expected list.
struct JournalAudio : AudioEngine {
    explicit JournalAudio(Journal& journal) : journal(journal) {}
    int play(const std::string&) override { return 1; }
    void preload(const std::string& path) override { journal.push_back("preload " + path); }
    void pauseAll() override {}
    void resumeAll() override {}
    void stopAll() override {}
    Journal& journal;
};

class LoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setSearchPaths({QUILLORA_RESOURCES_DIR});
        // The cache is a singleton shared between tests. Emptying it means that a frame found
        // later was loaded by the current test.
        engine::SpriteFrameCache::getInstance().removeAll();
        SoundManager::getSingletonPtr()->setAudioEngine(&audio);
        services.advertising = &ads;
        services.analytics = &analytics;
        services.social = &social;
        services.rating = &rating;
        // The main menu reads the progress of a game that has none yet.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id keep tests that run in parallel processes from
        // sharing a folder.
        folder = std::filesystem::temp_directory_path() /
                 ("quillora-loading-" + std::string(test->name()) + "-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        ConfigPlatform game;
        game.writablePath = folder.string();
        ConfigManager::setPlatform(game);
    }
    void TearDown() override {
        // The director ends first, while the config manager, the audio engine and the fakes still
        // exist for whatever the scenes do as they go.
        engine::Director::getInstance().end();
        ConfigManager::destroy();
        ConfigManager::setPlatform(ConfigPlatform());
        // The sound manager was given the address of a fixture member, so the pointer is cleared
        // before the fixture is destroyed.
        SoundManager::getSingletonPtr()->setAudioEngine(nullptr);
        std::filesystem::remove_all(folder);
    }

    // The screen is the first child of the running scene. The result is null without a scene or a
    // child, and a dynamic_cast of null is null again, so callers only need to check the cast.
    engine::Node* runningScreen() const {
        engine::Scene* scene = engine::Director::getInstance().getRunningScene();
        return scene != nullptr && scene->getChildrenCount() > 0 ? scene->getChildren()[0]
                                                                 : nullptr;
    }

    engine::HeadlessDriver driver;
    // Must stay above the fakes: members are built in declaration order and destroyed in reverse,
    // so the journal exists for as long as anything refers to it.
    Journal journal;
    JournalAdvertising ads{journal};
    JournalAnalytics analytics{journal};
    JournalSocial social{journal};
    JournalRating rating{journal};
    JournalAudio audio{journal};
    ConfigPlatform services;
    std::filesystem::path folder;
};

TEST_F(LoadingTest, TheSplashIsDrawnOnceBeforeTheLoadingWorkHoldsUpTheNextFrame) {
    // The first step shows the splash with the journal still empty, the second does the loading
    // work, the third has the loading screen running and the fourth the main menu.
    engine::Director::getInstance().runWithScene(SplashScreenScene::createScene(services));
    driver.step();
    auto* splash = dynamic_cast<SplashScreenScene*>(runningScreen());
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(journal.empty()) << "the loading began before the splash was shown";
    EXPECT_EQ(splash->getLoadingLabel()->getString(), "Loading...");
    EXPECT_EQ(splash->getLoadingLabel()->getPosition(), engine::Vec2(320, 50));
    EXPECT_EQ(splash->getLogo()->getPosition(), engine::Vec2(320, 480));
    EXPECT_EQ(splash->getLogo()->getScale(),
              SplashScreenScene::logoScale(640, splash->getLogo()->getContentSize().width));

    driver.step();
    EXPECT_FALSE(journal.empty()) << "the loading screen was made in the second frame";
    driver.step();
    EXPECT_NE(dynamic_cast<LoadingScene*>(runningScreen()), nullptr);
    driver.step();
    EXPECT_NE(dynamic_cast<MainMenuScene*>(runningScreen()), nullptr);
    // A depth of one shows that each screen replaced the one before it instead of being pushed on
    // top.
    EXPECT_EQ(engine::Director::getInstance().getSceneStackSize(), 1u)
        << "the main menu is the root that the other screens return to";
}

TEST(SplashScreen, TheLogoFillsAtMostNinetyPercentOfTheWidthAndIsNeverEnlarged) {
    struct Case {
        float logoWidth;
        float scale;
    };
    // The limit is 640 * 0.9 = 576. A 1152 wide logo gets 576 / 1152 = 0.5 and a 640 wide one 0.9,
    // while 480 would get 1.2 and is held at 1.
    const Case cases[] = {{480, 1}, {576, 1}, {640, 0.9f}, {1152, 0.5f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(SplashScreenScene::logoScale(640, c.logoWidth), c.scale) << c.logoWidth;
    }
}

TEST_F(LoadingTest, StartsTheServicesThenLoadsTheSheetsTheClickAndEveryNote) {
    // No frame is stepped here: the journal is read as soon as the scene has been started, so the
    // loading must be complete by then.
    engine::Director::getInstance().runWithScene(LoadingScene::createScene(services));
    const Journal expected{
        "start AdMob",
        "start Chartboost",
        "start AdColony",
        "start analytics",
        "start social",
        "rating texts FREE ZORBs! | Rate this app to support us and win FREE ZORBs! | No thanks. "
        "| Rate NOW! | Maybe later...",
        "start rating",
        "preload medias/sounds/kick.ogg",
    };
    // This has to be fatal, because the next line builds a range of expected.size() entries and
    // would run past the end of a shorter journal.
    ASSERT_GT(journal.size(), expected.size());
    EXPECT_EQ(Journal(journal.begin(), journal.begin() + expected.size()), expected);

    std::size_t notes = 0;
    const MusicSoundManager& music = *MusicSoundManager::getSingletonPtr();
    for (int i = 0; i < music.getInstrumentNbr(); ++i) {
        notes += music.getInstrumentNotes(MusicSoundManager::Instrument(i)).size();
    }
    EXPECT_EQ(notes, 134u);
    // With 8 fixed steps and 134 notes the journal must hold 142 entries, so a note preloaded
    // twice or an extra step shows up as a wrong total.
    EXPECT_EQ(journal.size(), expected.size() + notes) << "every note preloaded once";

    const engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    for (const char* frame : {"window.png", "normal_01.png", "background.png"}) {
        EXPECT_NE(frames.getSpriteFrameByName(frame), nullptr) << frame;
    }
}

} // namespace
