/*
 * Ends the race as a loss when the player meets the line while isValidFinishLineCrossing is false.
 * FinishPointMechanism drives that flag: its checker sets it and its lap line clears it.
 */
#include "race/FinishLineController.h"

#include "platform/core/Time.h"
#include "profile/MConstants.h"
#include "race/ExplosionController.h"
#include "race/HudMenuManager.h"
#include "race/RaceTags.h"

namespace vd {

void FinishLineController::gameOver() {
    if (HudMenuManager::instance) HudMenuManager::instance->GameOver();
}

void FinishLineController::onTriggerEnter(Collider& other) {
    if (!isPlayerColliderTag(other) || isValidFinishLineCrossing || wrongWayCaught_) return;
    wrongWayCaught_ = true;
    // The wrong way round: a loss, after the blast when there is one.
    MConstants::isPlayerWin = false;
    // The loss follows 5 s after a blast, leaving time to see it, or 1 s after the crossing
    // without one.
    if (auto* explosion = blast ? blast.get() : GameObject::findObjectOfType<ExplosionController>()) {
        explosion->Explode();
        invoke([this] { gameOver(); }, 5.0f);
    } else {
        invoke([this] { gameOver(); }, 1.0f);
    }
}

void FinishLineController::onTriggerStay(Collider& other) {
    // With enterTime at 0 the cylinder can go only once Time::time() has passed 3 s.
    if (isPlayerColliderTag(other) && Time::time() > enterTime + 3.0f && isValidFinishLineCrossing && cylinder) cylinder->setActive(false);
}

} // namespace vd
