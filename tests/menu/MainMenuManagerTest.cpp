// The navigator in the real "UIScene": the way back, the jump flags a ride leaves, what opening
// the menu applies, the purchase popups' thresholds and the ride start.
#include "MenuSceneFixture.h"

#include "ads/AdmobAds.h"
#include "ads/AdsManager.h"
#include "ads/OrvoAnalyticsScript.h"
#include "menu/Loading.h"
#include "menu/OutOfCashMenu.h"
#include "platform/ui/Image.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/QualitySettings.h"
#include "platform/services/CarKitSettings.h"
#include "platform/ui/Text.h"
#include "profile/ProfileCodec.h"
#include "profile/PromoDataController.h"

#include <array>
#include <functional>
#include <vector>

namespace vd::test {
namespace {

using M = MenuNames;

// Runs the navigator inside the real menu scene and checks what a player would see: the stack of
// screens, the open popup, the texts and the scene that is active. A test calls openMenu before it
// uses nav(), then acts through direct calls, through press for a control's bound operation, or
// through tapKey for the back key. The static jump flags, the game mode and the profile carry over
// a reopenMenu, which is how a ride's wishes and the stored settings reach the next menu.
std::vector<M> stackOf(const MainMenuManager& nav) { return nav.menusStack; }

bool exitShown(const MainMenuManager& nav) { return nav.exitMenu->activeSelf(); }

// Only the current screen's object is shown.
void expectOnlyShown(const MainMenuManager& nav, M screen) {
    // The lists are indexed by the enum's value, so each slot is compared with the one expected
    // screen; a second screen left showing fails as surely as a missing one.
    for (std::size_t i = 0; i < nav.menusList.size(); ++i)
        EXPECT_EQ(nav.menusList[i]->activeSelf(), i == static_cast<std::size_t>(screen)) << "screen " << i;
}

TEST_F(MenuSceneTest, TheStartUpObjectsOutliveEveryLoad) {
    openMenu();
    // Reads the static pointers anew at each call, so the same check serves before and after the
    // scene changes.
    const auto alive = [] {
        return PlayerDataController::Instance && PromoDataController::Instance && AdsManager::instance && AdmobAds::instance &&
               OrvoAnalyticsScript::instance;
    };
    EXPECT_TRUE(alive()) << "the switch from the start-up scene to the menu keeps them";
    EXPECT_EQ(SceneManager::get().activeScene()->name(), kMenuSceneName);
    nav().openGameModesMenu();
    // The ride loads in the background over kBackgroundLoadFrames frames; the extra one leaves
    // room for the switch to the new scene.
    frames(SceneManager::kBackgroundLoadFrames + 1);
    ASSERT_EQ(SceneManager::get().activeScene()->name(), kGameplaySceneName);
    reopenMenu();
    EXPECT_TRUE(alive());
}

TEST_F(MenuSceneTest, BackWalksTheStackDownToTheExitPopup) {
    openMenu();
    MainMenuManager& n = nav();
    expectOnlyShown(n, M::MAIN_MENU);

    // Main, mode, level, garage; then back four times.
    n.StartMenuDrive();
    n.showMenu(M::ENVIORNMENT_SELECTION);
    n.showMenu(M::VEHICLE_MENU);
    // The stack holds main, mode, level and garage, and each press takes off the top: level, then
    // mode, then main. The fourth back is the key press below, with just the main menu left.
    for (M expected : {M::ENVIORNMENT_SELECTION, M::MODE_SELCT_MENU, M::MAIN_MENU}) {
        press("MainMenuManager.handleBackMenu");
        EXPECT_EQ(n.currentMenuName, expected);
        expectOnlyShown(n, expected);
    }
    EXPECT_FALSE(exitShown(n));
    tapKey("escape"); // the device's back key
    EXPECT_TRUE(exitShown(n));
    tapKey("escape");
    EXPECT_TRUE(exitShown(n)) << "a second back leaves the exit popup shown";
    // Neither key press took the last entry off, so the navigator still has a screen to show under
    // the popup.
    EXPECT_EQ(stackOf(n), std::vector<M>{M::MAIN_MENU});
}

TEST_F(MenuSceneTest, TheMainMenuCanStandTwiceOnTheStack) {
    openMenu();
    MainMenuManager& n = nav();
    n.StartMenuDrive();
    n.BackToStartMenu();
    // BackToStartMenu pushes the main menu instead of unwinding to the one at the bottom.
    EXPECT_EQ(stackOf(n), (std::vector<M>{M::MAIN_MENU, M::MODE_SELCT_MENU, M::MAIN_MENU}));
    // The current screen is the main menu, yet back leads to the mode screen: what decides on the
    // exit popup is the depth of the stack, not the name of the screen. The popup comes at the
    // third back, when one entry is left.
    n.handleBackMenu();
    EXPECT_EQ(n.currentMenuName, M::MODE_SELCT_MENU);
    n.handleBackMenu();
    EXPECT_EQ(n.currentMenuName, M::MAIN_MENU);
    EXPECT_FALSE(exitShown(n));
    n.handleBackMenu();
    EXPECT_TRUE(exitShown(n));
}

// One back key on a popup closes it and nothing more: the screen under it stays, and only the
// next press goes back a screen. Popups of the navigator and a screen's own panel alike.
TEST_F(MenuSceneTest, BackClosesAnOpenPopupOnly) {
    const auto popup = [](MainMenuManager& n, SubMenuNames p) { return n.subMenusList[static_cast<std::size_t>(p)]; };
    // Each opener takes the navigator as an argument and returns what it opened, because the scene
    // is reopened for each case and objects have to be looked up in the new one.
    const struct {
        const char* name;
        M screen;
        std::function<ObjectRef<GameObject>(MainMenuManager&)> open; // over the screen; gives what it opened
    } cases[] = {
        {"an unlock offer over the level screen", M::ENVIORNMENT_SELECTION,
         [&](MainMenuManager& n) {
             n.showSubMenu(SubMenuNames::NO_VIDEO_POPUP);
             n.showSubMenu(SubMenuNames::LEVEL_UNLOCK_POPUP); // replaces the first: one popup at a time
             EXPECT_FALSE(popup(n, SubMenuNames::NO_VIDEO_POPUP)->activeSelf());
             return popup(n, SubMenuNames::LEVEL_UNLOCK_POPUP);
         }},
        {"the settings over the main menu", M::MAIN_MENU,
         [&](MainMenuManager& n) {
             n.openSettings();
             return popup(n, SubMenuNames::SETTING_MENU);
         }},
        {"the free-ride lock's note on the mode screen", M::MODE_SELCT_MENU,
         [&](MainMenuManager&) {
             press("ModeSelectionMenu.showEndlessLockInfo");
             // This note belongs to the mode screen and is not looked up in subMenusList, so it is
             // found by its path in the scene.
             return ObjectRef<GameObject>(GameObject::find("MenuCanvas/Screens/ModeMenu/EndlessModeInfo"));
         }},
    };
    openMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reopenMenu();
        MainMenuManager& n = nav();
        // The level screen is reached through the mode screen, which gives stacks of one, two or
        // three entries for the three kinds of case.
        if (c.screen != M::MAIN_MENU) n.StartMenuDrive();
        if (c.screen == M::ENVIORNMENT_SELECTION) n.showMenu(c.screen);
        // Taken before the popup opens, so the later comparison also shows that opening it pushed
        // nothing.
        const std::vector<M> stack = stackOf(n);
        const ObjectRef<GameObject> opened = c.open(n);
        ASSERT_TRUE(opened && opened->activeInHierarchy());
        tapKey("escape");
        EXPECT_FALSE(opened->activeSelf());
        EXPECT_FALSE(n.isSubMenuVisible);
        EXPECT_EQ(stackOf(n), stack) << "the screen stays";
        expectOnlyShown(n, c.screen);
        EXPECT_FALSE(exitShown(n));
        tapKey("escape");
        // With main, mode and level on the stack, the entry at size - 2 is the mode screen. With
        // the main menu alone there is no such entry, and the exit popup is expected instead.
        if (stack.size() > 1) EXPECT_EQ(n.currentMenuName, stack[stack.size() - 2]) << "the next press steps back";
        else EXPECT_TRUE(exitShown(n)) << "the next press asks whether to quit";
    }
}

// A full-screen advertisement keeps the back key to itself: the screen behind it, or the paused
// ride, stays as it is until the advertisement has gone.
TEST_F(MenuSceneTest, TheBackKeyWaitsOutAFullScreenAdvertisement) {
    openMenu();
    fillAds();
    nav().StartMenuDrive();
    nav().handleBackMenu();
    nav().StartMenuDrive(); // the second opening shows the menu advertisement
    seconds(1.1);
    ASSERT_TRUE(ads->onScreen());
    tapKey("escape");
    // Had the key reached the navigator, the mode screen would have been left for the main menu,
    // as happens below once the advertisement is over.
    EXPECT_EQ(nav().currentMenuName, M::MODE_SELCT_MENU);
    watchToTheEnd();
    tapKey("escape");
    EXPECT_EQ(nav().currentMenuName, M::MAIN_MENU);

    nav().openGameModesMenu();
    // Stops at the frame in which the ride's scene becomes active, and gives up after 30 so that a
    // load that never ends fails the test instead of hanging it.
    for (int i = 0; i < 30 && SceneManager::get().activeScene()->name() != kGameplaySceneName; ++i) frames(1);
    frames(2);
    press("ReadyToGO.StartGame");
    seconds(4.0); // the countdown
    tapKey("escape");
    GameObject& pause = *GameObject::find("RaceCanvas/PauseMenu");
    ASSERT_TRUE(ads->onScreen()) << "pausing shows a video";
    // In the paused ride this key resumes, as the last press shows, so a key that leaked past the
    // video would close the pause menu.
    tapKey("escape");
    EXPECT_TRUE(pause.activeSelf()) << "the ride stays paused under the video";
    watchToTheEnd();
    tapKey("escape");
    EXPECT_FALSE(pause.activeSelf());
}

TEST_F(MenuSceneTest, TheMenuOpensWhereTheLastRideAskedAndClearsTheFlags) {
    // set raises the flags a ride would leave; stack, mode and rankUpPopup are what the reopened
    // menu must then show.
    struct Case {
        const char* name;
        std::function<void()> set;
        std::vector<M> stack;
        GAME_MODES mode;
        bool rankUpPopup;
    };
    const Case cases[] = {
        {"nothing asked", [] {}, {M::MAIN_MENU}, GAME_MODES::LEVEL, false},
        {"next campaign level", [] { MainMenuManager::isGoToGrage = MainMenuManager::isGoToCampaign = true; },
         {M::MAIN_MENU, M::ENVIORNMENT_SELECTION}, GAME_MODES::CAMPAIGN, false},
        {"next cartoon level", [] { MainMenuManager::isGoToGrage = MainMenuManager::isGoToCartoon = true; },
         {M::MAIN_MENU, M::ENVIORNMENT_SELECTION}, GAME_MODES::CARTOON, false},
        {"level screen, no mode named", [] { MainMenuManager::isGoToGrage = true; }, {M::MAIN_MENU, M::ENVIORNMENT_SELECTION},
         GAME_MODES::FREE, false},
        {"mode flag without the level jump", [] { MainMenuManager::isGoToLevel = true; }, {M::MAIN_MENU}, GAME_MODES::FREE, false},
        {"after level 30", [] { MainMenuManager::isModeScreen = true; }, {M::MAIN_MENU, M::MODE_SELCT_MENU}, GAME_MODES::FREE, false},
        {"rank up", [] { MainMenuManager::isRankUp = true; }, {M::MAIN_MENU}, GAME_MODES::FREE, true},
    };
    openMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a mode that differs from CAMPAIGN and CARTOON, so those two can come only
        // from their flags. The first case starts and ends on LEVEL, which shows that opening the
        // menu without a request keeps the mode.
        MConstants::CurrentGameMode = c.mode == GAME_MODES::LEVEL ? GAME_MODES::LEVEL : GAME_MODES::FREE;
        c.set();
        reopenMenu();
        EXPECT_EQ(stackOf(nav()), c.stack);
        expectOnlyShown(nav(), c.stack.back());
        EXPECT_EQ(MConstants::CurrentGameMode, c.mode);
        // One comparison covers both directions: the rank-up popup missing when asked for, and
        // showing when it was not.
        EXPECT_EQ(nav().isSubMenuVisible && nav().currentSubMenu == SubMenuNames::LEVEL_UP, c.rankUpPopup);
        // isGoToLevel is left out on purpose of this check. It stays raised from its own case
        // through the two after it, which must come out right all the same.
        EXPECT_FALSE(MainMenuManager::isGoToGrage || MainMenuManager::isGoToCampaign || MainMenuManager::isGoToCartoon ||
                     MainMenuManager::isModeScreen || MainMenuManager::isRankUp);
        // A jump puts its screen directly on the main menu, without the mode screen between, so a
        // single back is enough.
        if (c.stack.size() > 1) {
            nav().handleBackMenu();
            EXPECT_EQ(nav().currentMenuName, M::MAIN_MENU);
        }
    }
    // The "mode flag without the level jump" case left isGoToLevel set: only the jump clears it.
    EXPECT_TRUE(MainMenuManager::isGoToLevel);
}

