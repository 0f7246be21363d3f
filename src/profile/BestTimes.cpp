/*
 * Keeps a map from level key to best time, read from and written to one JSON file. Load and offer
 * apply the same test for a valid time, and offer changes memory only, so a new best lasts once
 * save is called.
 */
#include "profile/BestTimes.h"

#include "platform/core/Log.h"
#include "profile/SaveFile.h"
#include "profile/SideFile.h"

#include <cmath>

namespace vd {
namespace {

std::string pathIn(const std::string& folder) { return folder + "/" + BestTimes::kFileName; }

// Rejects NaN and infinity as well as zero and negative values.
bool isTime(float seconds) { return std::isfinite(seconds) && seconds > 0.0f; }

} // namespace

BestTimes BestTimes::load(const std::string& folder) {
    const std::string path = pathIn(folder);
    BestTimes times;
    const nlohmann::json file = readSideFile(path);
    for (const auto& [level, value] : file.items()) {
        if (value.is_number() && isTime(value.get<float>())) times.times_[level] = value.get<float>();
        else Log::warning(path, ": \"", level, "\" is ", value.dump(), ", not a time in seconds; it is left out");
    }
    return times;
}

bool BestTimes::save(const std::string& folder) const {
    nlohmann::json file = nlohmann::json::object();
    for (const auto& [level, seconds] : times_) file[level] = seconds;
    return SaveFile::write(pathIn(folder), file.dump(2) + "\n");
}

std::optional<float> BestTimes::best(const std::string& level) const {
    const auto it = times_.find(level);
    return it == times_.end() ? std::nullopt : std::optional<float>(it->second);
}

// A tie is no improvement: with 61.2 kept, another 61.2 returns false, while 60.9 replaces it.
bool BestTimes::offer(const std::string& level, float seconds) {
    if (!isTime(seconds)) return false;
    const std::optional<float> kept = best(level);
    if (kept && *kept <= seconds) return false;
    times_[level] = seconds;
    return true;
}

} // namespace vd
