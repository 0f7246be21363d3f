#pragma once
// The coming or running ride's class-wide flags and the menu enumerations. They live for the
// process and are never saved: each screen or race sets the fields it needs.
#include <cstdint>
#include <string>

namespace vd {

enum class GAME_MODES : std::int32_t { FREE = 0, LEVEL = 1, CAMPAIGN = 2, CARTOON = 3 };

// Positions in the navigator's list of screens. ENVIORNMENT_SELECTION is the level screen; the
// worlds are chosen on ENVIRONMENT_PICKER, where a free ride goes from the garage.
enum class MenuNames : std::int32_t {
    MAIN_MENU = 0,
    MODE_SELCT_MENU = 1,
    ENVIORNMENT_SELECTION = 2,
    VEHICLE_MENU = 3,
    ENVIRONMENT_PICKER = 4,
};
inline constexpr int kMenuScreenCount = 5;
inline constexpr int kMenuPopupCount = 12;

// Positions in the navigator's list of popups.
enum class SubMenuNames : std::int32_t {
    SETTING_MENU = 0,
    CAR_UNLOCK_POPUP = 1,
    CAR_UPGRADE_POPUP = 2,
    OUT_OF_CASH = 3,
    ENV_UNLOCK_POPUP = 4,
    LOADING = 5,
    CONGRATS_POPUP = 6,
    FREE_GOLD_POPUP = 7,
    LEVEL_UP = 8,
    LEVEL_UNLOCK_POPUP = 9,
    NO_VIDEO_POPUP = 10,
    VIEW_AD = 11,
};

const char* toString(GAME_MODES mode);
const char* toString(MenuNames menu);
const char* toString(SubMenuNames popup);

struct MConstants {
    static inline std::int32_t CurrentLevelNumber = 24;
    static inline bool isPlayerWin = false;
    // Every environment plays in the one gameplay scene; CurrentEnvironment tells them apart.
    static inline std::string Env_1 = "Vardune2";
    static inline std::string Env_2 = "Vardune2";
    static inline std::string Env_3 = "Vardune2";
    static inline std::string Env_4 = "Vardune2";
    static std::string RATE_US; // the store page, from the build settings
    static inline bool isTimeOver = false;
    static inline bool isGameOver = false;
    static inline bool isGameStarted = false;
    static inline std::int32_t finnishcount = 0;
    static inline GAME_MODES CurrentGameMode = GAME_MODES::LEVEL;

    // Back to the values a new process starts with (a new game session, a test).
    static void resetToStartValues();
};

} // namespace vd
