/*
 * Displays and pays the same Reward field, so the amount shown matches the amount added.
 */
#include "menu/CongratsPopup.h"

#include "menu/MenuProfile.h"

namespace vd {

void CongratsPopup::onEnable() {
    playerData = menu::profile();
    menu::setNumber(requiredCoins, Reward);
}

void CongratsPopup::giveReward() {
    // The profile is fetched in onEnable(), so a popup that was never enabled pays nothing.
    if (!playerData) return;
    playerData->PlayerGold += Reward;
    menu::saveProfile();
}

} // namespace vd
