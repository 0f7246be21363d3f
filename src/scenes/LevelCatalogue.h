#pragma once
// The levels the game ships, read once from assets/levels/: story levels "story-NN.json" and race
// levels "race-NN.json", each list in number order. A file that is refused is left out with its
// message logged, so one broken file never stops the game.
#include "scenes/LevelFile.h"

#include <string>
#include <vector>

namespace vd {

struct LevelCatalogue {
    std::vector<LevelData> story;
    std::vector<LevelData> race;
    std::vector<std::string> errors; // one "FILE: FIELD: why" per refused file

    // Reads every level file of `folder`.
    static LevelCatalogue load(const std::string& folder);
    // The shipped levels, read on first use.
    static const LevelCatalogue& shipped();
};

} // namespace vd
