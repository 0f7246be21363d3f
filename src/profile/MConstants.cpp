/*
 * Sets the shared ride state back to its starting values and turns the mode and menu enumerations
 * into their names.
 */
#include "profile/MConstants.h"

#include "platform/core/BuildSettings.h"

namespace vd {

// Runs during static initialisation, so the build settings must be obtainable before main starts.
std::string MConstants::RATE_US = BuildSettings::get().storePage;

// Repeats the initial values from the class definition; a default changed there must be changed
// here too.
void MConstants::resetToStartValues() {
    CurrentLevelNumber = 24;
    isPlayerWin = false;
    Env_1 = Env_2 = Env_3 = Env_4 = "Vardune2";
    RATE_US = BuildSettings::get().storePage;
    isTimeOver = false;
    isGameOver = false;
    isGameStarted = false;
    finnishcount = 0;
    CurrentGameMode = GAME_MODES::LEVEL;
}

const char* toString(GAME_MODES mode) {
    switch (mode) {
    case GAME_MODES::FREE: return "FREE";
    case GAME_MODES::LEVEL: return "LEVEL";
    case GAME_MODES::CAMPAIGN: return "CAMPAIGN";
    case GAME_MODES::CARTOON: return "CARTOON";
    }
    // Reached only by a number cast to the enumeration that matches no enumerator.
    return "?";
}

const char* toString(MenuNames menu) {
    switch (menu) {
    case MenuNames::MAIN_MENU: return "MAIN_MENU";
    case MenuNames::MODE_SELCT_MENU: return "MODE_SELCT_MENU";
    case MenuNames::ENVIORNMENT_SELECTION: return "ENVIORNMENT_SELECTION";
    case MenuNames::VEHICLE_MENU: return "VEHICLE_MENU";
    case MenuNames::ENVIRONMENT_PICKER: return "ENVIRONMENT_PICKER";
    }
    return "?";
}

// Names are found by position, so their order must follow the enumeration: LOADING is 5 and is the
// sixth entry.
const char* toString(SubMenuNames popup) {
    static const char* const names[] = {"SETTING_MENU",   "CAR_UNLOCK_POPUP", "CAR_UPGRADE_POPUP", "OUT_OF_CASH",
                                        "ENV_UNLOCK_POPUP", "LOADING",        "CONGRATS_POPUP",    "FREE_GOLD_POPUP",
                                        "LEVEL_UP",       "LEVEL_UNLOCK_POPUP", "NO_VIDEO_POPUP",  "VIEW_AD"};
    // A negative value turns into a huge unsigned one, so the single upper bound check catches it
    // too.
    const auto index = static_cast<std::size_t>(popup);
    return index < std::size(names) ? names[index] : "?";
}

} // namespace vd
