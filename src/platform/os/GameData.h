#pragma once
// Where the game's own files (level files, build settings) are. An installed binary finds them
// beside itself, <prefix>/bin/vardune → <prefix>/share/vardune; a binary run from the build falls
// back to the source tree it was built from. VARDUNE_ASSETS, when set, is the only place looked.
// The player's profile lives elsewhere (DataFolder).
#include <filesystem>
#include <string>
#include <vector>

namespace vd {

struct GameDataSearch {
    std::string folder;              // the first place that holds level files; empty when none does
    std::vector<std::string> looked; // every place tried, in order

    bool found() const { return !folder.empty(); }
    // For a search that found nothing: one line naming each levels folder looked in.
    std::string refusal() const;
};

// The search itself: `override` (VARDUNE_ASSETS) alone when not empty, else the share folder
// beside `executable`, then `buildTree`.
GameDataSearch findGameData(const std::filesystem::path& executable, const std::string& buildTree, const std::string& override);

// This process's search, from its own executable, done once.
const GameDataSearch& gameData();

} // namespace vd
