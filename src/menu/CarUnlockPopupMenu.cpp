/*
 * Reads the price again whenever the popup is enabled, so it follows the current selection;
 * without a profile or vehicle the text stays as it was.
 */
#include "menu/CarUnlockPopupMenu.h"

#include "menu/MenuProfile.h"

namespace vd {

void CarUnlockPopupMenu::onEnable() {
    playerData = menu::profile();
    const PlayerCar* car = playerData ? menu::selectedVehicle(*playerData) : nullptr;
    if (car) menu::setNumber(requiredCoins, isUpgrade ? car->UpgradePrice : car->UnlockPrice);
}

} // namespace vd
