/*
 * Moves the player between the menu's screens and popups and starts the ride. Screens and popups
 * are addressed by enum value, used as an index into the scene's lists, and menusStack records the
 * screens visited so that back can return to the one before. A popup lies over the current screen
 * without entering that stack, so closing it leaves the screen as it was. The static jump flags
 * are consumed in onEnable and so have to be set before the menu is enabled. Once
 * openGameModesMenu has begun a scene load, the handle it keeps blocks both the back key and a
 * second start.
 */
#include "menu/MainMenuManager.h"

#include "ads/AnalyticsEvents.h"
#include "menu/AdsHooks.h"
#include "menu/MenuKeys.h"
#include "menu/MenuProfile.h"
#include "menu/MenuSounds.h"
#include "menu/OutOfCashMenu.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/os/Application.h"
#include "platform/os/Notice.h"
#include "platform/os/Share.h"
#include "platform/render/QualitySettings.h"
#include "platform/services/CarKitSettings.h"
#include "profile/PlayerDataController.h"
#include "profile/PromoClickController.h"

namespace vd {

using menu::profile;

namespace {

const char* analyticsPosition(MenuNames screen) {
    switch (screen) {
    case MenuNames::MAIN_MENU: return "MainMenu";
    case MenuNames::MODE_SELCT_MENU: return "ModeMenu";
    case MenuNames::ENVIORNMENT_SELECTION: return "LevelMenu";
    case MenuNames::VEHICLE_MENU: return "Garage";
    case MenuNames::ENVIRONMENT_PICKER: return "EnvironmentMenu";
    }
    // Reached only by a value outside the listed screens, which is then reported as the main menu.
    return "MainMenu";
}

constexpr float kReplacedProfileNoticeSeconds = 10.0f;

} // namespace

void MainMenuManager::awake() { Instance = this; }

void MainMenuManager::start() {
    // Shown only while the ad scheduler runs in test mode.
    menu::setShown(testingadimage, menu::adsInTestMode());
    // The first menu after a damaged profile file was replaced says so, and where the old one is.
    if (PlayerDataController::Instance)
        if (const std::optional<std::string> notice = PlayerDataController::Instance->takeReplacedFileNotice())
            Notice::show(*notice, kReplacedProfileNoticeSeconds);
}

// The main menu goes on the emptied stack first, so a jump pushed after it still has a screen to
// go back to. With isGoToGrage and isModeScreen both set, the stack ends as main menu, level
// screen, mode screen, and the mode screen is the one shown.
void MainMenuManager::onEnable() {
    RefreshData();
    menusStack.clear();
    showMenu(MenuNames::MAIN_MENU);
    PlayerDataSerializeable* p = profile();
    if (p) {
        ToggleSound(p->isSoundOn);
        ChangeController(p->SelectedControl);
    }
    // The mode is stored before the level screen is shown, so code that runs on showing it already
    // sees the new mode. If several mode flags are set, LEVEL wins over CAMPAIGN and CAMPAIGN over
    // CARTOON; with none set the previous mode stays.
    if (isGoToGrage) {
        isGoToGrage = false;
        if (isGoToLevel)
            MConstants::CurrentGameMode = GAME_MODES::LEVEL;
        else if (isGoToCampaign)
            MConstants::CurrentGameMode = GAME_MODES::CAMPAIGN;
        else if (isGoToCartoon)
            MConstants::CurrentGameMode = GAME_MODES::CARTOON;
        // Cleared together, so a flag that lost the choice above cannot steer a later opening.
        isGoToLevel = isGoToCampaign = isGoToCartoon = false;
        showMenu(MenuNames::ENVIORNMENT_SELECTION);
    }
    if (isModeScreen) {
        isModeScreen = false;
        showMenu(MenuNames::MODE_SELCT_MENU);
    }
    // Handled after the screen jumps, so the popup lies over whichever screen they chose.
    if (isRankUp) {
        isRankUp = false;
        showSubMenu(SubMenuNames::LEVEL_UP);
    }
    // Makes sure cartoon level 1 is open. Only the record in memory changes; nothing is saved
    // here.
    if (p && p->LastUnlockedLevelCartoon <= 0) p->LastUnlockedLevelCartoon = 1;
}

void MainMenuManager::update() {
    // Escape (or the pad's B or Back) is the device's back key; once a ride is loading there is
    // nowhere to go back to.
    if (menu::backPressed() && !rideLoad_) handleBackMenu();
}

// A negative value becomes a huge index through the cast, so the one bound check covers both ends.
// An empty slot in the list counts as no screen.
bool MainMenuManager::hasScreen(MenuNames menu) const {
    const auto index = static_cast<std::size_t>(menu);
    return index < menusList.size() && menusList[index];
}

void MainMenuManager::setShown(MenuNames menu, bool shown) const {
    const auto index = static_cast<std::size_t>(menu);
    // The menu:: qualifier is needed: the member overloads of the same name hide the helper that
    // takes an object. An index past the end of the list does nothing.
    if (index < menusList.size()) menu::setShown(menusList[index], shown);
}

void MainMenuManager::setShown(SubMenuNames popup, bool shown) const {
    const auto index = static_cast<std::size_t>(popup);
    if (index < subMenusList.size()) menu::setShown(subMenusList[index], shown);
}

// Hiding comes before showing, so asking for the current screen again leaves it visible. Each call
// pushes, even for a screen already on the stack: main menu, mode screen, then BackToStartMenu
// makes three entries, and back from there leads to the mode screen.
void MainMenuManager::showMenu(MenuNames menu) {
    setShown(currentMenuName, false);
    setShown(menu, true);
    menusStack.push_back(menu);
    currentMenuName = menu;
}

// Hiding the whole list first is what keeps popups to one at a time. A popup replaced this way
// does not go through popupClosed, so only the opening cue is requested.
void MainMenuManager::showSubMenu(SubMenuNames popup) {
    for (const auto& object : subMenusList) menu::setShown(object, false);
    currentSubMenu = popup;
    isSubMenuVisible = true;
    setShown(popup, true);
    menu::popupShown(popup);
}

// currentSubMenu keeps its value after closing, so isSubMenuVisible alone tells whether a popup is
// open; testing it first keeps a call with nothing open silent.
void MainMenuManager::CloseSubMenu() {
    if (isSubMenuVisible) menu::popupClosed(currentSubMenu);
    isSubMenuVisible = false;
    setShown(currentSubMenu, false);
}

// Undoes one layer per press, topmost first: the popup, the first active panel, the current
// screen, and finally exitMenu. From main menu, mode screen, level screen, the first press returns
// to the mode screen, the second to the main menu, and the third shows exitMenu.
void MainMenuManager::handleBackMenu() {
    if (isSubMenuVisible) {
        CloseSubMenu();
        return;
    }
    for (const auto& panel : screenPanels)
        if (panel && panel->activeInHierarchy()) {
            panel->setActive(false); // one press, one step: the screen stays
            return;
        }
    if (menusStack.size() > 1) {
        const MenuNames top = menusStack.back();
        menusStack.pop_back();
        const MenuNames below = menusStack.back();
        setShown(top, false);
        // Shown directly and not through showMenu, which would push the screen again and keep the
        // stack from shrinking.
        setShown(below, true);
        currentMenuName = below;
        return;
    }
    menu::setShown(exitMenu, true);
}

// The labels do not follow the profile by themselves, so code that changes a balance has to call
// this afterwards. The promotion tile is only ever hidden here; refreshPromoData is what can show
// it.
void MainMenuManager::RefreshData() {
    PlayerDataSerializeable* p = profile();
    if (!p) return;
    menu::setNumber(PlayerGoldText, p->PlayerGold);
    menu::setNumber(PlayerCashText, p->PlayerCash);
    menu::setNumber(PlayerRankText, p->Rank);
    if (p->isPromoClicked) menu::setShown(promoIcon, false);
}

void MainMenuManager::ToggleSound(bool isOn) {
    AudioListener::setSoundOn(isOn);
    const PlayerDataSerializeable* p = profile();
    // The stored quality is applied along with the sound, which is how onEnable restores both:
    // level 5 for high quality, else 0, also when there is no profile. The isOn argument is not
    // written to the profile.
    QualitySettings::setQualityLevel(p && p->isHighQuality ? 5 : 0, true);
}

void MainMenuManager::ChangeController(int index) { CarKitSettings::get().applyControlScheme(index); }

void MainMenuManager::StartMenuDrive() {
    showMenu(MenuNames::MODE_SELCT_MENU);
    OrvoAnalyticsScript::report(AnalyticsEvents::MainMenuPlay);
}

int MainMenuManager::rideEnvironment(GAME_MODES mode) {
    switch (mode) {
    case GAME_MODES::LEVEL: return 1;
    case GAME_MODES::CAMPAIGN: return 3;
    case GAME_MODES::CARTOON: return 4;
    case GAME_MODES::FREE: break;
    }
    const int r = Random::range(0, 30);
    // A draw of 0 to 9 gives environment 1, 10 to 19 gives 4, and anything higher gives 3; a 12,
    // for example, gives 4.
    return r <= 9 ? 1 : r <= 19 ? 4 : 3;
}

void MainMenuManager::openGameModesMenu() {
    if (rideLoad_) return; // already on its way
    PlayerDataSerializeable* p = profile();
    if (!p) return;
    // A selected number that matches no vehicle yields null, which does not count as locked, so
    // the ride goes on.
    if (const PlayerCar* car = menu::selectedVehicle(*p); car && car->isLocked) {
        openCarUnlockPopup();
        return;
    }
    // A free ride's world is the player's to choose, on the environment screen, which loads the
    // ride; a menu without that screen draws one.
    if (MConstants::CurrentGameMode == GAME_MODES::FREE && hasScreen(MenuNames::ENVIRONMENT_PICKER)) {
        showMenu(MenuNames::ENVIRONMENT_PICKER);
        return;
    }
    const int environment = rideEnvironment(MConstants::CurrentGameMode);
    // Environment 3, the campaign's, matches neither test and so takes the last branch.
    const std::string& scene = environment == 1 ? MConstants::Env_1 : environment == 4 ? MConstants::Env_4 : MConstants::Env_3;
    p->CurrentEnvironment = environment;
    menu::saveProfile();
    if (Instance) Instance->showSubMenu(SubMenuNames::LOADING);
    rideLoad_ = SceneManager::get().loadSceneAsync(scene);
}

void MainMenuManager::openCarUnlockPopup() {
    PlayerDataSerializeable* p = profile();
    const PlayerCar* car = p ? menu::selectedVehicle(*p) : nullptr;
    if (!car) return;
    if (p->PlayerGold >= car->UnlockPrice) {
        showSubMenu(SubMenuNames::CAR_UNLOCK_POPUP);
    } else {
        // Both flags are set before the popup is shown, because OutOfCashMenu reads them as it is
        // enabled. The upgrade flag must be cleared, since it takes precedence there over
        // isCarBuy.
        OutOfCashMenu::isCarBuy = true;
        OutOfCashMenu::isUpgradeShortfall = false;
        showSubMenu(SubMenuNames::OUT_OF_CASH);
    }
}

void MainMenuManager::openCarUpGradePopup() {
    PlayerDataSerializeable* p = profile();
    const PlayerCar* car = p ? menu::selectedVehicle(*p) : nullptr;
    if (!car) return;
    // Owning exactly the price is enough: 500 cash against a price of 500 opens the upgrade popup,
    // 499 the out-of-cash one. isCarBuy can stay as it is, because the upgrade flag is tested
    // first.
    if (p->PlayerCash < car->UpgradePrice) {
        OutOfCashMenu::isUpgradeShortfall = true; // the popup shows the cash that is missing
        showSubMenu(SubMenuNames::OUT_OF_CASH);
    } else {
        showSubMenu(SubMenuNames::CAR_UPGRADE_POPUP);
    }
}

void MainMenuManager::BackToStartMenu() { showMenu(MenuNames::MAIN_MENU); }
void MainMenuManager::openSettings() { showSubMenu(SubMenuNames::SETTING_MENU); }
void MainMenuManager::QuitGame() { Application::quit(); }
void MainMenuManager::RateUs() {
    Application::openURL(MConstants::RATE_US);
    OrvoAnalyticsScript::report(AnalyticsEvents::RateUs);
}

void MainMenuManager::MoreGames() {
    Application::openURL(BuildSettings::get().developerPage);
    OrvoAnalyticsScript::report(AnalyticsEvents::MoreGames);
}

void MainMenuManager::FB() {
    Application::openURL(BuildSettings::get().socialPage);
    OrvoAnalyticsScript::report(AnalyticsEvents::Facebook);
}

void MainMenuManager::shareText() { Share::shareText(subject, body); }
void MainMenuManager::ShowLeaderBoard() { OrvoAnalyticsScript::report(AnalyticsEvents::Leaderboard); }

void MainMenuManager::AdGold() {
    showSubMenu(SubMenuNames::FREE_GOLD_POPUP);
    // The main menu's button and the out-of-cash popup's offer both land here: the position is
    // the screen the player was on.
    OrvoAnalyticsScript::report(AnalyticsEvents::FreeGold, {{AnalyticsEvents::kPosition, analyticsPosition(currentMenuName)}});
}

// Stores the result in promo, which PromoteGame needs: while it is empty, that method does
// nothing.
void MainMenuManager::refreshPromoData() {
    promo = showPromotion(promoImage.get(), promoSpriteList);
    // With nothing to offer the whole tile goes, frame and ribbon too, not only its picture.
    const PlayerDataSerializeable* p = profile();
    menu::setShown(promoIcon, promo && !(p && p->isPromoClicked));
}

void MainMenuManager::PromoteGame() {
    if (!promo) return;
    followPromotion(*promo);
    // Run after following, so the tile is decided afresh from a new showPromotion result and the
    // profile's clicked mark.
    refreshPromoData();
}

} // namespace vd
