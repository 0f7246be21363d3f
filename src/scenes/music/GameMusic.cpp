#include "scenes/music/GameMusic.h"

#include "scenes/music/SongWriter.h"

#include <algorithm>

namespace vd::music {
namespace {

using P = Part;

SongPtr compose(const SongStyle& style) { return std::make_shared<const Song>(write(style)); }

// Each song's style: its key, tempo, chords, instruments, beat and form.
const SongStyle kMenu{// easy and warm under the garage lights: F major, pads and a bell
                      "Garage Lights", 92.0f, 53, false, {{0, 5, 3, 4}, {3, 4, 2, 5}, {5, 3, 0, 4}}, Instrument::Pad, Instrument::Bell,
                      0x0101, 0x1010, 0x4444,
                      {{P::Intro, 4, 0, 1}, {P::Verse, 8, 0, 2}, {P::Chorus, 8, 1, 3}, {P::Break, 4, 2, 4}, {P::Verse, 4, 0, 5}}};
const SongStyle kValley{// a bright ride through green hills: G major, plucked arpeggios, a reedy lead
                        "Valley Run", 112.0f, 55, false, {{0, 4, 5, 3}, {3, 0, 4, 4}, {5, 3, 0, 4}}, Instrument::Pluck, Instrument::Lead,
                        0x1111, 0x1010, 0x5555,
                        {{P::Intro, 4, 0, 11}, {P::Verse, 8, 0, 12}, {P::Chorus, 8, 1, 13}, {P::Break, 4, 2, 14}, {P::Chorus, 8, 1, 15}}};
const SongStyle kCanyon{// heat and dust: D minor, a broken beat under a heavy bass
                        "Red Dust", 100.0f, 50, true, {{0, 6, 5, 6}, {0, 3, 4, 0}, {5, 6, 0, 0}}, Instrument::Pad, Instrument::Lead,
                        0x0929, 0x1010, 0xEEEE,
                        {{P::Intro, 4, 0, 21}, {P::Verse, 8, 0, 22}, {P::Break, 4, 2, 23}, {P::Chorus, 8, 1, 24}, {P::Verse, 4, 0, 25}}};
const SongStyle kFrost{// cold air and open space: A minor, bells over a slow beat
                       "Frost Line", 84.0f, 57, true, {{0, 5, 2, 6}, {3, 0, 6, 4}, {5, 6, 0, 0}}, Instrument::Bell, Instrument::Bell,
                       0x0101, 0x1000, 0x4444,
                       {{P::Intro, 4, 0, 31}, {P::Verse, 6, 0, 32}, {P::Chorus, 6, 1, 33}, {P::Break, 4, 2, 34}, {P::Verse, 2, 0, 35}}};
const SongStyle kToy{// bouncy and bright: C major, quick plucks, bells on top
                     "Toy Town Hop", 128.0f, 60, false, {{0, 3, 4, 0}, {5, 3, 1, 4}, {3, 4, 2, 5}}, Instrument::Pluck, Instrument::Bell,
                     0x1111, 0x1010, 0xFFFF,
                     {{P::Intro, 4, 0, 41}, {P::Verse, 8, 0, 42}, {P::Chorus, 8, 1, 43}, {P::Break, 4, 2, 44}, {P::Verse, 4, 0, 45},
                      {P::Chorus, 6, 1, 46}}};

} // namespace

SongPtr menuTheme() {
    static const SongPtr song = compose(kMenu);
    return song;
}

SongPtr environmentTheme(int environment) {
    static const SongPtr songs[4] = {compose(kValley), compose(kCanyon), compose(kFrost), compose(kToy)};
    return songs[std::clamp(environment, 1, 4) - 1];
}

std::vector<SongPtr> allSongs() { return {menuTheme(), environmentTheme(1), environmentTheme(2), environmentTheme(3), environmentTheme(4)}; }

} // namespace vd::music
