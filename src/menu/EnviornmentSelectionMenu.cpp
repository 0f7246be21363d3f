/*
 * Handles picking an environment and buying a locked one. Picking stores the choice in the profile
 * first, then either opens a popup for a locked environment or loads its scene. Buying works on
 * that stored choice and finishes by picking it again, which now goes through to the load.
 */
#include "menu/EnviornmentSelectionMenu.h"

#include "ads/AnalyticsEvents.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuProfile.h"
#include "menu/OutOfCashMenu.h"
#include "platform/audio/SoundCues.h"
#include "platform/core/SceneManager.h"

namespace vd {

void EnviornmentSelectionMenu::SelectEnviornMent(int id) {
    PlayerDataSerializeable* p = menu::profile();
    if (!p) return;
    // Stored even when the environment is locked, because UnlockEnviornment reads it to know which
    // one to buy.
    p->CurrentEnvironment = id;
    if (const PlayerEnvironment* env = menu::environment(*p, id); env && env->ID == id && env->isLocked) {
        if (!menuManger) return;
        if (p->PlayerGold < env->UnlockPrice) {
            OutOfCashMenu::isCarBuy = false;
            OutOfCashMenu::isUpgradeShortfall = false;
            menuManger->showSubMenu(SubMenuNames::OUT_OF_CASH);
        } else {
            menuManger->showSubMenu(SubMenuNames::ENV_UNLOCK_POPUP);
        }
        return;
    }
    const std::string* scene = id == 1 ? &MConstants::Env_1 : id == 2 ? &MConstants::Env_2 : id == 3 ? &MConstants::Env_3 : nullptr;
    if (scene) SceneManager::get().loadScene(*scene);
    if (menuManger) menuManger->showSubMenu(SubMenuNames::LOADING);
    OrvoAnalyticsScript::report(AnalyticsEvents::SelectEnviroment, {{AnalyticsEvents::kEnviroment, std::to_string(id)}});
}

// Takes the price without comparing it to the balance; SelectEnviornMent opens the unlock popup
// only when the gold covers it.
void EnviornmentSelectionMenu::UnlockEnviornment() {
    PlayerDataSerializeable* p = menu::profile();
    if (!p) return;
    PlayerEnvironment* env = menu::environment(*p, p->CurrentEnvironment);
    if (!env) return;
    p->PlayerGold -= env->UnlockPrice;
    env->isLocked = false;
    menu::saveProfile();
    SoundCues::play(SoundCue::Purchase);
    if (menuManger) menuManger->RefreshData();
    // Must follow the unlocking, or the locked branch would open a popup again.
    SelectEnviornMent(p->CurrentEnvironment);
    OrvoAnalyticsScript::report(AnalyticsEvents::UnlockEnviroment, {{AnalyticsEvents::kEnviroment, std::to_string(p->CurrentEnvironment)}});
}

} // namespace vd
