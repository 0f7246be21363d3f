/*
 * Fills in the shortage popup each time it is enabled, from the profile and two static flags that
 * the caller sets before showing it.
 */
#include "menu/OutOfCashMenu.h"

#include "menu/MenuProfile.h"
#include "platform/ui/Text.h"

namespace vd {

void OutOfCashMenu::onEnable() {
    playerData = menu::profile();
    if (!playerData) return;
    const PlayerCar* car = menu::selectedVehicle(*playerData);
    std::int64_t owned = playerData->PlayerGold;
    std::int64_t price = 0;
    // Tested first, so it wins when both flags are set; with neither, the price is the current
    // environment's.
    if (isUpgradeShortfall) {
        owned = playerData->PlayerCash;
        price = car ? car->UpgradePrice : 0;
    } else if (isCarBuy) {
        price = car ? car->UnlockPrice : 0;
    } else if (const PlayerEnvironment* env = menu::environment(*playerData, playerData->CurrentEnvironment)) {
        price = env->UnlockPrice;
    }
    // Owning 300 against a price of 1000 shows 700 as missing.
    menu::setNumber(requiredCoins, price - owned);
    menu::setNumber(totalCoins, owned);
    if (currencyText) currencyText->text = isUpgradeShortfall ? "CASH" : "GOLD";
    menu::setShown(goldOffer, !isUpgradeShortfall);
}

} // namespace vd
