#pragma once
// The levels the game ships, read once from assets/levels/: story levels "story-NN.json" and race
// levels "race-NN.json", each list in number order. A file that breaks the format or a rule keeps
// its place as a refused level, its messages logged: one broken file never stops the game, and
// playing it goes back to the menu with the same message.
#include "scenes/LevelFile.h"

#include <string>
#include <vector>

namespace vd {

struct LevelCatalogue {
    std::vector<LevelData> story;
    std::vector<LevelData> race;
    std::vector<std::string> errors; // every "FILE: FIELD: why" of the refused files

    // Reads every level file of `folder`.
    static LevelCatalogue load(const std::string& folder);
    // The shipped levels, read on first use.
    static const LevelCatalogue& shipped();
};

} // namespace vd
