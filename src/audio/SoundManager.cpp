/*
 * Puts one sound switch in front of whichever engine is installed. The playback calls go through
 * engine(), which falls back to a built-in silent engine, so callers need no null check. Only
 * play() looks at the switch; preloading, pausing, resuming and stopping reach the engine even
 * with the sound off.
 */
#include "audio/SoundManager.h"

namespace {
SoundManager* instance = nullptr;
}

SoundManager::SoundManager(AudioEngine* engine) : installedEngine(engine) {}

SoundManager* SoundManager::getSingletonPtr() {
    if (instance == nullptr) {
        instance = new SoundManager();
    }
    return instance;
}

void SoundManager::destroy() {
    delete instance;
    instance = nullptr;
}

void SoundManager::setAudioEngine(AudioEngine* engine) {
    installedEngine = engine;
}

AudioEngine& SoundManager::engine() {
    return installedEngine != nullptr ? *installedEngine : silence;
}

int SoundManager::play(const std::string& path) {
    if (!soundEnabled) {
        return -1;
    }
    return engine().play(path);
}

void SoundManager::preload(const std::string& path) {
    engine().preload(path);
}

void SoundManager::pauseAll() {
    engine().pauseAll();
}

void SoundManager::resumeAll() {
    engine().resumeAll();
}

void SoundManager::stopAll() {
    engine().stopAll();
}
