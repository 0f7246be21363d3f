/*
 * Shows the price for CurrentEnvironment, which the picker stores before it opens the unlock
 * popup.
 */
#include "menu/EnvironmentPopupManager.h"

#include "menu/MenuProfile.h"

namespace vd {

void EnvironmentPopupManager::onEnable() {
    playerData = menu::profile();
    if (!playerData) return;
    if (const PlayerEnvironment* env = menu::environment(*playerData, playerData->CurrentEnvironment))
        menu::setNumber(requiredCoins, env->UnlockPrice);
}

} // namespace vd
