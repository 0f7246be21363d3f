#pragma once
// The game's music, written by its own composer: a theme for the menus and a loop for each of
// the four environments, each over a minute before it repeats.
#include "platform/audio/Song.h"

#include <vector>

namespace vd::music {

SongPtr menuTheme();
SongPtr environmentTheme(int environment); // 1 Valley, 2 Red Canyon, 3 Frost Peaks, 4 Toy Town
// Every song, the menu's first.
std::vector<SongPtr> allSongs();

} // namespace vd::music
