// The mode, level and environment screens in the real "UIScene": what each mode button opens, the
// free-ride lock, the test control, every level button's state, the level choice, the video
// unlock, stars, and choosing and buying a free ride's world.
#include "MenuSceneFixture.h"

#include <stdexcept>
#include "menu/EnvironmentLockController.h"
#include "menu/LevelSelectionMenuManager.h"
#include "menu/LevelUIController.h"
#include "menu/ModeSelectionMenu.h"
#include "menu/OutOfCashMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/ProfileCodec.h"

namespace vd::test {
namespace {

using M = MenuNames;

// The finders search the live scene at each call and keep nothing, because reopenMenu() loads the
// menu scene again and a reference held across it would belong to the earlier load. They
// dereference the result without a null check, so openMenu() must have run first.
class SelectionTest : public MenuSceneTest {
protected:
    ModeSelectionMenu& modeScreen() { return *GameObject::findObjectOfType<ModeSelectionMenu>(true); }
    LevelSelectionMenuManager& levelScreen() { return *GameObject::findObjectOfType<LevelSelectionMenuManager>(true); }
    // Levels count from 1 and the list from 0, so level 12 is entry 11. The level has to be one
    // the list holds: 0 would become -1 and then a huge index.
    LevelUIController& tile(int level) { return *levelScreen().levelsList[static_cast<std::size_t>(level - 1)]; }
    // Which of the tile's looks is shown: "open", "current", "locked", "video" (or "untouched").
    std::string look(int level) {
        LevelUIController& t = tile(level);
        std::string shown;
        // Each active look adds its name, joined with "+", so a tile showing two at once gives,
        // say, "open+locked" and fails every comparison with a single name. With no look active
        // the string stays empty.
        const auto add = [&](const ObjectRef<GameObject>& o, const char* name) {
            if (o->activeSelf()) shown += (shown.empty() ? "" : "+") + std::string(name);
        };
        add(t.levelButton, "open");
        add(t.levelButtonCurrent, "current");
        add(t.lockImage, "locked");
        add(t.freeLockedImage, "video");
        return shown;
    }
    // SelectMode() takes the button's number, which starts at 1, so the mode's own value is raised
    // by one; this relies on the enumerators standing in button order from 0. Use it for the
    // level, campaign and cartoon modes, since free ride leads to the garage instead of the level
    // buttons. StartMenuDrive() has to come first, as it opens the mode screen that takes the
    // choice.
    void openLevels(GAME_MODES mode) {
        nav().StartMenuDrive();
        modeScreen().SelectMode(static_cast<int>(mode) + 1);
        frames(1);
    }
};

// Tries both sides of the limit: with 4 as the last unlocked level the cover is on, with 5 it is
// off. The profile is changed before the menu reopens, so the screen is built from the new figure.
TEST_F(SelectionTest, FreeRideStaysCoveredUntilLevelFiveIsOpen) {
    openMenu();
    for (const auto& [last, covered] : {std::pair{4, true}, std::pair{5, false}}) {
        SCOPED_TRACE(last);
        profile().LastUnlockedLevel = last;
        reopenMenu();
        nav().StartMenuDrive();
        EXPECT_EQ(modeScreen().lockOverlay->activeSelf(), covered);
    }
    // pressBoundControl() returns an empty string when the press worked and the reason when it did
    // not. It is called directly because press() would fail the test on that reason. The loop's
    // last pass left level 5 open, so the cover is hidden here.
    EXPECT_NE(pressBoundControl("ModeSelectionMenu.showEndlessLockInfo"), "") << "the hidden cover has no control";
}

// Each card's line says what its mode is; the free-ride card's says so under its lock too.
TEST_F(SelectionTest, EachModeCardSaysWhatItsModeIs) {
    openMenu();
    nav().StartMenuDrive();
    // On a fresh profile the free-ride card is covered, so its line is looked up under the lock,
    // while the other three sit directly on their cards.
    const struct {
        const char* line; // the shown one, on the card or its cover
        const char* says;
    } cards[] = {{"FreeRide/Lock/Blurb", "endless track"},
                 {"Levels/Blurb", "against the clock"},
                 {"Campaign/Blurb", "snow"},
                 {"Cartoon/Blurb", "races against\ntwo AI riders"}};
    for (const auto& c : cards) {
        SCOPED_TRACE(c.line);
        const GameObject* line = GameObject::find(std::string("MenuCanvas/Screens/ModeMenu/Modes/") + c.line);
        ASSERT_TRUE(line) << "shown";
        EXPECT_NE(line->getComponent<Text>()->text.find(c.says), std::string::npos) << line->getComponent<Text>()->text;
    }
}

// The order matters: the networks must be filling before the first opening, otherwise showing
// nothing there would prove only that nothing was loaded.
TEST_F(SelectionTest, TheModeScreensSecondOpeningShowsTheMenuAdvertisement) {
    openMenu();
    fillAds();
    nav().StartMenuDrive();
    EXPECT_FALSE(nav().isSubMenuVisible) << "a profile's first opening shows nothing";
    // Read back from the file, so the mark that the first opening is over has been saved and not
    // just set in memory.
    EXPECT_TRUE(decodeProfile(readFile(profilePath())).isNotFirstTime);
    nav().handleBackMenu();
    // No frame runs between this call and the next two checks, so they see the notice up with the
    // advertisement still to come. The second that follows is 60 frames.
    nav().StartMenuDrive();
    EXPECT_EQ(nav().currentSubMenu, SubMenuNames::VIEW_AD);
    EXPECT_FALSE(ads->onScreen()) << "the notice comes first";
    seconds(1.0);
    EXPECT_TRUE(ads->onScreen());
    EXPECT_FALSE(nav().isSubMenuVisible) << "the notice closes as the advertisement shows";
}

// The fixture's networks start out filling nothing, so without fillAds() the banner could not
// appear and the second half would pass for the wrong reason.
TEST_F(SelectionTest, TheModeScreenShowsTheBannerAndTheMainMenuHidesIt) {
    openMenu();
    fillAds();
    nav().StartMenuDrive();
    frames(3);
    EXPECT_TRUE(ads->bannerShown());
    nav().handleBackMenu();
    frames(3);
    EXPECT_FALSE(ads->bannerShown());
}

TEST_F(SelectionTest, ModeButtonsSetTheModeAndOpenTheirScreen) {
    openMenu();
    const struct {
        int id;
        GAME_MODES mode;
        M screen;
    } cases[] = {{1, GAME_MODES::FREE, M::VEHICLE_MENU},
                 {2, GAME_MODES::LEVEL, M::ENVIORNMENT_SELECTION},
                 {3, GAME_MODES::CAMPAIGN, M::ENVIORNMENT_SELECTION},
                 {4, GAME_MODES::CARTOON, M::ENVIORNMENT_SELECTION}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Going back to the start menu first gives each pass the same way in, whichever screen the
        // previous button opened.
        nav().BackToStartMenu();
        nav().StartMenuDrive();
        // For buttons 1, 3 and 4 the expected mode differs from this one, so the press itself must
        // have set it.
        MConstants::CurrentGameMode = GAME_MODES::LEVEL;
        press("ModeSelectionMenu.SelectMode", std::to_string(c.id));
        EXPECT_EQ(MConstants::CurrentGameMode, c.mode);
        EXPECT_EQ(nav().currentMenuName, c.screen);
    }
    nav().StartMenuDrive();
    modeScreen().SelectMode(7); // no such button: nothing changes but the report
    EXPECT_EQ(nav().currentMenuName, M::MODE_SELCT_MENU);
    const auto reported = events("SelectMode");
    // Four presses from the table and the call with 7 make five reports, in order: entry 2 is the
    // third press and entry 4 the unknown button, which is reported although it opens nothing.
    ASSERT_EQ(reported.size(), 5u);
    EXPECT_EQ(reported[2].at("GameMode"), "3");
    EXPECT_EQ(reported[4].at("GameMode"), "7");
}

// The 51st tap and every later one raise both balances to 50000 and every mode to 30 levels, and
// never lower what a player already has.
TEST_F(SelectionTest, TheFiftyFirstTapOnTheTestControlOpensEverythingAndTakesNothing) {
    openMenu();
    nav().StartMenuDrive();
    const int gold = profile().PlayerGold;
    // Fifty taps are the last count without effect, so the balance, the level and the cover must
    // all be unchanged. The first tap in the table below is then the 51st.
    for (int i = 0; i < 50; ++i) press("ModeSelectionMenu.OnTestBuildUnlockClick");
    EXPECT_EQ(profile().PlayerGold, gold);
    EXPECT_EQ(profile().LastUnlockedLevel, 1);
    EXPECT_TRUE(modeScreen().lockOverlay->activeSelf());
    // Each figure ends as the larger of its own value and the control's. In the second row gold
    // stays at 123456, cash rises from 3 to 50000 and the last level goes from 12 to 30. The last
    // row checks that meeting the figures exactly changes nothing.
    const struct {
        const char* name;
        int gold, cash, frontier;
        int goldAfter, cashAfter, frontierAfter;
    } cases[] = {
        {"a fresh profile", 500, 1500, 1, 50000, 50000, 30},
        {"richer in gold, poorer in cash", 123456, 3, 12, 123456, 50000, 30},
        {"past every figure", 60000, 70000, 31, 60000, 70000, 31},
        {"exactly the figures", 50000, 50000, 30, 50000, 50000, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        profile().PlayerGold = c.gold;
        profile().PlayerCash = c.cash;
        profile().LastUnlockedLevel = profile().LastUnlockedLevelCampaign = profile().LastUnlockedLevelCartoon = c.frontier;
        press("ModeSelectionMenu.OnTestBuildUnlockClick");
        const PlayerDataSerializeable saved = decodeProfile(readFile(profilePath()));
        // The same checks run on the profile in memory and on the one decoded from the file, so a
        // tap that forgot to save would fail. The cast gives both pointers one type, since
        // profile() is not const and `saved` is; the list could not be deduced otherwise.
        for (const PlayerDataSerializeable* p : {static_cast<const PlayerDataSerializeable*>(&profile()), &saved}) {
            EXPECT_EQ(p->PlayerGold, c.goldAfter);
            EXPECT_EQ(p->PlayerCash, c.cashAfter);
            EXPECT_EQ(p->LastUnlockedLevel, c.frontierAfter);
            EXPECT_EQ(p->LastUnlockedLevelCampaign, c.frontierAfter);
            EXPECT_EQ(p->LastUnlockedLevelCartoon, c.frontierAfter);
        }
        EXPECT_EQ(nav().PlayerGoldText->text, std::to_string(c.goldAfter));
        // The scene is not reopened here, so the tap itself has to uncover the free ride.
        EXPECT_FALSE(modeScreen().lockOverlay->activeSelf());
    }
    // The 50 taps without effect plus one for each of the table's four rows.
    EXPECT_EQ(modeScreen().clickCount, 54);
}

// One set of tiles serves each mode, so the two modes get different progress: level mode has 3
// levels open with 2 selected, campaign has just the first. A tile that kept the earlier mode's
// look would show up in the last three checks.
TEST_F(SelectionTest, LevelButtonsShowEachModesProgress) {
    openMenu();
    profile().LastUnlockedLevel = 3;
    profile().currentSelectLevel = 2;
    profile().LastUnlockedLevelCampaign = 1;
    profile().currentSelectLevelCampaign = 1;
    openLevels(GAME_MODES::LEVEL);
    EXPECT_EQ(MConstants::CurrentLevelNumber, 2) << "the level screen takes the level mode's selection";
    EXPECT_EQ(look(1), "open");
    EXPECT_EQ(look(2), "current");
    EXPECT_EQ(look(3), "open");
    EXPECT_EQ(look(4), "locked") << "no video is ready";
    EXPECT_EQ(look(6), "locked");
    EXPECT_EQ(tile(12).levelNoText->text, "12");

    fillAds();
    // The tiles were drawn while no video was ready, so they are asked to work out their look
    // again. Only level 4, directly after the last open level 3, changes to the video offer; level
    // 5 stays locked.
    for (const auto& level : levelScreen().levelsList) level->RefreshState();
    EXPECT_EQ(look(4), "video") << "the next level offers the video once one is ready";
    EXPECT_EQ(look(5), "locked");

    // Back from the level buttons to the mode screen, so that another mode can be chosen.
    nav().handleBackMenu();
    modeScreen().SelectMode(3); // campaign: one level open, the same buttons
    EXPECT_EQ(look(1), "current");
    EXPECT_EQ(look(2), "video");
    EXPECT_EQ(look(3), "locked");
}

// Walks through the three answers a level button can give with level 3 as the last open one: 6 is
// ignored, 4 offers the unlock popup, and 3 is chosen. Campaign has its own last level, 12, so its
// choice must be judged by that and not by level mode's 3.
TEST_F(SelectionTest, ChoosingALevelLeadsToTheGarageAndNamesTheLevelStart) {
    openMenu();
    profile().LastUnlockedLevel = 3;
    profile().LastUnlockedLevelCampaign = 12;
    openLevels(GAME_MODES::LEVEL);
    press("LevelSelectionMenuManager.onLevelClick", "6");
    EXPECT_EQ(nav().currentMenuName, M::ENVIORNMENT_SELECTION) << "a level two past the last does nothing";
    EXPECT_FALSE(nav().isSubMenuVisible);
    press("LevelSelectionMenuManager.onLevelClick", "4");
    EXPECT_EQ(nav().currentSubMenu, SubMenuNames::LEVEL_UNLOCK_POPUP);
    nav().CloseSubMenu();
    // Set away from 1 so that the check below can see the choice of a level putting the
    // environment back to 1.
    profile().CurrentEnvironment = 4;
    press("LevelSelectionMenuManager.onLevelClick", "3");
    EXPECT_EQ(profile().currentSelectLevel, 3);
    EXPECT_EQ(MConstants::CurrentLevelNumber, 3);
    EXPECT_EQ(profile().CurrentEnvironment, 1);
    EXPECT_EQ(nav().currentMenuName, M::ENVIORNMENT_SELECTION) << "the garage opens on the next frame";
    frames(1);
    EXPECT_EQ(nav().currentMenuName, M::VEHICLE_MENU);

    // Two steps back: from the garage to the level buttons, then to the mode screen.
    nav().handleBackMenu();
    nav().handleBackMenu();
    modeScreen().SelectMode(3);
    press("LevelSelectionMenuManager.onLevelClick", "12");
    EXPECT_EQ(profile().currentSelectLevelCampaign, 12);
    // The level number is part of the event's name as well as its parameter, and campaign names
    // put "_c" before it: "level_start3" against "level_start_c12".
    const auto level = events("level_start3"), campaign = events("level_start_c12");
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(level[0].at("level_index"), "3");
    ASSERT_EQ(campaign.size(), 1u);
    EXPECT_EQ(campaign[0].at("level_index"), "12");
}

TEST_F(SelectionTest, AWatchedUnlockVideoOpensTheNextLevelAndMovesTheSelectionOn) {
    // The selection moves one on from where it stood, not to the level just opened. With level 4
    // opened, a selection of 3 becomes 4, but a selection of 1 becomes 2 and level 4 is then
    // merely "open".
    const struct {
        int selected, nowSelected;
    } cases[] = {{3, 4}, {1, 2}};
    openMenu();
    fillAds();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        // Both figures are set again on every pass, because the first one leaves level 4 open and
        // selected.
        profile().LastUnlockedLevel = 3;
        profile().currentSelectLevel = c.selected;
        reopenMenu();
        openLevels(GAME_MODES::LEVEL);
        press("LevelSelectionMenuManager.onLevelClick", "4");
        press("LevelSelectionMenuManager.UnlockLevelButtonClik");
        watchToTheEnd();
        EXPECT_EQ(profile().LastUnlockedLevel, 4);
        EXPECT_EQ(profile().currentSelectLevel, c.nowSelected);
        EXPECT_EQ(MConstants::CurrentLevelNumber, c.nowSelected);
        EXPECT_EQ(decodeProfile(readFile(profilePath())).LastUnlockedLevel, 4) << "saved";
        // No RefreshState() comes before this, so the unlock must have redrawn the tiles itself.
        // The offer has also moved on to level 5.
        EXPECT_EQ(look(4), c.nowSelected == 4 ? "current" : "open");
        EXPECT_EQ(look(5), "video");
    }
}

// One list of stars, indexed from 0, serves both modes tried here: entry 4 is level 5. With two
// stars, the first two images use sprite 0 and the third uses sprite 1. Level 4 shows sprite 1 at
// once, which also catches a list read one place off.
TEST_F(SelectionTest, StarsShowTheSameForALevelNumberInEveryMode) {
    openMenu();
    (*profile().StarsList)[4] = 2;
    for (GAME_MODES mode : {GAME_MODES::LEVEL, GAME_MODES::CARTOON}) {
        SCOPED_TRACE(toString(mode));
        nav().BackToStartMenu();
        openLevels(mode);
        const LevelUIController& five = tile(5);
        ASSERT_EQ(five.starsList.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(five.starsList[i]->sprite, five.starsSpriteList[i < 2 ? 0 : 1]) << "star " << i;
        EXPECT_EQ(tile(4).starsList[0]->sprite, tile(4).starsSpriteList[1]);
    }
}

// With no video to show, the unlock offer gives way to the notice that says so, which stays.
TEST_F(SelectionTest, WithNoVideoTheUnlockOfferLeavesTheNoVideoNotice) {
    openMenu();
    openLevels(GAME_MODES::LEVEL);
    // On a fresh profile only level 1 is open, so level 2 is the next one and brings up the offer.
    // fillAds() is left out on purpose, so no video can be ready.
    press("LevelSelectionMenuManager.onLevelClick", "2");
    ASSERT_EQ(nav().currentSubMenu, SubMenuNames::LEVEL_UNLOCK_POPUP);
    press("LevelSelectionMenuManager.UnlockLevelButtonClik");
    // These frames give the closing of the offer time to finish, so the checks below would notice
    // if it took the new notice away with it.
    frames(2);
    EXPECT_TRUE(nav().isSubMenuVisible);
    EXPECT_EQ(nav().currentSubMenu, SubMenuNames::NO_VIDEO_POPUP);
    EXPECT_TRUE(nav().subMenusList[static_cast<std::size_t>(SubMenuNames::NO_VIDEO_POPUP)]->activeSelf());
    EXPECT_EQ(profile().LastUnlockedLevel, 1);
}

// A free ride's world: the garage's ride control opens the environment screen, whose cards show
// each world's lock and price and are used with the keys like any other screen.
class EnvironmentScreenTest : public SelectionTest {
protected:
    // False when the ride starts without the world being asked for.
    bool openWorlds() {
        nav().StartMenuDrive();
        modeScreen().SelectMode(1);
        nav().openGameModesMenu();
        if (nav().currentMenuName != M::ENVIRONMENT_PICKER) return false;
        frames(20); // the focus needs the screen laid out
        return true;
    }
    // Finds the card by its own world number, not by its place in the scene. A missing card
    // throws, since a reference cannot be empty, and the message names the world.
    EnvironmentLockController& card(int world) {
        for (auto* lock : GameObject::findObjectsOfType<EnvironmentLockController>())
            if (lock->EnvironmentId == world) return *lock;
        throw std::runtime_error("no card for world " + std::to_string(world));
    }
    // The submenu's enumerator is also its index in subMenusList, so the list must keep the
    // enumeration's order.
    OutOfCashMenu& shortfall() {
        return *nav().subMenusList[static_cast<std::size_t>(SubMenuNames::OUT_OF_CASH)]->getComponentInChildren<OutOfCashMenu>();
    }
};

// World 3's price is changed in the profile before the screen opens, so a card showing 4200 must
// have read it from there and not from a figure placed in the scene. Worlds count from 1 and the
// profile's list from 0, hence entry 2.
TEST_F(EnvironmentScreenTest, TheGaragesRideOpensTheWorldsWithTheirLocksAndPrices) {
    openMenu();
    (*profile().envioronmentList)[2].UnlockPrice = 4200;
    ASSERT_TRUE(openWorlds());
    EXPECT_EQ(nav().menusStack, (std::vector<M>{M::MAIN_MENU, M::MODE_SELCT_MENU, M::VEHICLE_MENU, M::ENVIRONMENT_PICKER}));
    EXPECT_FALSE(nav().rideLoad()) << "the world is chosen first";
    const struct {
        int world;
        bool locked;
        const char* price;
    } cards[] = {{1, false, "0"}, {2, true, "2500"}, {3, true, "4200"}};
    for (const auto& c : cards) {
        SCOPED_TRACE(c.world);
        EXPECT_EQ(card(c.world).lockOverLay->activeSelf(), c.locked);
        EXPECT_EQ(card(c.world).priceText->text, c.price);
    }
    press("MainMenuManager.handleBackMenu");
    EXPECT_EQ(nav().currentMenuName, M::VEHICLE_MENU);
}

TEST_F(EnvironmentScreenTest, AWorldBoughtWithTheKeysLoadsTheRideInIt) {
    openMenu();
    // World 2 costs 2500, so 2499 leaves a shortfall of exactly 1, the smallest that must still be
    // refused.
    profile().PlayerGold = 2499;
    ASSERT_TRUE(openWorlds());
    tapKey("right"); // shows the focus on the first world
    tapKey("right");
    tapKey("return");
    ASSERT_EQ(nav().currentSubMenu, SubMenuNames::OUT_OF_CASH) << "one coin short of Red Canyon";
    EXPECT_EQ(shortfall().requiredCoins->text, "1");
    EXPECT_EQ(shortfall().totalCoins->text, "2499");
    EXPECT_TRUE(shortfall().goldOffer->activeSelf());
    tapKey("escape");
    EXPECT_FALSE(nav().isSubMenuVisible);

    // Enough this time: 2600 less the price of 2500 leaves the 100 checked below, both in the
    // profile and on the menu's gold text.
    profile().PlayerGold = 2600;
    tapKey("right"); // the focus is still on Red Canyon
    tapKey("left");
    tapKey("right");
    tapKey("return");
    ASSERT_EQ(nav().currentSubMenu, SubMenuNames::ENV_UNLOCK_POPUP);
    press("EnviornmentSelectionMenu.UnlockEnviornment");
    EXPECT_EQ(profile().PlayerGold, 100);
    EXPECT_FALSE((*decodeProfile(readFile(profilePath())).envioronmentList)[1].isLocked) << "saved";
    EXPECT_EQ(nav().PlayerGoldText->text, "100");
    EXPECT_EQ(nav().currentSubMenu, SubMenuNames::LOADING);
    // The ride's scene replaces the menu on this frame, so whatever is asked of nav() has to be
    // checked before it. The later checks use only the profile, the constants and the reported
    // events.
    frames(1);
    EXPECT_EQ(SceneManager::get().activeScene()->name(), kGameplaySceneName);
    EXPECT_EQ(profile().CurrentEnvironment, 2);
    EXPECT_EQ(MConstants::CurrentGameMode, GAME_MODES::FREE);
    EXPECT_EQ(events("UnlockEnviroment").at(0).at("Enviroment"), "2");
    EXPECT_EQ(events("SelectEnviroment").at(0).at("Enviroment"), "2");
}

// The garage's ride control checks the bicycle before it opens the worlds. Vehicle 3 is entry 2 of
// the list, and the ASSERT makes sure it really is locked, as the refusal would mean nothing
// otherwise.
TEST_F(EnvironmentScreenTest, AnOpenWorldLoadsAtOnceAndALockedBicycleStillRefusesTheRide) {
    openMenu();
    profile().CurrentSelectedVehicle = 3;
    ASSERT_TRUE((*profile().CarsList)[2].isLocked);
    nav().StartMenuDrive();
    modeScreen().SelectMode(1);
    press("MainMenuManager.openGameModesMenu");
    EXPECT_EQ(nav().currentMenuName, M::VEHICLE_MENU) << "the bicycle is bought before the world is chosen";
    EXPECT_TRUE(nav().isSubMenuVisible);

    nav().CloseSubMenu();
    profile().CurrentSelectedVehicle = 1;
    press("MainMenuManager.openGameModesMenu");
    // World 1 is open from the start, so this goes straight to loading: no popup in between, and
    // no purchase reported.
    press("EnviornmentSelectionMenu.SelectEnviornMent", "1");
    EXPECT_EQ(nav().currentSubMenu, SubMenuNames::LOADING);
    frames(1);
    EXPECT_EQ(SceneManager::get().activeScene()->name(), kGameplaySceneName);
    EXPECT_EQ(profile().CurrentEnvironment, 1);
    EXPECT_TRUE(events("UnlockEnviroment").empty());
}

} // namespace
} // namespace vd::test
