#include "scenes/LevelCatalogue.h"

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
        std::vector<LevelData>* list = name.starts_with("story-") ? &catalogue.story : name.starts_with("race-") ? &catalogue.race : nullptr;
        if (!list) continue;
        std::string error;
        if (auto level = loadLevelFile(path.string(), error)) list->push_back(std::move(*level));
        else catalogue.errors.push_back(error);
    }
    for (const std::string& error : catalogue.errors) Log::error("level refused: ", error);
    return catalogue;
}

const LevelCatalogue& LevelCatalogue::shipped() {
    static const LevelCatalogue catalogue = load(BuildSettings::assetDir() + "/levels");
    return catalogue;
}

} // namespace vd
