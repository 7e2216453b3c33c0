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
// searched between 30 Hz and 4 kHz; nothing when the stretch has no clear period.
std::optional<double> fundamentalHz(const DecodedSound& sound, double from);

// The pitch a note is heard at, in Hz: the median of its fundamental every 10 ms from its
// attack to 0.6 s, so that a vibrato or a stray octave does not move it; nothing when fewer
// than half of those stretches have a clear period.
std::optional<double> heldPitchHz(const DecodedSound& sound);

// The distance from frequency to the equal-tempered MIDI note, in cents.
double centsFromNote(double frequency, int midiNote);
