/*
 * Fills one environment button from the profile each time it is enabled.
 */
#include "menu/EnvironmentLockController.h"

#include "menu/MenuProfile.h"

namespace vd {

void EnvironmentLockController::onEnable() {
    PlayerDataSerializeable* p = menu::profile();
    if (!p) return;
    if (const PlayerEnvironment* env = menu::environment(*p, EnvironmentId)) menu::setNumber(priceText, env->UnlockPrice);
    if (!p->envioronmentList) return;
    // The overlay is only hidden here, never shown, so a locked or unlisted environment keeps the
    // overlay state it already had.
    for (const PlayerEnvironment& env : *p->envioronmentList)
        if (env.ID == EnvironmentId && !env.isLocked) menu::setShown(lockOverLay, false);
}

} // namespace vd
