/*
 * Stores one best score per ride in a side file inside the folder the caller names. The ride key
 * picks the entry; best() answers 0 for whatever is absent or malformed, and offer() asks best()
 * first and rewrites the file only for a higher score. No state is held between calls, so each one
 * reads the side file anew.
 */
#include "stunts/StuntRecords.h"

#include "profile/SaveFile.h"
#include "profile/SideFile.h"

#include <nlohmann/json.hpp>

namespace vd {
namespace {

constexpr const char* kBestKey = "best_stunt_score";

std::string pathIn(const std::string& folder) { return folder + "/" + StuntRecords::kFileName; }

} // namespace

std::string StuntRecords::rideKey(GAME_MODES mode, int level) {
    switch (mode) {
    case GAME_MODES::FREE: return "free";
    case GAME_MODES::LEVEL: return "level " + std::to_string(level);
    case GAME_MODES::CAMPAIGN: return "campaign " + std::to_string(level);
    case GAME_MODES::CARTOON: return "race " + std::to_string(level);
    }
    // A mode value outside the named cases is filed as a plain level.
    return "level " + std::to_string(level);
}

int StuntRecords::best(const std::string& folder, const std::string& ride) {
    const nlohmann::json file = readSideFile(pathIn(folder));
    const auto records = file.find(kBestKey);
    if (records == file.end() || !records->is_object()) return 0;
    const auto it = records->find(ride);
    // A record that is not a whole number of points counts as none; the next ride writes it anew.
    return it != records->end() && it->is_number_integer() && it->get<long long>() > 0 && it->get<long long>() < (1LL << 31)
               ? it->get<int>()
               : 0;
}

bool StuntRecords::offer(const std::string& folder, const std::string& ride, int score) {
    // An equal score is no record, and since best() is at least 0, a score of 0 is not written.
    if (score <= best(folder, ride)) return false;
    nlohmann::json file = readSideFile(pathIn(folder));
    // A missing or malformed entry is replaced by an empty object; the file's other keys are
    // written back as they were read.
    if (!file[kBestKey].is_object()) file[kBestKey] = nlohmann::json::object();
    file[kBestKey][ride] = score;
    return SaveFile::write(pathIn(folder), file.dump(2) + "\n");
}

} // namespace vd
