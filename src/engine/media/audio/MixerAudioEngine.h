#pragma once

#include <memory>
#include <string>

namespace engine {

// Sound files played through SDL_mixer: loaded ahead of use or on first play, each play once
// on a channel of its own. Enough channels are mixed for a chain reaction's notes; when all
// are busy, the oldest sound gives its channel up. Every channel plays at half volume, so that
// two sounds at full scale together do not clip. When no audio device can be opened, SDL's
// dummy driver takes its place and everything goes on, silently.
class MixerAudioEngine {
public:
    MixerAudioEngine();
    MixerAudioEngine(const MixerAudioEngine&) = delete;
    MixerAudioEngine& operator=(const MixerAudioEngine&) = delete;
    ~MixerAudioEngine();

    // Whether a device, real or dummy, is open.
    bool isOpen() const;
    // Whether the sound is silent because only the dummy driver could be opened.
    bool isSilent() const;

    // Plays the file (found through the search paths) once and returns a new id; −1 when the
    // file cannot be loaded or nothing can be played.
    int play(const std::string& path);
    void preload(const std::string& path);
    void pauseAll();
    void resumeAll();
    void stopAll();

    static constexpr int channelCount = 64;

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer;
};

} // namespace engine
