/*
 * Checks that the sound manager forwards play, preload, pause, resume and stop to its engine, and
 * how it behaves with sound off or with no engine. The first two tests use managers of their own;
 * the last works on the shared instance and has to destroy it afterwards.
 */
#include "audio/SoundManager.h"

#include "RecordingAudioEngine.h"

#include <gtest/gtest.h>

TEST(SoundManager, PlaysThroughTheEngineOnlyWhileTheSoundIsOn) {
    RecordingAudioEngine engine;
    SoundManager sounds(&engine);

    EXPECT_EQ(sounds.play(SoundManager::clickSound), 101);
    sounds.soundEnabled = false;
    EXPECT_EQ(sounds.play(SoundManager::clickSound), -1);
    // Sound is still off here, yet the preload arrives: the switch holds back playing, not
    // loading.
    sounds.preload("medias/sounds/bass_01.ogg");

    EXPECT_EQ(engine.played, std::vector<std::string>{"medias/sounds/kick.ogg"});
    EXPECT_EQ(engine.preloaded, std::vector<std::string>{"medias/sounds/bass_01.ogg"});
}

TEST(SoundManager, PauseResumeAndStopReachTheEngine) {
    RecordingAudioEngine engine;
    SoundManager sounds(&engine);
    sounds.pauseAll();
    sounds.resumeAll();
    sounds.stopAll();
    EXPECT_EQ(engine.calls, (std::vector<std::string>{"pause", "resume", "stop"}));
}

TEST(SoundManager, TheGameInstanceStartsWithSoundOnAndPlaysSilentlyWithoutAnEngine) {
    SoundManager* sounds = SoundManager::getSingletonPtr();
    EXPECT_EQ(sounds, SoundManager::getSingletonPtr());
    EXPECT_TRUE(sounds->soundEnabled);
    const int first = sounds->play(SoundManager::clickSound);
    EXPECT_GE(first, 0);
    // Even with no engine, each call returns a fresh id that is not negative, unlike the -1 of a
    // muted call.
    EXPECT_NE(sounds->play(SoundManager::clickSound), first);

    RecordingAudioEngine engine;
    sounds->setAudioEngine(&engine);
    sounds->play(SoundManager::clickSound);
    EXPECT_EQ(engine.played.size(), 1u);
    // The shared instance still points at the local engine, which dies with this test, so it must
    // not survive.
    SoundManager::destroy();
}
