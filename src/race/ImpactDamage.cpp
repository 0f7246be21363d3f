/*
 * Checks the crash sensor each physics step while the race runs and passes hard knocks to the HUD
 * as damage.
 */
#include "race/ImpactDamage.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "profile/MConstants.h"
#include "race/HudMenuManager.h"

namespace vd {

void ImpactDamage::start() {
    if (!sensor) sensor = gameObject().getComponent<CrashSensor>();
}

void ImpactDamage::fixedUpdate() {
    if (!sensor || !HudMenuManager::instance || MConstants::isGameOver || !MConstants::isGameStarted) return;
    // After a hit at 10.0 s, further impacts are ignored until 11.0 s; the hugely negative initial
    // time lets the first one through.
    if (sensor->impact < damageImpact || Time::time() < lastHit_ + quietSeconds) return;
    lastHit_ = Time::time();
    HudMenuManager::instance->doDamage();
}

} // namespace vd
