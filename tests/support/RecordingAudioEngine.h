/*
 * Stands in for the audio engine in tests by logging requests, with play, preload and the three
 * global controls going to separate lists.
 */
#pragma once

#include "audio/AudioEngine.h"

#include <string>
#include <vector>

// Remembers every file it was asked to play or preload.
class RecordingAudioEngine : public AudioEngine {
public:
    int play(const std::string& path) override {
        played.push_back(path);
        // The path is already stored, so the first sound gets id 101.
        return static_cast<int>(played.size()) + 100;
    }
    void preload(const std::string& path) override { preloaded.push_back(path); }
    void pauseAll() override { calls.push_back("pause"); }
    void resumeAll() override { calls.push_back("resume"); }
    void stopAll() override { calls.push_back("stop"); }

    std::vector<std::string> played;
    std::vector<std::string> preloaded;
    std::vector<std::string> calls;
};
