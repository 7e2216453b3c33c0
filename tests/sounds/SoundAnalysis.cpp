/*
 * Decodes sound files without a sound device and measures their level and pitch. openSilentMixer
 * has to succeed before decodeSound, which relies on the open mixer for the sample format.
 * fundamentalHz measures one short stretch, heldPitchHz combines many of them into one pitch, and
 * centsFromNote compares a pitch with a note.
 */
#include "SoundAnalysis.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

bool openSilentMixer() {
    // This must be set before SDL_Init, which reads it to choose the driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    return Mix_OpenAudio(44100, AUDIO_F32SYS, 1, 1024) == 0;
}

void closeSilentMixer() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

std::optional<DecodedSound> decodeSound(const std::string& path) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // Mix_LoadWAV converts to the format of the open device, so the samples may be read as floats
    // after this check.
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_F32SYS || channels < 1) {
        return std::nullopt;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
        return std::nullopt;
    }
    DecodedSound sound;
    sound.rate = rate;
    const auto* frames = reinterpret_cast<const float*>(chunk->abuf);
    // The length is in bytes: one second of mono at 44100 Hz is 176400 bytes, or 44100 frames.
    const std::size_t frameCount = chunk->alen / (sizeof(float) * channels);
    sound.samples.resize(frameCount);
    for (std::size_t i = 0; i < frameCount; ++i) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c) {
            sum += frames[i * channels + c];
        }
        sound.samples[i] = sum / float(channels);
    }
    Mix_FreeChunk(chunk);
    return sound;
}

double peakDecibels(const std::vector<float>& samples, std::size_t begin, std::size_t end) {
    end = std::min(end, samples.size());
    float peak = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        peak = std::max(peak, std::fabs(samples[i]));
    }
    // Full scale gives 0 dB and a peak of 0.5 about -6. Silence or an empty range gives minus
    // infinity.
    return peak > 0.0f ? 20.0 * std::log10(peak) : -std::numeric_limits<double>::infinity();
}

// The cumulative mean normalised difference of the stretch (the YIN method): its first deep
// dip is the period, which unlike a plain autocorrelation peak does not fall an octave low.
std::optional<double> fundamentalHz(const DecodedSound& sound, double from) {
    const std::size_t window = 2048;
    const std::size_t shortest = std::size_t(sound.rate / 4000.0);
    const std::size_t longest = std::size_t(sound.rate / 30.0);
    const std::size_t start = std::size_t(from * sound.rate);
    // At 44100 Hz the lags run from 11 to 1470, so a stretch needs 2048 + 1470 + 2 = 3520 samples,
    // about 80 ms.
    if (sound.rate <= 0 || start + window + longest + 2 > sound.samples.size()) {
        return std::nullopt;
    }
    const float* x = sound.samples.data() + start;
    std::vector<double> normalised(longest + 2, 1.0);
    double running = 0.0;
    for (std::size_t lag = 1; lag <= longest + 1; ++lag) {
        double difference = 0.0;
        for (std::size_t j = 0; j < window; ++j) {
            const double d = double(x[j]) - double(x[j + lag]);
            difference += d * d;
        }
        running += difference;
        // Silence keeps the value at 1, above the threshold, so it yields no pitch.
        normalised[lag] = running > 0.0 ? difference * double(lag) / running : 1.0;
    }
    const double threshold = 0.2;
    std::size_t best = 0;
    for (std::size_t lag = shortest; lag <= longest; ++lag) {
        if (normalised[lag] < threshold) {
            // The first lag under the threshold lies on the slope, so the search walks down to the
            // bottom of the dip.
            while (lag + 1 <= longest && normalised[lag + 1] < normalised[lag]) {
                ++lag;
            }
            best = lag;
            break;
        }
    }
    if (best == 0) {
        return std::nullopt;
    }
    // A parabola through the dip and its neighbours places the period between samples.
    const double left = normalised[best - 1];
    const double centre = normalised[best];
    const double right = normalised[best + 1];
    const double curvature = left - 2.0 * centre + right;
    const double shift = curvature > 0.0 ? 0.5 * (left - right) / curvature : 0.0;
    return sound.rate / (double(best) + shift);
}

std::optional<double> heldPitchHz(const DecodedSound& sound) {
    std::vector<double> found;
    int stretches = 0;
    // The 55 stretches start from 0.05 to 0.59 seconds. Those past the end of the sound count as
    // failures.
    for (int tenMs = 5; tenMs < 60; ++tenMs, ++stretches) {
        if (const auto frequency = fundamentalHz(sound, tenMs / 100.0)) {
            found.push_back(*frequency);
        }
    }
    // At least 28 of the 55 must have a pitch. The median then ignores a few wrong readings.
    if (2 * int(found.size()) < stretches) {
        return std::nullopt;
    }
    std::nth_element(found.begin(), found.begin() + found.size() / 2, found.end());
    return found[found.size() / 2];
}

double centsFromNote(double frequency, int midiNote) {
    // Note 69 is 440 Hz and each octave of twelve notes doubles it. A positive result is sharp,
    // with 100 cents to a semitone.
    const double expected = 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
    return 1200.0 * std::log2(frequency / expected);
}
