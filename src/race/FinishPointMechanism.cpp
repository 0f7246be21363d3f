/*
 * Counts laps for the player and the AI kit cars, with the results kept in LevelsManager. The
 * checker volume sets a flag on FinishLineController and the line volume uses it up, so the player
 * must pass the checker again before another lap counts. AI cars are counted at the line without
 * that flag.
 */
#include "race/FinishPointMechanism.h"

#include "platform/core/Time.h"
#include "platform/services/AiCarKitCar.h"
#include "race/FinishLineController.h"
#include "race/HudMenuManager.h"
#include "race/LevelsManager.h"
#include "race/RaceTags.h"

namespace vd {

void FinishPointMechanism::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("AICarCollider") && !isfinishLineCorectChecker) kitCarCrossed(other);
    if (!isPlayerColliderTag(other)) return;
    FinishLineController* guard = FinishLineController::instance.get();
    if (isfinishLineCorectChecker) {
        if (guard) guard->isValidFinishLineCrossing = true;
        if (hurdle) hurdle->setActive(false);
        return;
    }
    if (!guard || !guard->isValidFinishLineCrossing) return; // no lap without the checker first
    // Cleared at once, so the bicycle's next collider to enter does not count a second lap.
    guard->isValidFinishLineCrossing = false;
    LevelsManager* director = LevelsManager::instance.get();
    if (!director) return;
    ++director->PlayerLaps;
    // With two laps set, the race ends when PlayerLaps becomes 3. If two cars finished earlier,
    // the player's position is 3.
    if (director->PlayerLaps > director->currentLevelsNumbersOfLaps) {
        director->PlayerPosition = director->totalVehicleReachedBeforePlayer + 1;
        director->SetEndTime();
        if (HudMenuManager::instance) HudMenuManager::instance->LapsComplete();
    }
}

void FinishPointMechanism::kitCarCrossed(Collider& other) {
    AiCarKitCar* car = other.gameObject().getComponentInParent<AiCarKitCar>();
    LevelsManager* director = LevelsManager::instance.get();
    if (!car || !director) return;
    if (++car->lap > director->currentLevelsNumbersOfLaps) {
        ++director->totalVehicleReachedBeforePlayer;
        car->inBrakeZone = true;
        car->endTime = static_cast<float>(Time::time());
    }
}

} // namespace vd
