#pragma once
// The best run of each level, kept as "replays/<level key>.best" in the data folder (the key as
// the best times name the level: "story-01", "race-07"). A file that cannot be read is kept aside
// under a name of its own with one log line naming it and why, and the level plays on as if it
// had no best run.
#include "replay/ReplayData.h"

#include <optional>
#include <string>

namespace vd {

class ReplayStore {
public:
    static std::string path(const std::string& dataFolder, const std::string& levelKey);
    // The level's best run, if a readable one is kept.
    static std::optional<Replay> best(const std::string& dataFolder, const std::string& levelKey);
    // Keeps `run` when it was won and beats the kept best (or there is none); true when kept.
    static bool offer(const std::string& dataFolder, const std::string& levelKey, const Replay& run);
    // The replay can be raced and played as proof by this build: same version and physics.
    static bool current(const ReplayHeader& header);
};

} // namespace vd
