/*
 * Ids start at 1 and grow with every play.
 */
#include "audio/AudioEngine.h"

int SilentAudioEngine::play(const std::string&) {
    return ++lastId;
}

void SilentAudioEngine::preload(const std::string&) {}
