#include "engine/media/audio/MixerAudioEngine.h"

#include "ScratchDirectory.h"
#include "engine/core/FileUtils.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using engine::MixerAudioEngine;

namespace {

// A 16-bit stereo WAV file at 44100 Hz: a square wave of the given amplitude.
void writeSquareWave(const std::filesystem::path& path, std::int16_t amplitude, int frames) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < frames; ++i) {
        const std::int16_t value =
            (i / 50) % 2 == 0 ? amplitude : static_cast<std::int16_t>(-amplitude);
        samples.insert(samples.end(), {value, value});
    }
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream out(path, std::ios::binary);
    auto word = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    };
    out << "RIFF";
    word(36 + dataBytes, 4);
    out << "WAVEfmt ";
    word(16, 4);
    word(1, 2);         // PCM
    word(2, 2);         // channels
    word(44100, 4);     // sample rate
    word(44100 * 4, 4); // bytes a second
    word(4, 2);         // bytes a frame
    word(16, 2);        // bits a sample
    out << "data";
    word(dataBytes, 4);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

class MixerAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        directory = scratchDirectory();
        engine::FileUtils::getInstance().setSearchPaths({directory.string()});
        writeSquareWave(directory / "note.wav", 30000, 44100 / 4);
    }
    void TearDown() override {
        engine::FileUtils::getInstance().setSearchPaths({});
        unsetenv("SDL_DISKAUDIOFILE");
        std::filesystem::remove_all(directory);
    }

    std::filesystem::path directory;
};

} // namespace

TEST_F(MixerAudioEngineTest, FallsBackToTheDummyDriverAndGoesOnSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        MixerAudioEngine audio;
        EXPECT_TRUE(audio.isOpen());
        EXPECT_TRUE(audio.isSilent());
        const int first = audio.play("note.wav");
        const int second = audio.play("note.wav");
        EXPECT_GT(first, 0);
        EXPECT_GT(second, first);
        EXPECT_EQ(audio.play("missing.wav"), -1);
        audio.pauseAll();
        audio.resumeAll();
        audio.stopAll();
    }
    EXPECT_STREQ(SDL_getenv("SDL_AUDIODRIVER"), "no-such-driver");
}

// The disk driver records the real mix at real-time pace.
TEST_F(MixerAudioEngineTest, TwoNotesAtOnceSoundWithoutClipping) {
    const std::filesystem::path recording = directory / "mix.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    {
        MixerAudioEngine audio;
        ASSERT_TRUE(audio.isOpen());
        ASSERT_FALSE(audio.isSilent());
        audio.preload("note.wav");
        EXPECT_GT(audio.play("note.wav"), 0);
        EXPECT_GT(audio.play("note.wav"), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
    std::ifstream in(recording, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
        samples.push_back(sample);
    }
    ASSERT_FALSE(samples.empty());
    int peak = 0;
    for (const std::int16_t value : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(value)));
    }
    // Each note plays at half volume: together they reach the amplitude of one, not twice it.
    EXPECT_GE(peak, 29000);
    EXPECT_LE(peak, 30000);
}
