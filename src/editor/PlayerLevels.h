#pragma once
// The player's own levels: one level file a level in "levels" of the data folder, named by the
// player. A level that keeps every rule is published there; one with findings is kept as a draft
// in "levels/drafts", so that an unfinished level is never offered to ride.
#include "editor/LevelDocument.h"

#include <optional>
#include <string>

namespace vd {

std::string playerLevelsFolder();
std::string playerDraftsFolder();

// Why `name` cannot name a level file (empty, too long, a path separator, a dot file, a control
// character), or nothing.
std::optional<std::string> levelNameProblem(const std::string& name);

struct SavedLevel {
    std::string path;
    bool draft = false;
};

// Writes the level as "NAME.json", replacing the old file whole or not at all; a published level
// takes its draft's place. Nothing when the name is refused or the file cannot be written: `error`
// says why, and the files already there are as they were.
std::optional<SavedLevel> savePlayerLevel(const LevelDocument& document, const std::string& name, std::string& error);

} // namespace vd
