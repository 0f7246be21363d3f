/*
 * Hides start props once the player's collider touches them, one of them also replaying the HUD
 * curtain.
 */
#include "race/StartHider.h"

#include "race/HudMenuManager.h"
#include "race/RaceTags.h"

namespace vd {

void StartHider::onTriggerEnter(Collider& other) {
    if (isPlayerColliderTag(other)) gameObject().setActive(false);
}

void VehicleSwitcher::onTriggerEnter(Collider& other) {
    // After the first collider has hidden this object, a further one stops here and cannot restart
    // the fade.
    if (!isPlayerColliderTag(other) || !gameObject().activeInHierarchy()) return;
    if (HudMenuManager::instance && HudMenuManager::instance->BlackCurtain) {
        GameObject& curtain = *HudMenuManager::instance->BlackCurtain;
        curtain.setActive(false);
        curtain.setActive(true); // the curtain's fade starts again
    }
    gameObject().setActive(false);
}

} // namespace vd
