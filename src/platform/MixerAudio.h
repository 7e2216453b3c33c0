#pragma once

#include "audio/AudioEngine.h"
#include "engine/media/audio/MixerAudioEngine.h"

// The game's sounds played through the engine's mixer, which goes on silently when the
// machine has no sound device.
class MixerAudio : public AudioEngine {
public:
    int play(const std::string& path) override;
    void preload(const std::string& path) override;
    void pauseAll() override;
    void resumeAll() override;
    void stopAll() override;

    const engine::MixerAudioEngine& getMixer() const { return mixer; }

private:
    engine::MixerAudioEngine mixer;
};
