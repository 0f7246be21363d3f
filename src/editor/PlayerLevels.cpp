/*
 * Saves a level under a name the player chose, after checking that the name can serve as a file
 * name. Whether the document is publishable picks the folder, and the level's text then replaces
 * the file there. Publishing also removes the draft of the same name.
 */
#include "editor/PlayerLevels.h"

#include "editor/LevelWriter.h"
#include "editor/Quoted.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/DataFolder.h"

#include <algorithm>
#include <filesystem>

namespace vd {
namespace {

constexpr std::size_t kLongestName = 64; // bytes

} // namespace

std::string playerLevelsFolder() { return DataFolder::path() + "/levels"; }
std::string playerDraftsFolder() { return playerLevelsFolder() + "/drafts"; }

// The first rule broken is the one reported. The empty check has to come first, because front()
// needs at least one character.
std::optional<std::string> levelNameProblem(const std::string& name) {
    if (name.empty()) return "a level needs a name";
    if (name.size() > kLongestName) return "a level's name is at most " + std::to_string(kLongestName) + " bytes";
    if (std::any_of(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\'; })) return "a level's name has no / or \\";
    if (name.front() == '.') return "a level's name does not start with a dot";
    // Where char is signed, bytes above 0x7f are negative; without the cast, accented letters in
    // UTF-8 would count as control characters.
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return "a level's name has no control characters";
    return std::nullopt;
}

std::optional<SavedLevel> savePlayerLevel(const LevelDocument& document, const std::string& name, std::string& error) {
    if (const std::optional<std::string> problem = levelNameProblem(name)) {
        error = inQuotes(name) + ": " + *problem;
        return std::nullopt;
    }
    const bool draft = !document.publishable();
    const std::string folder = draft ? playerDraftsFolder() : playerLevelsFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot create " + folder + ": " + ec.message();
        return std::nullopt;
    }
    LevelData level = document.level();
    level.file = name + ".json";
    SavedLevel saved{folder + "/" + level.file, draft};
    if (!AtomicFile::replace(saved.path, writeLevel(level), error)) return std::nullopt;
    // Runs only after the published file is written. The result in ec is ignored, so a draft that
    // can't be removed doesn't fail the save.
    if (!draft) std::filesystem::remove(playerDraftsFolder() + "/" + level.file, ec); // published: the draft is done with
    return saved;
}

} // namespace vd
