#pragma once
// The best stunt score of each level (and of free riding), kept in a file of its own beside the
// profile ("StuntRecords.json"), since the profile's format has no place for it. A file that
// cannot be read is kept aside, as a damaged save file is, and the records start empty.
#include "profile/MConstants.h"

#include <string>

namespace vd {

class StuntRecords {
public:
    static constexpr const char* kFileName = "StuntRecords.json";

    // "level 5", "campaign 5", "free": the ride a record belongs to.
    static std::string rideKey(GAME_MODES mode, int level);
    // The best score kept for the ride, 0 when none.
    static int best(const std::string& folder, const std::string& ride);
    // Keeps `score` when it beats the ride's best; true when it did (and was written).
    static bool offer(const std::string& folder, const std::string& ride, int score);
};

} // namespace vd
