/*
 * Checks the instrument table, the limit on notes per step and the translated names, with a
 * recording engine in place of real audio. The fixture chains three objects: the music manager
 * plays through the sound manager, which hands file names to the engine, so the tests read
 * engine.played and engine.preloaded to see what came through. The result of play tells whether a
 * note counted as started, which is a separate matter from whether the engine heard it. The last
 * test builds its own managers, because the translation catalogue has to be in place before the
 * table is built.
 */
#include "audio/MusicSoundManager.h"

#include "RecordingAudioEngine.h"
#include "common/Translation.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {
class MusicSoundManagerTest : public ::testing::Test {
protected:
    // Order matters here: members are built from top to bottom and destroyed in reverse, so the
    // engine exists before the sound manager takes its address and outlives both managers.
    RecordingAudioEngine engine;
    SoundManager sounds{&engine};
    MusicSoundManager music{sounds};
};

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
} // namespace

TEST_F(MusicSoundManagerTest, TheTableHoldsFourteenInstrumentsWithTheirNotesInOrder) {
    EXPECT_EQ(music.getInstrumentNbr(), 14);

    const auto& piano = music.getInstrumentNotes(MusicSoundManager::Piano);
    ASSERT_EQ(piano.size(), 10u);
    EXPECT_EQ(piano.front(), "medias/sounds/grand_piano_a5.ogg");
    EXPECT_EQ(piano[2], "medias/sounds/grand_piano_c4.ogg");
    EXPECT_EQ(piano.back(), "medias/sounds/grand_piano_g5.ogg");
    EXPECT_EQ(music.getInstrumentNotes(MusicSoundManager::Bell)[4], "medias/sounds/glass_d3.ogg");
    EXPECT_EQ(
        music.getInstrumentNotes(MusicSoundManager::Drums),
        (std::vector<std::string>{"medias/sounds/drum_clap.ogg", "medias/sounds/drum_hithat.ogg",
                                  "medias/sounds/drum_kick.ogg", "medias/sounds/drum_snare.ogg"}));
    const auto& synth = music.getInstrumentNotes(MusicSoundManager::DistortedSynth);
    ASSERT_EQ(synth.size(), 10u);
    EXPECT_EQ(synth.front(), "medias/sounds/distorted_synth_01.ogg");
    EXPECT_EQ(synth.back(), "medias/sounds/distorted_synth_10.ogg");

    EXPECT_EQ(music.getInstrumentName(MusicSoundManager::BirdTweet), "Bird tweet");
    EXPECT_EQ(music.getInstrumentIcon(MusicSoundManager::DistortedSynth), "icon_synth.png");
    // With fourteen instruments, 14 is one past the end and -1 one before the start. Such values
    // give an empty name or an empty list instead of a read outside the table.
    EXPECT_EQ(music.getInstrumentName(static_cast<MusicSoundManager::Instrument>(14)), "");
    EXPECT_TRUE(music.getInstrumentNotes(static_cast<MusicSoundManager::Instrument>(-1)).empty());
}

TEST_F(MusicSoundManagerTest, PreloadLoadsAllNotesInstrumentsInOrder) {
    music.preload();
    ASSERT_EQ(engine.preloaded.size(), 134u);
    EXPECT_EQ(engine.preloaded.front(), "medias/sounds/grand_piano_a5.ogg");
    // Piano's ten notes fill indices 0 to 9, so index 10 is where the second instrument begins.
    EXPECT_EQ(engine.preloaded[10], "medias/sounds/glass_a4.ogg");
    EXPECT_EQ(engine.preloaded.back(), "medias/sounds/distorted_synth_10.ogg");
}

TEST_F(MusicSoundManagerTest, AtMostTwoUnforcedNotesStartPerStep) {
    EXPECT_TRUE(music.play(MusicSoundManager::Bell));
    EXPECT_TRUE(music.play(MusicSoundManager::Bell));
    // Both places of this step are taken, so the third call is refused and leaves engine.played at
    // two entries.
    EXPECT_FALSE(music.play(MusicSoundManager::Bell));
    EXPECT_EQ(engine.played.size(), 2u);
    for (const std::string& note : engine.played) {
        EXPECT_TRUE(contains(music.getInstrumentNotes(MusicSoundManager::Bell), note)) << note;
    }

    // A new step frees both places again. The engine's list is not cleared, hence 2 + 2 = 4
    // entries at the end.
    music.step();
    EXPECT_TRUE(music.play(MusicSoundManager::Piano));
    EXPECT_TRUE(music.play(MusicSoundManager::Piano));
    EXPECT_FALSE(music.play(MusicSoundManager::Piano));
    EXPECT_EQ(engine.played.size(), 4u);
}

TEST_F(MusicSoundManagerTest, ForcedNotesAlwaysPlayAndTakeNoPlace) {
    music.play(MusicSoundManager::Bell);
    music.play(MusicSoundManager::Bell);
    EXPECT_TRUE(music.play(MusicSoundManager::Cello, true));
    EXPECT_EQ(engine.played.size(), 3u);

    music.step();
    // This time the forced note comes first. Had it used up a place, the second Bell below would
    // be refused.
    EXPECT_TRUE(music.play(MusicSoundManager::Cello, true));
    EXPECT_TRUE(music.play(MusicSoundManager::Bell));
    EXPECT_TRUE(music.play(MusicSoundManager::Bell));
    EXPECT_FALSE(music.play(MusicSoundManager::Bell));
}

TEST_F(MusicSoundManagerTest, AMutedNoteStillCountsAsStarted) {
    // Muting stops the sound behind the music manager, so notes still use up the two places
    // although the engine receives nothing.
    sounds.soundEnabled = false;
    EXPECT_TRUE(music.play(MusicSoundManager::Drums));
    EXPECT_TRUE(music.play(MusicSoundManager::Drums));
    EXPECT_FALSE(music.play(MusicSoundManager::Drums));
    EXPECT_TRUE(engine.played.empty());
}

TEST_F(MusicSoundManagerTest, EveryNoteOfAnInstrumentCanBeChosen) {
    std::map<std::string, int> heard;
    for (int i = 0; i < 400; ++i) {
        // Without a step in each round, the third and later calls would be refused and just two
        // notes would be heard. With 400 picks among four drum notes, missing one is practically
        // impossible if the choice is roughly even.
        music.step();
        music.play(MusicSoundManager::Drums);
    }
    for (const std::string& note : engine.played) {
        ++heard[note];
    }
    EXPECT_EQ(heard.size(), 4u);
}

TEST(MusicSoundManagerNames, NamesAreTranslatedWhenTheTableIsBuilt) {
    class French : public TranslationCatalog {
    public:
        const std::string* find(std::string_view key) const override {
            // Bell is the one key with a translation. The null for other keys makes the name fall
            // back to the key, which the Piano check below relies on.
            return key == "Bell" ? &bell : nullptr;
        }
        std::string bell = "Cloche";
    } french;
    setTranslationCatalog(&french);
    SoundManager sounds;
    MusicSoundManager music(sounds);
    // The catalogue is taken away before the names are read, so "Cloche" can come only from the
    // table built earlier. It also keeps the global pointer from outliving the local object.
    setTranslationCatalog(nullptr);
    EXPECT_EQ(music.getInstrumentName(MusicSoundManager::Bell), "Cloche");
    EXPECT_EQ(music.getInstrumentName(MusicSoundManager::Piano), "Piano");
}
