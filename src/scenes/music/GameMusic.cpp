#include "scenes/music/GameMusic.h"

#include "scenes/music/SongWriter.h"

#include <algorithm>

namespace vd::music {
namespace {

using P = Part;

SongPtr compose(const SongStyle& style) { return std::make_shared<const Song>(write(style)); }

// Easy and warm under the garage lights: F major, pads and a bell.
SongStyle menuStyle() {
    SongStyle s;
    s.name = "Garage Lights";
    s.bpm = 92.0f;
    s.tonic = 53; // F3
    s.progressions = {{0, 5, 3, 4}, {3, 4, 2, 5}, {5, 3, 0, 4}};
    s.chords = Instrument::Pad;
    s.lead = Instrument::Bell;
    s.kick = 0x0101;  // beats 1 and 3
    s.snare = 0x1010; // 2 and 4
    s.hat = 0x4444;
    s.form = {{P::Intro, 4, 0, 1}, {P::Verse, 8, 0, 2}, {P::Chorus, 8, 1, 3}, {P::Break, 4, 2, 4}, {P::Verse, 4, 0, 5}};
    return s;
}

// A bright ride through green hills: G major, plucked arpeggios, a reedy lead.
SongStyle valleyStyle() {
    SongStyle s;
    s.name = "Valley Run";
    s.bpm = 112.0f;
    s.tonic = 55; // G3
    s.progressions = {{0, 4, 5, 3}, {3, 0, 4, 4}, {5, 3, 0, 4}};
    s.chords = Instrument::Pluck;
    s.lead = Instrument::Lead;
    s.kick = 0x1111;
    s.snare = 0x1010;
    s.hat = 0x5555;
    s.form = {{P::Intro, 4, 0, 11}, {P::Verse, 8, 0, 12}, {P::Chorus, 8, 1, 13}, {P::Break, 4, 2, 14}, {P::Chorus, 8, 1, 15}};
    return s;
}

// Heat and dust: D minor, a heavy bass, a lead that answers itself.
SongStyle canyonStyle() {
    SongStyle s;
    s.name = "Red Dust";
    s.bpm = 100.0f;
    s.tonic = 50; // D3
    s.minor = true;
    s.progressions = {{0, 6, 5, 6}, {0, 3, 4, 0}, {5, 6, 0, 0}};
    s.chords = Instrument::Pad;
    s.lead = Instrument::Lead;
    s.kick = 0x0929; // a broken beat
    s.snare = 0x1010;
    s.hat = 0xEEEE;
    s.form = {{P::Intro, 4, 0, 21}, {P::Verse, 8, 0, 22}, {P::Break, 4, 2, 23}, {P::Chorus, 8, 1, 24}, {P::Verse, 4, 0, 25}};
    return s;
}

// Cold air and open space: A minor, bells over pads, a slow beat.
SongStyle frostStyle() {
    SongStyle s;
    s.name = "Frost Line";
    s.bpm = 84.0f;
    s.tonic = 57; // A3
    s.minor = true;
    s.progressions = {{0, 5, 2, 6}, {3, 0, 6, 4}, {5, 6, 0, 0}};
    s.chords = Instrument::Bell;
    s.lead = Instrument::Bell;
    s.kick = 0x0101;
    s.snare = 0x1000;
    s.hat = 0x4444;
    s.form = {{P::Intro, 4, 0, 31}, {P::Verse, 6, 0, 32}, {P::Chorus, 6, 1, 33}, {P::Break, 4, 2, 34}, {P::Verse, 2, 0, 35}};
    return s;
}

// Bouncy and bright: C major, quick plucks, bells on top.
SongStyle toyStyle() {
    SongStyle s;
    s.name = "Toy Town Hop";
    s.bpm = 128.0f;
    s.tonic = 60; // C4
    s.progressions = {{0, 3, 4, 0}, {5, 3, 1, 4}, {3, 4, 2, 5}};
    s.chords = Instrument::Pluck;
    s.lead = Instrument::Bell;
    s.kick = 0x1111;
    s.snare = 0x1010;
    s.hat = 0xFFFF;
    s.form = {{P::Intro, 4, 0, 41}, {P::Verse, 8, 0, 42}, {P::Chorus, 8, 1, 43}, {P::Break, 4, 2, 44}, {P::Verse, 4, 0, 45}, {P::Chorus, 6, 1, 46}};
    return s;
}

} // namespace

SongPtr menuTheme() {
    static const SongPtr song = compose(menuStyle());
    return song;
}

SongPtr environmentTheme(int environment) {
    static const SongPtr songs[4] = {compose(valleyStyle()), compose(canyonStyle()), compose(frostStyle()), compose(toyStyle())};
    return songs[std::clamp(environment, 1, 4) - 1];
}

std::vector<SongPtr> allSongs() { return {menuTheme(), environmentTheme(1), environmentTheme(2), environmentTheme(3), environmentTheme(4)}; }

} // namespace vd::music
