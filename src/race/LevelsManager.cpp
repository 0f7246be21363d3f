/*
 * Sets the gameplay scene up from the mode and level number held in MConstants. Outside free
 * riding, awake activates the played level's group and picks a sky; free riding activates the
 * endless track and leaves the sky to EndlessSkybox, which the block triggers call. Level lookups
 * go through levelOf, which tolerates numbers outside the list.
 */
#include "race/LevelsManager.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSettings.h"
#include "profile/MConstants.h"

#include <algorithm>

namespace vd {

void LevelsManager::awake() {
    instance = this;
    if (MConstants::CurrentGameMode == GAME_MODES::FREE) {
        if (freeModeLevel) freeModeLevel->setActive(true);
        return;
    }
    if (Level* level = playedLevel()) level->gameObject().setActive(true);
    Skyboxes();
}

Level* LevelsManager::levelOf(const std::vector<ObjectRef<Level>>& list, const char* listName) const {
    if (list.empty()) return nullptr;
    const int number = MConstants::CurrentLevelNumber;
    const int count = static_cast<int>(list.size());
    // With 10 levels, number 12 plays level 10 and number 0 plays level 1.
    const int used = std::clamp(number, 1, count);
    if (used != number && warnedNumber_ != number) {
        warnedNumber_ = number; // once per scene, not once per clock step
        Log::warning("level ", number, " is not in ", listName, " (1 to ", count, "): playing level ", used);
    }
    return list[static_cast<std::size_t>(used - 1)].get();
}

Level* LevelsManager::storyLevel() const { return levelOf(Levels, "Levels"); }

Level* LevelsManager::playedLevel() const {
    // Only CARTOON plays from the racing list; other modes that reach here use the story levels.
    return MConstants::CurrentGameMode == GAME_MODES::CARTOON ? levelOf(RacingLevels, "RacingLevels") : storyLevel();
}

void LevelsManager::setSky(std::size_t index) {
    // An index past the list leaves the current sky in place.
    if (index < skyMats.size()) RenderSettings::skybox = skyMats[index];
}

void LevelsManager::Skyboxes() {
    const int number = MConstants::CurrentLevelNumber;
    if (number == 1) return setSky(0);
    if (number == 2) return setSky(1);
    // An empty list must leave here: the clamp below needs an upper bound of at least 1.
    if (skyMats.empty()) return;
    // With Skyboxlength 3 and five skies, draws of 3 or 4 are repeated until 0, 1 or 2 comes up.
    // At least one index is admissible, so the loop can end.
    const int admissible = std::clamp(Skyboxlength, 1, static_cast<int>(skyMats.size()));
    int index = Random::range(0, static_cast<int>(skyMats.size()));
    while (index >= admissible) index = Random::range(0, static_cast<int>(skyMats.size()));
    setSky(static_cast<std::size_t>(index));
    Log::info("sky: ", skyMats[static_cast<std::size_t>(index)] ? skyMats[static_cast<std::size_t>(index)]->name : "none");
}

void LevelsManager::EndlessSkybox() {
    ++Levelskybox;
    // With three skies, successive blocks show 1, 2, 0, 1.
    if (Levelskybox >= static_cast<int>(skyMats.size())) Levelskybox = 0;
    setSky(static_cast<std::size_t>(Levelskybox));
}

bool LevelsManager::ShowStoryCamera() {
    Level* level = storyLevel();
    if (!level || !level->storyCamera) return false;
    level->storyCamera->setActive(true);
    return true;
}

void LevelsManager::HideStoryCamera() {
    if (Level* level = storyLevel(); level && level->storyCamera) level->storyCamera->setActive(false);
}

void LevelsManager::SetStartTime() { startTime = static_cast<float>(Time::time()); }
void LevelsManager::SetEndTime() { endTime = static_cast<float>(Time::time()); }

} // namespace vd
