#pragma once

#include <string>

// What the game needs of an audio engine: sound files played once, loaded ahead of use, and
// every playing sound paused, resumed or stopped together. The engine's mixer implements it.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    // Plays the file once at full volume and returns the id of the playing sound.
    virtual int play(const std::string& path) = 0;
    virtual void preload(const std::string& path) = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    virtual void stopAll() = 0;
};

// An audio engine that plays nothing, for tools, tests and machines without sound; it still
// hands out a new id for every sound it is asked to play.
class SilentAudioEngine : public AudioEngine {
public:
    int play(const std::string& path) override;
    void preload(const std::string& path) override;
    void pauseAll() override {}
    void resumeAll() override {}
    void stopAll() override {}

private:
    int lastId = 0;
};
