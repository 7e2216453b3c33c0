/*
 * Forwards each call unchanged to the mixer it owns; play hands back the mixer's own result.
 */
#include "platform/MixerAudio.h"

int MixerAudio::play(const std::string& path) {
    return mixer.play(path);
}

void MixerAudio::preload(const std::string& path) {
    mixer.preload(path);
}

void MixerAudio::pauseAll() {
    mixer.pauseAll();
}

void MixerAudio::resumeAll() {
    mixer.resumeAll();
}

void MixerAudio::stopAll() {
    mixer.stopAll();
}
