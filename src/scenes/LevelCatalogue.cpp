#include "scenes/LevelCatalogue.h"

#include "scenes/LevelRules.h"

#include "platform/core/BuildSettings.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <filesystem>

namespace vd {

LevelCatalogue LevelCatalogue::load(const std::string& folder) {
    LevelCatalogue catalogue;
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) catalogue.errors.push_back(folder + ": (top): cannot be listed");
    std::sort(files.begin(), files.end()); // zero-padded numbers sort in number order
    for (const auto& path : files) {
        const std::string name = path.filename().string();
        const std::optional<LevelList> kind = levelListOf(name);
        if (!kind) continue;
        std::string error;
        LevelData level;
        std::vector<std::string> problems;
        if (auto read = loadLevelFile(path.string(), error)) {
            level = std::move(*read);
            problems = checkLevelRules(level, *kind);
        } else {
            level.file = name;
            problems.push_back(error);
        }
        for (const std::string& problem : problems) {
            if (!level.refusal.empty()) level.refusal += '\n';
            level.refusal += problem;
            catalogue.errors.push_back(problem);
        }
        (*kind == LevelList::Story ? catalogue.story : catalogue.race).push_back(std::move(level));
    }
    for (const std::string& error : catalogue.errors) Log::error("level refused: ", error);
    return catalogue;
}

const LevelCatalogue& LevelCatalogue::shipped() {
    static const LevelCatalogue catalogue = load(BuildSettings::assetDir() + "/levels");
    return catalogue;
}

} // namespace vd
