/*
 * Builds event names and parameters from the mode, the level and the outcome, keeping no state.
 */
#include "ads/AnalyticsEvents.h"

namespace vd::AnalyticsEvents {

std::string levelChosenName(GAME_MODES mode, int level) {
    return (mode == GAME_MODES::LEVEL ? "level_start" : "level_start_c") + std::to_string(level);
}

// Differs from levelChosenName for CARTOON: level 7 gives "level_start_f7" here but
// "level_start_c7" there.
std::string levelRetriedName(GAME_MODES mode, int level) {
    const char* name = "level_start";
    if (mode == GAME_MODES::CAMPAIGN) name = "level_start_c";
    if (mode == GAME_MODES::CARTOON) name = "level_start_f";
    return name + std::to_string(level);
}

OrvoAnalyticsScript::Parameters levelIndex(int level) { return {{kLevelIndex, std::to_string(level)}}; }

std::string levelResultName(GAME_MODES mode, bool won) {
    if (won) return LevelComplete;
    // The empty name means there is no event to send, so callers must test for it.
    return mode == GAME_MODES::FREE ? std::string() : std::string(LevelFail);
}

OrvoAnalyticsScript::Parameters levelResult(int level, bool won) {
    return {{kLevelIndex, std::to_string(level)}, {kWinOrLoose, won ? "Won" : "Lost"}};
}

} // namespace vd::AnalyticsEvents
