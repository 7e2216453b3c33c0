#include "engine/media/audio/MixerAudioEngine.h"

#include "engine/core/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace engine {

namespace {

constexpr int sampleRate = 44100;
constexpr int chunkSize = 1024;
// Every sound is decoded whole into memory: a file above this is refused unread.
constexpr std::size_t largestSoundFile = std::size_t{16} << 20;
constexpr int channelVolume = MIX_MAX_VOLUME / 2;
// Up to this many notes sounding together play at the full channel volume.
constexpr int notesAtFullVolume = 3;

// Each note plays at half volume, so two at once stay clear of clipping. A note started while
// more are sounding is quieter (by the square root of their share), so a dense chain of notes
// swells instead of clipping.
int volumeAmong(int sounding) {
    if (sounding <= notesAtFullVolume) {
        return channelVolume;
    }
    const double share = static_cast<double>(notesAtFullVolume) / sounding;
    return std::max(1, static_cast<int>(std::lround(channelVolume * std::sqrt(share))));
}

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, chunkSize) == 0) {
        return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

struct MixerAudioEngine::Mixer {
    bool open = false;
    bool silent = false;
    int nextId = 0;
    std::unordered_map<std::string, Mix_Chunk*> sounds;

    Mix_Chunk* load(const std::string& path) {
        if (const auto found = sounds.find(path); found != sounds.end()) {
            return found->second;
        }
        const std::vector<unsigned char> bytes =
            FileUtils::getInstance().readWhole(path, largestSoundFile);
        if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
            return nullptr;
        }
        SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Mix_Chunk* chunk = stream == nullptr ? nullptr : Mix_LoadWAV_RW(stream, 1);
        if (chunk != nullptr) {
            sounds[path] = chunk;
        }
        return chunk;
    }
};

MixerAudioEngine::MixerAudioEngine() : mixer(std::make_unique<Mixer>()) {
    mixer->open = openDevice();
    if (!mixer->open) {
        // No sound card (or none free): the dummy driver keeps every call working, silently.
        const char* chosen = SDL_getenv("SDL_AUDIODRIVER");
        const std::optional<std::string> previous =
            chosen == nullptr ? std::nullopt : std::optional<std::string>(chosen);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        mixer->open = openDevice();
        mixer->silent = mixer->open;
        if (previous) {
            SDL_setenv("SDL_AUDIODRIVER", previous->c_str(), 1);
        }
    }
    if (mixer->open) {
        Mix_AllocateChannels(channelCount);
        Mix_Volume(-1, channelVolume);
    }
}

MixerAudioEngine::~MixerAudioEngine() {
    if (!mixer->open) {
        return;
    }
    Mix_HaltChannel(-1);
    for (const auto& [path, chunk] : mixer->sounds) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioEngine::isOpen() const {
    return mixer->open;
}

bool MixerAudioEngine::isSilent() const {
    return mixer->silent;
}

int MixerAudioEngine::play(const std::string& path) {
    if (!mixer->open) {
        return -1;
    }
    Mix_Chunk* chunk = mixer->load(path);
    if (chunk == nullptr) {
        return -1;
    }
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
        const int oldest = Mix_GroupOldest(-1);
        if (oldest >= 0) {
            Mix_HaltChannel(oldest);
            channel = Mix_PlayChannel(oldest, chunk, 0);
        }
    }
    if (channel < 0) {
        return -1;
    }
    Mix_Volume(channel, volumeAmong(Mix_Playing(-1)));
    return ++mixer->nextId;
}

void MixerAudioEngine::preload(const std::string& path) {
    if (mixer->open) {
        mixer->load(path);
    }
}

void MixerAudioEngine::pauseAll() {
    if (mixer->open) {
        Mix_Pause(-1);
    }
}

void MixerAudioEngine::resumeAll() {
    if (mixer->open) {
        Mix_Resume(-1);
    }
}

void MixerAudioEngine::stopAll() {
    if (mixer->open) {
        Mix_HaltChannel(-1);
    }
}

} // namespace engine
