/*
 * Checks the game's sound files by decoding them and measuring length, loudness and pitch. The
 * file names come from the tables in SoundManager and MusicSoundManager, so a note added there is
 * tested without listing it again. Each name passes through decoded, and pitchOf turns its held
 * frequency into the nearest MIDI note plus an error in cents. The mixer must be open before
 * anything is decoded, which the suite set-up does once for all the tests.
 */
#include "SoundAnalysis.h"
#include "audio/MusicSoundManager.h"
#include "audio/SoundManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

std::string resourcePath(const std::string& name) {
    return std::string(QUILLORA_RESOURCES_DIR) + "/" + name;
}

class SoundFiles : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(openSilentMixer()); }
    static void TearDownTestSuite() { closeSilentMixer(); }

    static std::map<MusicSoundManager::Instrument, std::vector<std::string>> instrumentNotes() {
        // The lists are copied into the returned map, so it stays valid after both local managers
        // are gone.
        SoundManager silent;
        MusicSoundManager music(silent);
        std::map<MusicSoundManager::Instrument, std::vector<std::string>> notes;
        for (int i = 0; i < music.getInstrumentNbr(); ++i) {
            const auto instrument = MusicSoundManager::Instrument(i);
            notes[instrument] = music.getInstrumentNotes(instrument);
        }
        return notes;
    }

    static DecodedSound decoded(const std::string& name) {
        const auto sound = decodeSound(resourcePath(name));
        EXPECT_TRUE(sound.has_value()) << name << " does not decode";
        // EXPECT_TRUE does not leave the function, so a failed load goes on as an empty sound with
        // rate 0, and a caller that divides by the rate must check it first.
        return sound.value_or(DecodedSound{});
    }

    // The pitch a note is heard at, as the nearest MIDI note and the distance to it in cents.
    static std::pair<int, double> pitchOf(const std::string& name) {
        const auto frequency = heldPitchHz(decoded(name));
        EXPECT_TRUE(frequency.has_value()) << name << " has no clear pitch";
        // The expectation above lets the function go on, so this keeps the empty optional from
        // being read.
        if (!frequency) {
            return {0, 0.0};
        }
        // A4 at 440 Hz is note 69 and an octave is 12 notes. For 262 Hz the logarithm is about
        // -0.748, giving 60.02, which rounds to note 60.
        const int note = int(std::lround(69.0 + 12.0 * std::log2(*frequency / 440.0)));
        return {note, centsFromNote(*frequency, note)};
    }
};

TEST_F(SoundFiles, EveryInstrumentNoteAndTheClickDecodeToAShortSoundWithHeadroom) {
    std::vector<std::string> names{SoundManager::clickSound};
    for (const auto& [instrument, notes] : instrumentNotes()) {
        names.insert(names.end(), notes.begin(), notes.end());
    }
    // The click plus 134 instrument notes. Repeated names are not merged, so the total must change
    // with any entry added to or removed from the tables.
    ASSERT_EQ(names.size(), 135u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(std::filesystem::is_regular_file(resourcePath(name)));
        const DecodedSound sound = decoded(name);
        ASSERT_GT(sound.rate, 0);
        const std::size_t n = sound.samples.size();
        // At 44100 Hz this is 441 samples, so the opening stretch measured below is 50 ms and the
        // closing one 10 ms.
        const std::size_t tenMs = std::size_t(sound.rate / 100);
        EXPECT_GE(sound.seconds(), 0.2);
        EXPECT_LE(sound.seconds(), 1.05);
        // The opening is judged against this peak but the tail against a fixed level: with a peak
        // of -6 dB, the first 50 ms must rise above -36 dB while the last 10 ms must stay below
        // -40 dB.
        const double peak = peakDecibels(sound.samples, 0, n);
        if (name == SoundManager::clickSound) {
            EXPECT_LT(peak, -10.0) << "the click is meant to be soft";
            EXPECT_GT(peak, -20.0);
        } else {
            // Two notes at once must not clip, and no instrument may vanish under the others.
            EXPECT_LT(peak, -4.5);
            EXPECT_GT(peak, -9.0);
        }
        // Sound from the first moment, and a tail that has died away instead of being cut.
        EXPECT_GT(peakDecibels(sound.samples, 0, 5 * tenMs), peak - 30.0);
        EXPECT_LT(peakDecibels(sound.samples, n - tenMs, n), -40.0);
    }
}

TEST_F(SoundFiles, NotesNamedByPitchSoundThatPitchIncludingTheChime) {
    // Just the letters of the pentatonic scale are present; a file named with another letter makes
    // at() throw and fails the test.
    const std::map<char, int> semitones{{'c', 0}, {'d', 2}, {'e', 4}, {'g', 7}, {'a', 9}};
    const auto notes = instrumentNotes();
    std::vector<std::string> named = notes.at(MusicSoundManager::Piano);
    const auto& bell = notes.at(MusicSoundManager::Bell);
    named.insert(named.end(), bell.begin(), bell.end());
    for (const char* chime : {"medias/sounds/glass_c4.ogg", "medias/sounds/glass_e4.ogg",
                              "medias/sounds/glass_a5.ogg"}) {
        // The loop below visits listed names only, so a chime dropped from the bell's list would
        // go unnoticed without this check.
        EXPECT_NE(std::find(bell.begin(), bell.end(), chime), bell.end()) << chime;
    }
    for (const std::string& name : named) {
        SCOPED_TRACE(name);
        // "medias/sounds/glass_e4.ogg": the letter and octave before the extension.
        const std::string pitchName = name.substr(name.size() - 6, 2);
        // Octave 4 starts at note 60, so "e4" gives 12 + 48 + 4 = 64 and "a5" gives 12 + 60 + 9 =
        // 81.
        const int expected = 12 + 12 * (pitchName[1] - '0') + semitones.at(pitchName[0]);
        const auto [note, cents] = pitchOf(name);
        EXPECT_EQ(note, expected);
        EXPECT_LT(std::fabs(cents), 40.0);
    }
}

TEST_F(SoundFiles, NumberedSeriesClimbTwoOctavesOfTheSamePentatonicScale) {
    // Semitones above the first note: five degrees, then the same five raised by 12.
    const std::array<int, 10> steps{0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
    for (const auto& [instrument, notes] : instrumentNotes()) {
        // The drums have no pitch.
        if (instrument <= MusicSoundManager::Drums) {
            // The comparison follows the order of the enum, so an instrument inserted before Drums
            // would be skipped too.
            continue;
        }
        // The whistle and the bird are tuned in the sound table to within 10 cents; the other
        // presets of the sound font sound as they come.
        const bool tuned =
            instrument == MusicSoundManager::Whistle || instrument == MusicSoundManager::BirdTweet;
        // Stops the test on a mismatch, because steps is indexed with the positions of notes
        // below.
        ASSERT_EQ(notes.size(), steps.size());
        const int lowest = pitchOf(notes[0]).first;
        EXPECT_EQ(lowest % 12, 0) << notes[0] << " is not a C";
        for (std::size_t i = 0; i < notes.size(); ++i) {
            SCOPED_TRACE(notes[i]);
            const auto [note, cents] = pitchOf(notes[i]);
            // Steps are relative, so a series may start in any octave: one starting at 60 must end
            // at 81.
            EXPECT_EQ(note - lowest, steps[i]);
            EXPECT_LE(std::fabs(cents), tuned ? 10.0 : 40.0);
        }
    }
}

} // namespace
