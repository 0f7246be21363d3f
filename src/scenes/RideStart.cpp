/*
 * Turns a mode's name into its value, and carries a chosen start into the constants, the ramp
 * picture flag and the player's profile. The profile is changed in memory first and saved once at
 * the end, so a choice made here outlasts the run.
 */
#include "scenes/RideStart.h"

#include "scenes/RampShot.h"
#include "platform/core/Random.h"
#include "profile/PlayerDataController.h"

#include <array>

namespace vd {

std::optional<GAME_MODES> parseGameMode(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, GAME_MODES>, 4> modes{
        {{"free", GAME_MODES::FREE}, {"level", GAME_MODES::LEVEL}, {"campaign", GAME_MODES::CAMPAIGN}, {"cartoon", GAME_MODES::CARTOON}}};
    for (const auto& [text, mode] : modes)
        if (text == name) return mode;
    return std::nullopt;
}

void applyRideStart(const RideStart& start) {
    MConstants::CurrentGameMode = start.mode;
    MConstants::CurrentLevelNumber = start.level;
    setRampShot(start.rampShot);
    // Without a profile controller the mode, level and picture flag above still hold; only the
    // profile's part is skipped.
    if (!PlayerDataController::Instance) return;
    PlayerDataSerializeable& profile = PlayerDataController::Instance->playerData;
    // With no vehicle given, the profile's own choice stays.
    if (start.vehicle) profile.CurrentSelectedVehicle = *start.vehicle;
    // The environment each mode rides in; free riding picks one of three.
    constexpr std::array<int, 3> freeEnvironments{1, 4, 3};
    switch (start.mode) {
    case GAME_MODES::LEVEL:
        profile.currentSelectLevel = start.level;
        profile.CurrentEnvironment = 1;
        break;
    case GAME_MODES::CAMPAIGN:
        profile.currentSelectLevelCampaign = start.level;
        profile.CurrentEnvironment = 3;
        break;
    case GAME_MODES::CARTOON:
        profile.currentSelectLevelCartoon = start.level;
        profile.CurrentEnvironment = 4;
        break;
    case GAME_MODES::FREE: profile.CurrentEnvironment = freeEnvironments[static_cast<std::size_t>(Random::range(0, 3))]; break;
    }
    // Comes after the switch so that an environment asked for outright wins over the mode's own: a
    // campaign start with 1 given ends with 1, not 3.
    if (start.environment) profile.CurrentEnvironment = *start.environment;
    PlayerDataController::Instance->Save();
}

} // namespace vd
