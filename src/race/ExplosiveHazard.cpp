/*
 * Sets off the blast on the player's first entry; the damage is charged only while a game has
 * started and is not yet over.
 */
#include "race/ExplosiveHazard.h"

#include "profile/MConstants.h"
#include "race/HudMenuManager.h"
#include "race/RaceTags.h"

namespace vd {

void ExplosiveHazard::onTriggerEnter(Collider& other) {
    if (spent_ || !isPlayerColliderTag(other)) return;
    spent_ = true;
    if (blast) blast->Explode();
    if (HudMenuManager::instance && MConstants::isGameStarted && !MConstants::isGameOver) HudMenuManager::instance->doDamage();
}

} // namespace vd
