/*
 * Turns a choice on the mode screen into the current game mode and the next screen, and prepares
 * the screen each time it is enabled. When an advertisement is due, a notice popup comes first and
 * ShowAd follows a second later, closing the notice itself. MConstants::CurrentGameMode carries
 * the choice on to the ride start in MainMenuManager.
 */
#include "menu/ModeSelectionMenu.h"

#include "ads/AnalyticsEvents.h"
#include "menu/AdsHooks.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuProfile.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdint>

namespace vd {

void ModeSelectionMenu::onEnable() {
    const PlayerDataSerializeable* p = menu::profile();
    // Level 5 of the level mode opens free ride for good.
    if (p && p->LastUnlockedLevel > 4) menu::setShown(lockOverlay, false);
    menu::requestBanner();
    if (menu::menuAdDue()) {
        if (MainMenuManager::Instance) MainMenuManager::Instance->showSubMenu(SubMenuNames::VIEW_AD);
        invoke([this] { ShowAd(); }, 1.0f);
    }
}

void ModeSelectionMenu::ShowAd() {
    menu::showMenuInterstitial();
    if (MainMenuManager::Instance) MainMenuManager::Instance->CloseSubMenu();
}

void ModeSelectionMenu::SelectMode(int id) {
    LoadLevel(id);
    OrvoAnalyticsScript::report(AnalyticsEvents::SelectMode, {{AnalyticsEvents::kGameMode, std::to_string(id)}});
}

void ModeSelectionMenu::LoadLevel(int id) {
    MainMenuManager* nav = MainMenuManager::Instance.get();
    const auto open = [nav](GAME_MODES mode, MenuNames screen) {
        // Set before the screen is shown, so code that runs on showing it sees the new mode.
        MConstants::CurrentGameMode = mode;
        if (nav) nav->showMenu(screen);
    };
    switch (id) {
    case 1: open(GAME_MODES::FREE, MenuNames::VEHICLE_MENU); break;
    case 2: open(GAME_MODES::LEVEL, MenuNames::ENVIORNMENT_SELECTION); break;
    case 3: open(GAME_MODES::CAMPAIGN, MenuNames::ENVIORNMENT_SELECTION); break;
    case 4: open(GAME_MODES::CARTOON, MenuNames::ENVIORNMENT_SELECTION); break;
    // An unknown id leaves both the mode and the screen unchanged.
    default: break;
    }
}

void ModeSelectionMenu::showEndlessLockInfo() { menu::setShown(endlessModeInfo, true); }
void ModeSelectionMenu::hideEndlessLockInfo() { menu::setShown(endlessModeInfo, false); }

void ModeSelectionMenu::OnTestBuildUnlockClick() {
    ++clickCount;
    Log::info(" Click ", clickCount);
    // Tap 50 still returns here and tap 51 goes on. The count is not reset, so later taps run the
    // unlock again.
    if (clickCount <= kTestUnlockTaps) return;
    PlayerDataSerializeable* p = menu::profile();
    if (!p) return;
    // Raises to the test figures, never lowers: a richer or further player keeps what they have.
    for (std::int32_t* frontier : {&p->LastUnlockedLevel, &p->LastUnlockedLevelCampaign, &p->LastUnlockedLevelCartoon})
        *frontier = std::max(*frontier, kTestUnlockLevels);
    // With 70000 gold and 200 cash, the gold stays and the cash becomes 50000.
    for (std::int32_t* balance : {&p->PlayerGold, &p->PlayerCash}) *balance = std::max(*balance, kTestUnlockBalance);
    menu::saveProfile();
    if (MainMenuManager::Instance) MainMenuManager::Instance->RefreshData();
    menu::setShown(lockOverlay, false);
}

} // namespace vd
