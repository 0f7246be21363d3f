/*
 * Reads a folder of level files into a story list and a race list. Each file is parsed and, if
 * that succeeds, checked against the rules; its messages go both into the level's own refusal and
 * into the shared error list, which is logged at the end.
 */
#include "scenes/LevelCatalogue.h"

#include "scenes/LevelRules.h"

#include "platform/core/BuildSettings.h"
#include "platform/core/Log.h"

namespace vd {

LevelCatalogue LevelCatalogue::load(const std::string& folder) {
    LevelCatalogue catalogue;
    std::error_code ec;
    const std::vector<std::filesystem::path> files = levelFilesIn(folder, ec);
    if (ec) catalogue.errors.push_back(folder + ": (top): cannot be listed");
    for (const auto& path : files) {
        const std::string name = path.filename().string();
        const LevelList kind = *levelListOf(name); // only the files of a list are listed
        std::string error;
        LevelData level;
        std::vector<std::string> problems;
        if (auto read = loadLevelFile(path.string(), error)) {
            level = std::move(*read);
            problems = checkLevelRules(level, kind);
        } else {
            // An unreadable file still gives an entry with just its name, so the levels after it
            // keep their index.
            level.file = name;
            problems.push_back(error);
        }
        for (const std::string& problem : problems) {
            if (!level.refusal.empty()) level.refusal += '\n';
            level.refusal += problem;
            catalogue.errors.push_back(problem);
        }
        (kind == LevelList::Story ? catalogue.story : catalogue.race).push_back(std::move(level));
    }
    for (const std::string& error : catalogue.errors) Log::error("level refused: ", error);
    return catalogue;
}

const LevelCatalogue& LevelCatalogue::shipped() {
    // Loaded once, at the first call; files changed later are not noticed.
    static const LevelCatalogue catalogue = load(BuildSettings::assetDir() + "/levels");
    return catalogue;
}

} // namespace vd
