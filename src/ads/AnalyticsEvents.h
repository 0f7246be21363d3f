#pragma once
// The names and parameter keys of the analytics events, written as the analytics dashboards know
// them (the spellings "Enviroment" and "Positon" included). Events that carry a level number put
// it after the name without a separator and in "level_index".
#include "ads/OrvoAnalyticsScript.h"
#include "profile/MConstants.h"

#include <string>

namespace vd::AnalyticsEvents {

// Main menu.
inline constexpr const char* MainMenuPlay = "MainMenuPlay";
inline constexpr const char* RateUs = "Rate Us";
inline constexpr const char* MoreGames = "More Games";
inline constexpr const char* Facebook = "FB";
inline constexpr const char* Leaderboard = "Leaderboard";
inline constexpr const char* FreeGold = "FreeGold"; // "position" = the screen: "MainMenu", "Garage", ...
inline constexpr const char* PromoClicked = "PromoClicked";
// Mode, environment and level choice.
inline constexpr const char* SelectMode = "SelectMode";             // "GameMode" = mode button id
inline constexpr const char* SelectEnviroment = "SelectEnviroment"; // "Enviroment" = number
inline constexpr const char* UnlockEnviroment = "UnlockEnviroment"; // "Enviroment" = number
// Garage.
inline constexpr const char* Upgrade = "Upgrade"; // "CarId" = vehicle ID
inline constexpr const char* Unlock = "Unlock";   // "CarId" = vehicle ID
inline constexpr const char* ShowRewardedAdd = "ShowRewardedAdd"; // "Positon" = "Garage"
// Settings.
inline constexpr const char* ChangeController = "ChangeController"; // "ControllerType" = "Buttons", "Tilt", "Steering"
// Pause menu.
inline constexpr const char* PauseResume = "PauseResume";
inline constexpr const char* PauseRetry = "PauseRetry";
inline constexpr const char* PauseExit = "PauseExit";
// Results screen.
inline constexpr const char* LevelComplete = "level_complete"; // "level_index", "WinOrLoose" = "Won"
inline constexpr const char* LevelFail = "level_fail";         // "level_index", "WinOrLoose" = "Lost"
inline constexpr const char* GameOverExit = "GameOverExit";

// Parameter keys.
inline constexpr const char* kPosition = "position";
inline constexpr const char* kGameMode = "GameMode";
inline constexpr const char* kLevelIndex = "level_index";
inline constexpr const char* kEnviroment = "Enviroment";
inline constexpr const char* kCarId = "CarId";
inline constexpr const char* kPositon = "Positon";
inline constexpr const char* kControllerType = "ControllerType";
inline constexpr const char* kWinOrLoose = "WinOrLoose";

// A level chosen on the level screen: "level_start" + N in LEVEL, "level_start_c" + N otherwise.
std::string levelChosenName(GAME_MODES mode, int level);
// A level retried from the results screen: "level_start" + N in LEVEL and FREE, "level_start_c" + N
// in CAMPAIGN, "level_start_f" + N in CARTOON.
std::string levelRetriedName(GAME_MODES mode, int level);
// "level_index" = N.
OrvoAnalyticsScript::Parameters levelIndex(int level);
// The results screen's outcome event: "level_complete" after a win, "level_fail" after a loss in
// every mode but FREE (none then: the name is empty).
std::string levelResultName(GAME_MODES mode, bool won);
OrvoAnalyticsScript::Parameters levelResult(int level, bool won);

} // namespace vd::AnalyticsEvents
