/*
 * Takes a ride asked for by name and number into the game's state. parseGameMode reads the mode,
 * rideStartProblem compares the level with the files on disk, and applyRideStart writes the
 * globals and the saved profile. applyRideStart checks nothing itself, so the problem test belongs
 * before it.
 */
#include "scenes/RideStart.h"

#include "scenes/LevelRules.h"
#include "scenes/RampShot.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Random.h"
#include "profile/PlayerDataController.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace vd {

std::optional<GAME_MODES> parseGameMode(std::string_view name) {
    // Names match exactly, case included: "Level" gives nothing.
    constexpr std::array<std::pair<std::string_view, GAME_MODES>, 4> modes{
        {{"free", GAME_MODES::FREE}, {"level", GAME_MODES::LEVEL}, {"campaign", GAME_MODES::CAMPAIGN}, {"cartoon", GAME_MODES::CARTOON}}};
    for (const auto& [text, mode] : modes)
        if (text == name) return mode;
    return std::nullopt;
}

std::optional<std::string> rideStartProblem(const RideStart& start) {
    if (start.mode == GAME_MODES::FREE) return std::nullopt; // one endless track, whatever the number
    // Level and campaign share the story list; only cartoon counts the race files.
    const LevelList list = start.mode == GAME_MODES::CARTOON ? LevelList::Race : LevelList::Story;
    std::error_code unlisted;
    int count = 0;
    // Every file of the list counts, a refused one too: it keeps its number.
    for (const auto& file : levelFilesIn(BuildSettings::assetDir() + "/levels", unlisted))
        count += levelListOf(file.filename().string()) == list ? 1 : 0;
    // With 30 files, level 30 passes and 31 is refused; with none found, level 1 is refused too.
    // Only the upper end is tested, so the level must already be 1 or more.
    if (start.level <= count) return std::nullopt;
    std::string mode = toString(start.mode); // "CAMPAIGN", named as --mode takes it
    // The unsigned char matters: tolower is undefined for negative char values.
    std::transform(mode.begin(), mode.end(), mode.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "--level: the " + mode + " mode has " + std::to_string(count) + " levels, not " +
           std::to_string(start.level);
}

void applyRideStart(const RideStart& start) {
    // The globals are set even when there is no profile to write to.
    MConstants::CurrentGameMode = start.mode;
    MConstants::CurrentLevelNumber = start.level;
    setRampShot(start.rampShot);
    if (!PlayerDataController::Instance) return;
    PlayerDataSerializeable& profile = PlayerDataController::Instance->playerData;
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
    // The drawn index must stay below 3, the array's size. Free riding leaves the selected levels
    // alone.
    case GAME_MODES::FREE: profile.CurrentEnvironment = freeEnvironments[static_cast<std::size_t>(Random::range(0, 3))]; break;
    }
    // Comes after the switch so that an explicit environment replaces the mode's own, and before
    // Save so that it is stored.
    if (start.environment) profile.CurrentEnvironment = *start.environment;
    PlayerDataController::Instance->Save();
}

} // namespace vd
