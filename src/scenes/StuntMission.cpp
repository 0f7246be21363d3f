/*
 * Lays the stunt target over the race's win rule. While the race runs, each physics step tells the
 * level whether the mission is met; once it is over, the result is judged a single time. Score and
 * tricks come from the current StuntTracker, and without one the mission counts as not met.
 */
#include "scenes/StuntMission.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "profile/MConstants.h"
#include "race/Level.h"
#include "race/LevelsManager.h"
#include "scenes/LevelFile.h"
#include "stunts/StuntTracker.h"

namespace vd {

bool StuntMission::met() const {
    const StuntTracker* tracker = StuntTracker::current.get();
    return tracker && tracker->score().meets(target, tricks);
}

void StuntMission::start() {
    if (Level* l = level.get())
        l->starRating = [points = target] {
            // Looked up at each rating, not captured, so a missing tracker rates 0 points.
            const StuntTracker* tracker = StuntTracker::current.get();
            return StuntScore::stars(points, tracker ? tracker->score().bankable() : 0);
        };
}

void StuntMission::fixedUpdate() {
    Level* l = level.get();
    if (!l) return;
    if (!MConstants::isGameOver) {
        // Rearmed while the race runs, so a later end is judged again.
        judged_ = false;
        // The clock's own rule for the end of the countdown: a win when the mission is met.
        l->isSurvivalMission = met();
        return;
    }
    if (judged_) return;
    judged_ = true;
    // Settled before met() is asked, so the verdict rests on the settled score.
    if (StuntTracker* tracker = StuntTracker::current.get()) tracker->settle();
    // Can only take a win away, never grant one.
    if (MConstants::isPlayerWin && !met()) MConstants::isPlayerWin = false; // through the finish short of the target
}

void addStuntMission(Scene& scene, const LevelData* played) {
    const bool story = MConstants::CurrentGameMode == GAME_MODES::LEVEL || MConstants::CurrentGameMode == GAME_MODES::CAMPAIGN;
    // played is tested before its mission is read, and the manager before its level is asked for.
    if (!played || played->mission != MissionKind::Stunt || !story || !LevelsManager::instance) return;
    auto& mission = scene.createObject("StuntMission").addComponent<StuntMission>();
    mission.level = LevelsManager::instance->playedLevel();
    mission.target = played->stuntScore;
    mission.tricks = played->stuntTricks;
}

} // namespace vd
