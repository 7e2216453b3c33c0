#pragma once

#include <optional>
#include <string>
#include <vector>

// A sound file decoded the way the game decodes it (through the mixer), as mono samples in
// -1 .. 1.
struct DecodedSound {
    int rate = 0;
    std::vector<float> samples;

    double seconds() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }
};

// Opens the mixer on the silent audio driver for the whole test program.
bool openSilentMixer();
void closeSilentMixer();

// The decoded file, or nothing when the mixer cannot load it.
std::optional<DecodedSound> decodeSound(const std::string& path);

// The highest absolute sample, in dB below full scale (-inf for silence).
double peakDecibels(const std::vector<float>& samples, std::size_t begin, std::size_t end);

// The fundamental frequency of the stretch of samples that starts at `from` seconds, in Hz,
// searched between 30 Hz and 2.5 kHz; nothing when the stretch has no clear period.
std::optional<double> fundamentalHz(const DecodedSound& sound, double from);

// Half the rate at which the sound crosses zero while it is audible, in Hz: a rough pitch for
// sounds that glide, such as a chirp.
double zeroCrossingHz(const DecodedSound& sound);

// The distance from frequency to the equal-tempered MIDI note, in cents.
double centsFromNote(double frequency, int midiNote);
