#pragma once
// The rules a level that reads must still keep to be played: one start marker on the track, a
// checkpoint chain from a start gate to a finish, a time and a text for timed and survival
// missions, two AI riders in a race level, nothing below a fall zone, and (the costly one,
// which builds the navigation mesh) AI routes that lie on ground the riders can ride.
#include "scenes/LevelFile.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <string>
#include <vector>

namespace vd {

enum class LevelList { Story, Race };

// The list a level file belongs to by its name ("story-NN.json", "race-NN.json"), or none.
std::optional<LevelList> levelListOf(const std::string& fileName);

// The level files of `folder` (".json" files that belong to a list), sorted: their zero-padded
// numbers sort in number order. `error` says whether the folder could not be listed.
std::vector<std::filesystem::path> levelFilesIn(const std::string& folder, std::error_code& error);

// Every broken rule as "FILE: FIELD: why"; empty when the level keeps them all. Cheap: the game
// checks each level it loads with it.
std::vector<std::string> checkLevelRules(const LevelData& level, LevelList list);

// The AI start markers and route waypoints that are not on the level's navigation mesh, as
// "FILE: FIELD: why" (the mesh is built here, tens of milliseconds for a race level).
std::vector<std::string> checkNavigation(const LevelData& level);

} // namespace vd
