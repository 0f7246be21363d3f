#include "race/FinishPointMechanism.h"

#include "ai/Kovo_AICarController.h"
#include "platform/core/Time.h"
#include "platform/services/AiCarKitCar.h"
#include "profile/MConstants.h"
#include "race/CheckPoint.h"
#include "race/FinishLineController.h"
#include "race/HudMenuManager.h"
#include "race/LevelsManager.h"
#include "race/RaceTags.h"

namespace vd {

void FinishPointMechanism::onTriggerEnter(Collider& other) {
    if (!isfinishLineCorectChecker) {
        if (other.gameObject().compareTag("AICarCollider")) kitCarCrossed(other);
        if (isAiRider(other)) aiRiderCrossed(other);
    }
    if (!isPlayerColliderTag(other)) return;
    FinishLineController* guard = FinishLineController::instance.get();
    if (isfinishLineCorectChecker) {
        if (guard) guard->isValidFinishLineCrossing = true;
        if (hurdle) hurdle->setActive(false);
        return;
    }
    if (!guard || !guard->isValidFinishLineCrossing) return; // no lap without the checker first
    guard->isValidFinishLineCrossing = false;
    playerCrossed();
}

// Lap `lap` (from 1) has been ridden when the gate that ends it is passed: a rider who comes
// round to the line by a short cut counts nothing. The start's crossing opens lap 1.
bool FinishPointMechanism::lapRidden(int lap) const {
    if (lap == 0 || lapEnds.empty()) return true;
    const auto i = static_cast<std::size_t>(lap - 1);
    return i < lapEnds.size() && lapEnds[i] && lapEnds[i]->passed();
}

void FinishPointMechanism::playerCrossed() {
    LevelsManager* director = LevelsManager::instance.get();
    if (!director || !lapRidden(director->PlayerLaps)) return;
    ++director->PlayerLaps;
    if (director->PlayerLaps <= director->currentLevelsNumbersOfLaps) return;
    director->PlayerPosition = director->totalVehicleReachedBeforePlayer + 1;
    ++MConstants::finnishcount; // the player home too: the results screen shows the place
    director->SetEndTime();
    if (HudMenuManager::instance) HudMenuManager::instance->LapsComplete();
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

// An AI rider counts its own laps round its route; at the line after the last one it is home,
// once, and out of the race (it lets go of its bicycle). Home before the player, it takes a place
// ahead of the player's.
void FinishPointMechanism::aiRiderCrossed(const Collider& other) {
    auto* rider = rootObjectOf(other).getComponent<Kovo_AICarController>();
    LevelsManager* director = LevelsManager::instance.get();
    if (!rider || !director || rider->finished || rider->lap < director->currentLevelsNumbersOfLaps) return;
    rider->noteFinish();
    rider->setEnabled(false);
    ++MConstants::finnishcount;
    if (director->PlayerPosition == 0) ++director->totalVehicleReachedBeforePlayer;
}

} // namespace vd
