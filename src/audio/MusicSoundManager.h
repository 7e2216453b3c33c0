#pragma once

#include "audio/SoundManager.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Turns bursting cells into music: each instrument is a set of notes, and a burst plays one of
// them at random. At most two unforced notes start per board step, so a long chain reaction
// stays music rather than noise.
class MusicSoundManager {
public:
    enum Instrument : std::int32_t {
        Piano = 0,
        Bell = 1,
        Drums = 2,
        AcousticGuitar = 3,
        DistortedGuitar = 4,
        SaturatedGuitar = 5,
        Bass = 6,
        Trumpet = 7,
        Brass = 8,
        BirdTweet = 9,
        Whistle = 10,
        Cello = 11,
        Marimba = 12,
        DistortedSynth = 13,
    };

    struct InstrumentData {
        InstrumentData(std::string name, std::string icon);

        std::vector<std::string> notes;
        std::string name; // already translated
        std::string icon; // sprite-frame name
    };

    // Plays through the given sound manager (not owned). Names are translated here, so the
    // translation catalogue must be loaded first.
    explicit MusicSoundManager(SoundManager& sounds);

    // The game's instance, playing through SoundManager::getSingletonPtr().
    static MusicSoundManager* getSingletonPtr();
    static void destroy();

    int getInstrumentNbr() const;
    // Empty texts and no notes for a value outside the table.
    std::string getInstrumentName(Instrument instrument) const;
    std::string getInstrumentIcon(Instrument instrument) const;
    const std::vector<std::string>& getInstrumentNotes(Instrument instrument) const;

    // Loads every note of every instrument ahead of use.
    void preload();
    // A new board step: two unforced notes may start again.
    void step();
    // A board step in which no unforced note starts: the board plays on without a sound.
    void stepSilently();
    // Starts a random note of the instrument. Unforced notes beyond two per step are dropped;
    // forced ones (the instrument picker's preview) always play and take no place. A note
    // muted by the sound setting still counts as started.
    bool play(Instrument instrument, bool force = false);

private:
    static constexpr int notesPerStep = 2;

    const InstrumentData* find(Instrument instrument) const;

    SoundManager& sounds;
    std::map<Instrument, InstrumentData> instruments;
    int notesThisStep = 0;
};