TEST_F(MenuSceneTest, OpeningAppliesTheStoredSoundQualityAndControls) {
    openMenu();
    EXPECT_EQ(QualitySettings::getQualityLevel(), 0) << "a fresh profile starts at quality 0";
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_EQ(nav().PlayerGoldText->text, std::to_string(profile().PlayerGold));
    EXPECT_EQ(nav().PlayerCashText->text, std::to_string(profile().PlayerCash));
    EXPECT_EQ(nav().PlayerRankText->text, "1");

    // Changing the profile alone is not what applies these values; the reopened menu reads them,
    // so they are all set first and checked after it.
    profile().isHighQuality = true;
    profile().isSoundOn = false;
    profile().SelectedControl = 2;
    // Opening the menu raises a stored 0 to 1, as checked below.
    profile().LastUnlockedLevelCartoon = 0;
    profile().Rank = 7;
    reopenMenu();
    EXPECT_EQ(QualitySettings::getQualityLevel(), 5);
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_TRUE(CarKitSettings::get().useSteeringWheel);
    EXPECT_FALSE(CarKitSettings::get().useTiltSteering);
    EXPECT_EQ(profile().LastUnlockedLevelCartoon, 1);
    EXPECT_EQ(nav().PlayerRankText->text, "7");

    // The wheel is still on from scheme 2, which is what makes an untouched switch visible here;
    // scheme 0 then turns it off.
    profile().SelectedControl = 9; // names no scheme: the switches stay
    reopenMenu();
    EXPECT_TRUE(CarKitSettings::get().useSteeringWheel);
    profile().SelectedControl = 0;
    profile().isSoundOn = true;
    reopenMenu();
    EXPECT_FALSE(CarKitSettings::get().useSteeringWheel);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
}

