#pragma once
// The game's composer: writes a song from a style — key, tempo, chord progressions, instruments,
// drum patterns and a form of sections — with melodies made up from a seed, so each song is the
// same every run and no two sections are alike. A song plays through its whole form before it
// repeats.
#include "platform/audio/Song.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vd::music {

enum class Part {
    Intro,  // chords and a little percussion
    Verse,  // everything, the first tune
    Chorus, // everything fuller, a second tune a fifth up
    Break,  // chords and bass, the tune thinned out
};

struct Section {
    Part part;
    int bars;
    int progression; // which of the style's progressions its chords follow
    std::uint32_t tune; // seed of its melody: sections sharing one share their tune
};

struct SongStyle {
    std::string name;
    float bpm = 110.0f;
    int tonic = 60;     // MIDI note of the key's first degree
    bool minor = false;
    std::vector<std::vector<int>> progressions; // scale degrees from 0, a chord a bar, cycled
    Instrument chords = Instrument::Pad; // a pad holds each chord; a pluck or bell plays it as an arpeggio
    Instrument lead = Instrument::Lead;
    std::uint16_t kick = 0x8888, snare = 0x0808, hat = 0xAAAA; // 16 steps a bar, the first in the lowest bit
    std::vector<Section> form;
};

double barSeconds(const SongStyle& style);
Song write(const SongStyle& style);

} // namespace vd::music
