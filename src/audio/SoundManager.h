#pragma once

#include "audio/AudioEngine.h"

#include <string>

// Plays the game's short sounds and keeps the one sound setting.
class SoundManager {
public:
    // The click of buttons, list entries and the back key.
    static constexpr const char* clickSound = "medias/sounds/kick.ogg";

    // Plays through the given engine (not owned); null plays through a silent engine.
    explicit SoundManager(AudioEngine* engine = nullptr);

    // The game's instance, playing through the engine installed with setAudioEngine.
    static SoundManager* getSingletonPtr();
    static void destroy();

    // The engine that the game's instance plays through (not owned; null is silent). The
    // start-up installs the mixer before the first sound.
    void setAudioEngine(AudioEngine* engine);

    // Plays the file once and returns its id, or -1 when the sound is off.
    int play(const std::string& path);
    void preload(const std::string& path);
    void pauseAll();
    void resumeAll();
    void stopAll();

    // The player's sound setting; the main menu flips it and the save file keeps it.
    bool soundEnabled = true;

private:
    AudioEngine& engine();

    AudioEngine* installedEngine;
    SilentAudioEngine silence;
};