// The popup openers check the balance; at exactly the price the confirmation opens.
TEST_F(MenuSceneTest, PurchasePopupsOpenAtThePriceAndShowTheShortfallBelowIt) {
    openMenu();
    MainMenuManager& n = nav();
    // Vehicles are numbered from 1 and the list from 0, so vehicle 2 is the entry at index 1.
    profile().CurrentSelectedVehicle = 2;
    PlayerCar& bike = (*profile().CarsList)[1];
    bike.UnlockPrice = 500;
    bike.UpgradePrice = 300;
    const auto outOfCash = [&] {
        // Looked up at each call and read as shown on screen, so the test compares the texts and
        // the offer's visibility, not the numbers behind them.
        auto* menu = n.subMenusList[static_cast<std::size_t>(SubMenuNames::OUT_OF_CASH)]->getComponentInChildren<OutOfCashMenu>();
        return std::array<std::string, 4>{menu->requiredCoins->text, menu->totalCoins->text, menu->currencyText->text,
                                           menu->goldOffer->activeSelf() ? "free gold" : "no offer"};
    };
    struct Case {
        const char* name;
        int gold, cash;
        bool upgrade;
        SubMenuNames popup;
        std::array<std::string, 4> shortfall; // missing, owned, currency, the free-gold offer
    };
    // The order matters. The cash case follows gold cases, so isCarBuy is already true when the
    // upgrade opener leaves it alone, and the last case shows that the gold offer returns after
    // the cash shortfall has hidden it.
    const Case cases[] = {
        {"gold at the price", 500, 0, false, SubMenuNames::CAR_UNLOCK_POPUP, {}},
        {"gold one short", 499, 0, false, SubMenuNames::OUT_OF_CASH, {"1", "499", "GOLD", "free gold"}},
        {"the documented shortfall", 120, 0, false, SubMenuNames::OUT_OF_CASH, {"380", "120", "GOLD", "free gold"}},
        {"cash at the upgrade price", 0, 300, true, SubMenuNames::CAR_UPGRADE_POPUP, {}},
        // Gold cannot pay an upgrade: nothing is offered.
        {"cash one short shows the cash", 9999, 299, true, SubMenuNames::OUT_OF_CASH, {"1", "299", "CASH", "no offer"}},
        {"then gold short offers gold again", 10, 0, false, SubMenuNames::OUT_OF_CASH, {"490", "10", "GOLD", "free gold"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile().PlayerGold = c.gold;
        profile().PlayerCash = c.cash;
        // Closes the popup of the case before, so the one found open below was opened by this
        // case.
        n.CloseSubMenu();
        c.upgrade ? n.openCarUpGradePopup() : n.openCarUnlockPopup();
        ASSERT_TRUE(n.isSubMenuVisible);
        EXPECT_EQ(n.currentSubMenu, c.popup);
        if (c.popup == SubMenuNames::OUT_OF_CASH) {
            // The missing amount is the price less the balance: 500 - 120 = 380 gold for the
            // bicycle, 300 - 299 = 1 cash for the upgrade.
            EXPECT_EQ(outOfCash(), c.shortfall);
            EXPECT_EQ(OutOfCashMenu::isCarBuy, true) << "set by the buy opener, left by the upgrade opener";
        }
    }
}

// The free-gold offer reports the screen it was taken on: the main menu's button, or the
// out-of-cash popup over the garage or the environment screen.
TEST_F(MenuSceneTest, FreeGoldReportsTheScreenItWasPressedOn) {
    openMenu();
    // Without gold the unlock opener leads to the out-of-cash popup, where the offer is pressed
    // the second time, instead of the purchase confirmation.
    profile().PlayerGold = 0;
    profile().CurrentSelectedVehicle = 2;
    press("MainMenuManager.AdGold");
    nav().CloseSubMenu();
    nav().StartMenuDrive();
    press("ModeSelectionMenu.SelectMode", "2");
    nav().showMenu(M::VEHICLE_MENU);
    press("MainMenuManager.openCarUnlockPopup");
    press("MainMenuManager.AdGold");
    EXPECT_EQ(nav().currentSubMenu, SubMenuNames::FREE_GOLD_POPUP);
    nav().CloseSubMenu();
    nav().showMenu(M::ENVIRONMENT_PICKER);
    press("EnviornmentSelectionMenu.SelectEnviornMent", "3");
    press("MainMenuManager.AdGold");
    std::vector<std::string> positions;
    // The events are compared in the order they were reported, so a wrong screen and a missing or
    // doubled report both fail.
    for (const auto& e : events("FreeGold")) positions.push_back(e.at("position"));
    EXPECT_EQ(positions, (std::vector<std::string>{"MainMenu", "Garage", "EnvironmentMenu"}));
}

TEST_F(MenuSceneTest, TheWholePromotionTileGoesOnceEveryPromotionIsFollowed) {
    openMenu();
    ASSERT_TRUE(nav().promoIcon->activeSelf());
    PromoDataController& store = *PromoDataController::Instance;
    // A copy of the list, so the loop does not depend on what follow does to the stored one.
    const auto promotions = *store.playerData.PromoListList;
    ASSERT_GE(promotions.size(), 2u);
    // Stops one short of the end: with three promotions it follows the first two. The check for at
    // least two above means that something is followed and one is still left.
    for (std::size_t i = 0; i + 1 < promotions.size(); ++i) store.follow(promotions[i]);
    nav().refreshPromoData();
    ASSERT_TRUE(nav().promoIcon->activeSelf()) << "one promotion is left";
    // Follows the last promotion through the tile itself, which has to hide at once, without
    // another refreshPromoData.
    press("MainMenuManager.PromoteGame");
    EXPECT_FALSE(nav().promoIcon->activeSelf()) << "the frame and the ribbon go with the picture";
    // The rebuilt scene has to reach the same answer from the stored promotions, not from the
    // object hidden a moment ago.
    reopenMenu();
    nav().refreshPromoData();
    EXPECT_FALSE(nav().promoIcon->activeSelf());
}

TEST_F(MenuSceneTest, ALockedBicycleNeverStartsARide) {
    openMenu();
    // Vehicle 3 is the entry at index 2; the assertion below makes sure it really is locked, or
    // the test would prove nothing.
    profile().CurrentSelectedVehicle = 3;
    ASSERT_TRUE((*profile().CarsList)[2].isLocked);
    // With no gold the refusal shows as the out-of-cash popup and not as the offer to unlock.
    profile().PlayerGold = 0;
    nav().openGameModesMenu();
    EXPECT_EQ(nav().currentSubMenu, SubMenuNames::OUT_OF_CASH);
    EXPECT_FALSE(nav().rideLoad());
    frames(10);
    EXPECT_EQ(SceneManager::get().activeScene()->name(), kMenuSceneName);
}

TEST_F(MenuSceneTest, TheRideStartSavesTheEnvironmentBeforeTheLoadBegins) {
    openMenu();
    // The campaign rides environment 3 and the profile starts at 1, so a 3 in the file can come
    // only from the ride start.
    MConstants::CurrentGameMode = GAME_MODES::CAMPAIGN;
    profile().CurrentEnvironment = 1;
    nav().openGameModesMenu();
    ASSERT_TRUE(nav().rideLoad());
    // Decodes the file on disk, not the profile in memory, and no frame has run since the ride was
    // started.
    EXPECT_EQ(decodeProfile(readFile(profilePath())).CurrentEnvironment, 3) << "saved before the first loading frame";
    EXPECT_EQ(nav().currentSubMenu, SubMenuNames::LOADING);
    auto* loading = nav().subMenusList[static_cast<std::size_t>(SubMenuNames::LOADING)]->getComponentInChildren<Loading>();
    // Two frames are enough to move the bar but must not finish the load, hence the strict bounds
    // on both sides.
    frames(2);
    EXPECT_GT(loading->fillBar->fillAmount(), 0.0f) << "the bar follows the background load";
    EXPECT_LT(loading->fillBar->fillAmount(), 1.0f);
    for (int i = 0; i < 30 && SceneManager::get().activeScene()->name() != kGameplaySceneName; ++i) frames(1);
    EXPECT_EQ(SceneManager::get().activeScene()->name(), kGameplaySceneName);
}

// Needs no open menu, as rideEnvironment is static and takes the mode as its argument.
TEST_F(MenuSceneTest, EachModeRidesItsEnvironmentAndFreeRidesDrawEvenly) {
    EXPECT_EQ(MainMenuManager::rideEnvironment(GAME_MODES::LEVEL), 1);
    EXPECT_EQ(MainMenuManager::rideEnvironment(GAME_MODES::CAMPAIGN), 3);
    EXPECT_EQ(MainMenuManager::rideEnvironment(GAME_MODES::CARTOON), 4);
    // Indexed by the environment number itself, so slots 0 and 2 exist just to show that they stay
    // empty.
    std::array<int, 5> drawn{};
    constexpr int kStarts = 3000;
    for (int i = 0; i < kStarts; ++i) ++drawn[static_cast<std::size_t>(MainMenuManager::rideEnvironment(GAME_MODES::FREE))];
    EXPECT_EQ(drawn[0] + drawn[2], 0) << "free rides never draw environments 2 (or 0)";
    // An even draw gives about 1000 each, with a standard deviation near 26, so a margin of 120
    // hardly ever fails by chance. A split of 1500, 750 and 750 would fall well outside it.
    for (int env : {1, 3, 4}) EXPECT_NEAR(drawn[static_cast<std::size_t>(env)], kStarts / 3, 120) << "environment " << env;
}

} // namespace
} // namespace vd::test
