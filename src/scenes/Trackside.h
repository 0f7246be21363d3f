#pragma once
// The life along a course: fence lengths beside its paths, feather flags and cheering spectators
// at the start and the finish, and a barrier on the outside of each sharp bend of the AI riders'
// route. Like the scenery it is only seen, never ridden: it stands clear of every riding piece
// (fences and barriers as far as the small scenery, flags and spectators a little nearer, beside
// the gates) and off the markers.
#include "scenes/EnvironmentDressing.h"

#include <functional>

namespace vd {

inline constexpr float kFenceClearance = kSmallClearance; // m from the nearest riding piece
inline constexpr float kCrowdClearance = 2.5f;            // m: flags and spectators by the gates

struct TracksideSite {
    const LevelData& level;
    float land;                                // the open land's height (m)
    std::function<float(glm::vec3)> clearance; // m from the nearest riding piece or river
    std::function<bool(glm::vec3)> crowded;    // too near a marker or prop for scenery
};

std::vector<DressingItem> planTrackside(const TracksideSite& site);

// Spectators under `parent`, each swaying as it cheers; the rest is drawn with the scenery.
void placeSpectators(const std::vector<DressingItem>& trackside, Transform& parent);

} // namespace vd
