#pragma once
// Starting a ride straight from the command line: the mode and level set as the menus would set
// them (MConstants, the profile's vehicle, selected level and environment, saved), then the
// gameplay scene.
#include "profile/MConstants.h"

#include <optional>
#include <string>
#include <string_view>

namespace vd {

struct RideStart {
    GAME_MODES mode = GAME_MODES::LEVEL;
    int level = 1;               // from 1
    std::optional<int> vehicle;  // from 1; none keeps the profile's
    std::optional<int> environment; // 1 to 4; none rides the mode's own
    bool rampShot = false;       // the level gallery's view from behind the highest ramp
};

// "free", "level", "campaign", "cartoon".
std::optional<GAME_MODES> parseGameMode(std::string_view name);
// Why the game cannot start this ride ("--level: the level mode has 30 levels, not 31"), or
// nothing: a level past its mode's list would play the last one and pay for one that is not.
std::optional<std::string> rideStartProblem(const RideStart& start);
void applyRideStart(const RideStart& start);

} // namespace vd
