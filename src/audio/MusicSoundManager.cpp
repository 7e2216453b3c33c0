/*
 * Holds the instruments with their translated names, icons and note files, and plays a random note
 * of one on request. The constructor expands the fixed catalogue into file paths, which preload
 * and play hand to the SoundManager. Unforced notes share one allowance per step: step opens it
 * again, stepSilently uses it up, and play draws on it.
 */
#include "audio/MusicSoundManager.h"

#include "common/Translation.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {
// Created by the first getSingletonPtr and owned here until destroy.
MusicSoundManager* instance = nullptr;

// One row of the table, with names not yet translated and notes given without folder or extension.
struct Catalogue {
    MusicSoundManager::Instrument instrument;
    const char* name;
    const char* icon;
    // Either a numbered series "medias/sounds/<stem>_01.ogg" .. "_10.ogg", or the listed notes.
    const char* seriesStem;
    std::vector<const char*> notes;
};

// Built on the first call and shared after that. A row has either a series stem or a list of
// notes; the other is null or empty.
const std::vector<Catalogue>& catalogue() {
    static const std::vector<Catalogue> table{
        {MusicSoundManager::Piano,
         "Piano",
         "icon_piano.png",
         nullptr,
         {"grand_piano_a5", "grand_piano_a6", "grand_piano_c4", "grand_piano_c5", "grand_piano_d4",
          "grand_piano_d5", "grand_piano_e4", "grand_piano_e5", "grand_piano_g4",
          "grand_piano_g5"}},
        {MusicSoundManager::Bell,
         "Bell",
         "icon_bell.png",
         nullptr,
         {"glass_a4", "glass_a5", "glass_c3", "glass_c4", "glass_d3", "glass_d4", "glass_e3",
          "glass_e4", "glass_g3", "glass_g4"}},
        {MusicSoundManager::Drums,
         "Drums",
         "icon_drums.png",
         nullptr,
         {"drum_clap", "drum_hithat", "drum_kick", "drum_snare"}},
        {MusicSoundManager::AcousticGuitar,
         "Acoustic guitar",
         "icon_acoustic_guitar.png",
         "acoustic_guitar",
         {}},
        {MusicSoundManager::DistortedGuitar,
         "Distorted guitar",
         "icon_distorted_guitar.png",
         "distorted_guitar",
         {}},
        {MusicSoundManager::SaturatedGuitar,
         "Saturated guitar",
         "icon_saturated_guitar.png",
         "saturated_guitar",
         {}},
        {MusicSoundManager::Bass, "Bass", "icon_bass.png", "bass", {}},
        {MusicSoundManager::Trumpet, "Trumpet", "icon_trumpet.png", "trumpet", {}},
        {MusicSoundManager::Brass, "Brass", "icon_brass.png", "brass", {}},
        {MusicSoundManager::BirdTweet, "Bird tweet", "icon_bird_tweet.png", "bird_tweet", {}},
        {MusicSoundManager::Whistle, "Whistle", "icon_whistle.png", "whistle", {}},
        {MusicSoundManager::Cello, "Cello", "icon_cello.png", "cello", {}},
        {MusicSoundManager::Marimba, "Marimba", "icon_marimba.png", "marimba", {}},
        {MusicSoundManager::DistortedSynth,
         "Distorted synth",
         "icon_synth.png",
         "distorted_synth",
         {}},
    };
    return table;
}

std::string notePath(const std::string& stem) {
    return "medias/sounds/" + stem + ".ogg";
}

// Pads the number to two digits: stem "bass" with 1 gives "medias/sounds/bass_01.ogg", and with 10
// "medias/sounds/bass_10.ogg".
std::string seriesNotePath(const char* stem, int number) {
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, "_%02d", number);
    return notePath(stem + std::string(suffix));
}
} // namespace

MusicSoundManager::InstrumentData::InstrumentData(std::string name, std::string icon)
    : name(std::move(name)), icon(std::move(icon)) {}

MusicSoundManager::MusicSoundManager(SoundManager& sounds) : sounds(sounds) {
    for (const Catalogue& entry : catalogue()) {
        // The name is translated once, here, so a language chosen later does not change it while
        // this instance lives.
        InstrumentData data(tr(entry.name), entry.icon);
        if (entry.seriesStem != nullptr) {
            for (int number = 1; number <= 10; ++number) {
                data.notes.push_back(seriesNotePath(entry.seriesStem, number));
            }
        }
        for (const char* note : entry.notes) {
            data.notes.push_back(notePath(note));
        }
        instruments.emplace(entry.instrument, std::move(data));
    }
}

// Fetches the SoundManager singleton too, on the first call. There is no lock, so first calls must
// not come from two threads at once.
MusicSoundManager* MusicSoundManager::getSingletonPtr() {
    if (instance == nullptr) {
        instance = new MusicSoundManager(*SoundManager::getSingletonPtr());
    }
    return instance;
}

// Pointers and note lists obtained earlier are no longer valid after this. Clearing the pointer
// lets the next getSingletonPtr build a new instance, and makes a second destroy harmless.
void MusicSoundManager::destroy() {
    delete instance;
    instance = nullptr;
}

int MusicSoundManager::getInstrumentNbr() const {
    return static_cast<int>(instruments.size());
}

// Null for an instrument that is not in the list; the getters below turn that into an empty
// result, and play into false.
const MusicSoundManager::InstrumentData* MusicSoundManager::find(Instrument instrument) const {
    const auto found = instruments.find(instrument);
    return found == instruments.end() ? nullptr : &found->second;
}

std::string MusicSoundManager::getInstrumentName(Instrument instrument) const {
    const InstrumentData* data = find(instrument);
    return data != nullptr ? data->name : std::string();
}

std::string MusicSoundManager::getInstrumentIcon(Instrument instrument) const {
    const InstrumentData* data = find(instrument);
    return data != nullptr ? data->icon : std::string();
}

const std::vector<std::string>& MusicSoundManager::getInstrumentNotes(Instrument instrument) const {
    // Static, because the function returns a reference, which must still be valid after the call
    // for an unknown instrument.
    static const std::vector<std::string> none;
    const InstrumentData* data = find(instrument);
    return data != nullptr ? data->notes : none;
}

// Loads every note of every instrument, not just those of the one in use.
void MusicSoundManager::preload() {
    for (const auto& [instrument, data] : instruments) {
        for (const std::string& note : data.notes) {
            sounds.preload(note);
        }
    }
}

// Gives the unforced notes a fresh allowance; without this call they fall silent once notesPerStep
// of them have played.
void MusicSoundManager::step() {
    notesThisStep = 0;
}

// Marks the allowance as spent, so that unforced notes are refused until the next step, while
// forced ones still sound.
void MusicSoundManager::stepSilently() {
    notesThisStep = notesPerStep;
}

// True when a note was handed to the SoundManager. An instrument without notes is refused first,
// so it uses up nothing of the step's allowance and the remainder below never divides by zero.
bool MusicSoundManager::play(Instrument instrument, bool force) {
    const InstrumentData* data = find(instrument);
    if (data == nullptr || data->notes.empty()) {
        return false;
    }
    // A forced note neither checks the allowance nor counts against it.
    if (!force) {
        if (notesThisStep >= notesPerStep) {
            return false;
        }
        ++notesThisStep;
    }
    // lrand48 gives no negative numbers, so the cast is harmless; with the four drum notes the
    // remainder is 0 to 3, a valid index.
    const auto choice = static_cast<std::size_t>(lrand48()) % data->notes.size();
    sounds.play(data->notes[choice]);
    return true;
}
