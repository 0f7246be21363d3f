/*
 * Previews the next rank and its gold when enabled; the stored rank and gold change only in
 * giveReward, which then saves.
 */
#include "menu/LevelUpMenuManager.h"

#include "menu/MenuProfile.h"

namespace vd {

void LevelUpMenuManager::onEnable() {
    playerData = menu::profile();
    menu::setNumber(requiredCoins, Reward);
    if (playerData) menu::setNumber(rankText, playerData->Rank + 1);
}

void LevelUpMenuManager::giveReward() {
    if (!playerData) return;
    playerData->PlayerGold += Reward;
    playerData->Rank += 1;
    menu::saveProfile();
}

} // namespace vd
