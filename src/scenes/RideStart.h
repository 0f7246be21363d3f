#pragma once
// Starting a ride straight from the command line: the mode and level set as the menus would set
// them (MConstants, the profile's vehicle, selected level and environment, saved), then the
// gameplay scene.
#include "profile/MConstants.h"

#include <optional>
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
void applyRideStart(const RideStart& start);

} // namespace vd
