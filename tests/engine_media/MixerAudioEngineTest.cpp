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

// A 16-bit stereo WAV file at 44100 Hz: a square wave of the given amplitude, or a steady level
// when halfPeriod is 0 (steady levels add up whenever notes overlap, whatever their start).
void writeSquareWave(const std::filesystem::path& path, std::int16_t amplitude, int frames,
                     int halfPeriod = 50) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < frames; ++i) {
        const bool high = halfPeriod == 0 || (i / halfPeriod) % 2 == 0;
        const std::int16_t value = high ? amplitude : static_cast<std::int16_t>(-amplitude);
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

// The loudest sample the disk driver records while `notes` copies of `file` start together.
int peakOfNotesAtOnce(const std::filesystem::path& directory, const char* file, int notes) {
    const std::filesystem::path recording = directory / "mix.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    {
        MixerAudioEngine audio;
        EXPECT_TRUE(audio.isOpen());
        EXPECT_FALSE(audio.isSilent());
        audio.preload(file);
        for (int note = 0; note < notes; ++note) {
            EXPECT_GT(audio.play(file), 0);
        }
        // The disk driver records the real mix at real-time pace.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
    std::ifstream in(recording, std::ios::binary);
    int peak = 0;
    std::int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

TEST_F(MixerAudioEngineTest, TwoNotesAtOnceSoundWithoutClipping) {
    // Each note plays at half volume: together they reach the amplitude of one, not twice it.
    const int peak = peakOfNotesAtOnce(directory, "note.wav", 2);
    EXPECT_GE(peak, 29000);
    EXPECT_LE(peak, 30000);
}

TEST_F(MixerAudioEngineTest, ManyNotesAtOnceSwellWithoutAddingUp) {
    writeSquareWave(directory / "soft.wav", 2000, 44100 / 4, 0);
    // One soft note at half volume peaks at 1000; twelve at the volume of one would reach 12000.
    const int peak = peakOfNotesAtOnce(directory, "soft.wav", 12);
    EXPECT_GT(peak, 4000) << "a crowd of notes still sounds louder than a few";
    EXPECT_LT(peak, 9500);
}
