/*
 * Drives the game's Facebook sharing through the desktop social layer and checks which dialogs
 * open, what is paid and what a cancel leaves alone. The fixture gives a fresh ConfigManager one
 * DesktopSocial and one EngineScreenCapture, both working over the same overlays. A call to
 * shareOnFacebook opens a ServiceDialog, which the tests find with getDialog and answer by tapping
 * a button. A login lasts, so a first share passes through two dialogs and a later one goes
 * straight to its post. The last test leaves the game out and calls a social layer that was never
 * started.
 */
#include "platform/DesktopSocial.h"

#include "PlatformFixture.h"
#include "engine/media/nodes/ColorLayer.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/Sprite.h"
#include "platform/EngineScreenCapture.h"
#include "platform/ServiceDialog.h"
#include "services/ConfigManager.h"
#include "windows/DialogWindow.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The game's sharing over the desktop's social layer and screen capture.
class DesktopSocialTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // Without this call the layer answers logins and shares with a failure and opens no
        // dialog, as the last test shows.
        social.start();
        ConfigPlatform platform;
        platform.writablePath = writablePath;
        platform.social = &social;
        platform.screenCapture = &capture;
        // Built here and not with the other members, because writablePath is empty until the base
        // SetUp has run.
        game = std::make_unique<ConfigManager>(platform);
        zorbs = game->getHintsNbr();
    }
    void TearDown() override {
        // The game goes before the base TearDown deletes the folder it was given to write in.
        game.reset();
        PlatformFixture::TearDown();
    }

    // The player answers the dialog on screen with the button at the index, once it has opened.
    void answer(int index) {
        driver.runFor(0.3f);
        ServiceDialog* dialog = social.getDialog();
        // A failed ASSERT leaves this helper only; the test that called it runs on.
        ASSERT_NE(dialog, nullptr);
        tap(windowButton(*dialog->getWindow(), index));
        // The old pointer is compared, not followed. Null is not demanded, since confirming the
        // login puts the post's dialog up at once.
        EXPECT_NE(social.getDialog(), dialog) << "the dialog went away";
    }

    // Both services stand before the game, which is given their addresses: members are destroyed
    // in reverse order, so the game never outlives them.
    DesktopSocial social{overlays};
    EngineScreenCapture capture{overlays};
    std::unique_ptr<ConfigManager> game;
    int zorbs = 0;
};

// Positions in the dialog's button row, counted from 0 as windowButton does.
constexpr int cancel = 0;
constexpr int confirm = 1;

TEST_F(DesktopSocialTest, AChallengeShareLogsInFirstThenPaysTwentyZorbsOnce) {
    game->shareOnFacebook(ConfigManager::ShareChallenge);
    ServiceDialog* login = social.getDialog();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->getWindow()->getTitleLabel()->getString(), "Log in");
    EXPECT_TRUE(overlays.hasModal());
    answer(confirm);
    EXPECT_TRUE(social.isLoggedIn());

    ServiceDialog* post = social.getDialog();
    ASSERT_NE(post, nullptr) << "the share goes on after the login";
    EXPECT_EQ(post->getWindow()->getTitleLabel()->getString(), "Play Quillora for FREE!");
    // rfind with position 0 can match at the very start only, so a result of 0 means the text
    // begins with this sentence, whatever follows it.
    EXPECT_EQ(
        post->getWindow()->getTextLabel()->getString().rfind("Do you accept the challenge?", 0),
        0u);
    EXPECT_NE(post->getPicture(), nullptr);
    answer(confirm);
    EXPECT_EQ(game->getHintsNbr(), zorbs + 20);
    EXPECT_FALSE(game->isOfferAvailable(ConfigManager::FacebookShareOffer));

    // Already logged in: straight to the post, which pays no more.
    game->shareOnFacebook(ConfigManager::ShareChallenge);
    answer(confirm);
    EXPECT_EQ(game->getHintsNbr(), zorbs + 20);
    // Three buttons were pressed: the login's, the first post's and the second post's.
    EXPECT_EQ(audio.played.size(), 3u) << "a click as each button was pressed";
}

TEST_F(DesktopSocialTest, ACancelledLoginOrPostChangesNothing) {
    game->shareOnFacebook(ConfigManager::ShareChallenge);
    answer(cancel);
    EXPECT_FALSE(social.isLoggedIn());
    EXPECT_EQ(social.getDialog(), nullptr);
    EXPECT_FALSE(overlays.hasModal());

    // The cancelled login left nothing behind, so this share asks for the login again; confirming
    // it brings up the post that the back key then cancels.
    game->shareOnFacebook(ConfigManager::ShareChallenge);
    answer(confirm);
    driver.runFor(0.3f);
    driver.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(social.getDialog(), nullptr) << "the back key cancels the post";
    EXPECT_EQ(game->getHintsNbr(), zorbs);
    EXPECT_TRUE(game->isOfferAvailable(ConfigManager::FacebookShareOffer));
    EXPECT_TRUE(screen->heard.empty()) << "the screen beneath heard the dialog's input";
}

TEST_F(DesktopSocialTest, AScreenshotShareShowsTheCapturedScreenAndPaysNothing) {
    scene->addChild(engine::ColorLayer::create(engine::Color4B(30, 160, 60, 255)));
    const std::string shot = writablePath + "quillora.png";
    game->shareOnFacebook(ConfigManager::ShareScreenshot);
    answer(confirm);
    // Confirming the login only requests the capture. The next frame writes the picture, and the
    // photo dialog can open after that.
    EXPECT_EQ(social.getDialog(), nullptr) << "the photo waits for the capture";
    driver.step();
    EXPECT_TRUE(std::filesystem::exists(shot));
    ServiceDialog* photo = social.getDialog();
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->getWindow()->getTitleLabel()->getString(), "Quillora!");
    ASSERT_NE(photo->getPicture(), nullptr);
    EXPECT_EQ(photo->getPicture()->getSpriteFrame()->getRect().size, engine::Size(640, 960))
        << "the whole screen, as captured";
    answer(confirm);
    EXPECT_EQ(game->getHintsNbr(), zorbs);
}

TEST_F(PlatformFixture, ASocialLayerNotStartedReportsFailures) {
    DesktopSocial social(overlays);
    struct Heard : SocialListener {
        void loginFinished(bool success) override { logins.push_back(success); }
        void shareFinished(ShareResult result) override { shares.push_back(result); }
        std::vector<bool> logins;
        std::vector<ShareResult> shares;
    } heard;
    social.setListener(&heard);
    social.login();
    social.shareLink("https://example.org", "title", "text", "");
    social.sharePhoto("title", writablePath + "quillora.png");
    // No frame has run since the calls, so the reports came from within them: one for the login
    // and one for either share.
    EXPECT_EQ(heard.logins, std::vector<bool>{false});
    EXPECT_EQ(heard.shares,
              std::vector<SocialListener::ShareResult>(2, SocialListener::ShareResult::Failed));
    EXPECT_EQ(social.getDialog(), nullptr);
}

} // namespace
