/*
 * Assembles the menu scene: the navigator, the canvas with its screens and popups, the showroom,
 * and the hooks that report the menu's state and pay out video rewards. The navigator's object
 * stays inactive while its lists are filled and is activated at the end. Screens come before
 * popups, because some popups bind their buttons to components found on the screens. The report
 * and reward callbacks capture nothing from the scene; they look up the live managers when called,
 * so they can outlast the menu.
 */
#include "scenes/menu/MenuScene.h"

#include "ads/AdRewardRoutes.h"
#include "menu/ExitPopup.h"
#include "menu/FocusNavigator.h"
#include "menu/LevelSelectionMenuManager.h"
#include "menu/MainMenuManager.h"
#include "platform/audio/Music.h"
#include "platform/core/GameObject.h"
#include "platform/core/Report.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiFactory.h"
#include "scenes/menu/MenuPopupParts.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/MenuStyle.h"
#include "scenes/music/GameMusic.h"
#include "scenes/menu/Showroom.h"
#include "scenes/menu/ShowroomStage.h"

#include <nlohmann/json.hpp>

namespace vd {
namespace {

using namespace menustyle;

// The "menu" section of the report: the screen, the way back and the open popup, by name; null
// outside the menu.
void reportMenu() {
    Report::addSection("menu", [](nlohmann::json& out) {
        const MainMenuManager* nav = MainMenuManager::Instance.get();
        if (!nav) {
            out = nullptr;
            return;
        }
        nlohmann::json stack = nlohmann::json::array();
        for (MenuNames m : nav->menusStack) stack.push_back(toString(m));
        // The popup is named only while isSubMenuVisible is set, as currentSubMenu alone does not
        // tell whether one is open. Both branches are json values so that the conditional has a
        // single type.
        out = {{"screen", toString(nav->currentMenuName)},
               {"stack", stack},
               {"popup", nav->isSubMenuVisible ? nlohmann::json(toString(nav->currentSubMenu)) : nlohmann::json(nullptr)}};
    });
}

// Built straight on the canvas and kept in the navigator's exitMenu, outside the numbered popups.
// Its component sits on the shade, not on the card, so the component's own object is the whole
// popup.
GameObject& exitPopup(Transform& canvas, MainMenuManager& nav) {
    Image& box = popup(canvas, "ExitPopup", {540, 320}, "LEAVING ALREADY?");
    message(box, "Your progress is saved.", 30, 24);
    auto& exit = box.transform().parent()->gameObject().addComponent<ExitPopup>();
    Button& stay = popupButton(box, "Stay", "STAY", kBlue, -120);
    onClick(stay, "ExitPopup.Stay", exit, &ExitPopup::Stay);
    onClick(popupButton(box, "Quit", "QUIT", kRed, 120), "MainMenuManager.QuitGame", nav, &MainMenuManager::QuitGame);
    return exit.gameObject();
}

// The keyboard and gamepad focus, drawn over the menu's canvas.
void focusNavigation() { FocusNavigator::create(); }

GameObject& testModeMarker(Transform& canvas) {
    Image& tag = ui::image(canvas, "TestMode", {{0, 0}, {300, 40}, {170, 30}}, kRed);
    // Half the height of 40, which rounds the ends into a pill.
    tag.cornerRadius = 20.0f;
    // Lets taps through to whatever lies beneath the marker.
    tag.raycastTarget = false;
    label(tag.transform(), "Text", UiPlace::fill(), "TEST MODE: NO ADS", 20.0f, rgb(0xFFFFFF));
    return tag.gameObject();
}

// A watched video pays out through the menu's live managers.
void routeVideoRewards() {
    // The result says whether a level manager was there to take the reward, not whether a level
    // was opened. Outside the menu it is false and nothing is unlocked.
    AdRewardRoutes::unlockLevel = [] {
        LevelSelectionMenuManager* levels = LevelSelectionMenuManager::Instance.get();
        if (levels) levels->UnlockLevel();
        return levels != nullptr;
    };
    AdRewardRoutes::showMenuPopup = [](SubMenuNames popup) {
        MainMenuManager* nav = MainMenuManager::Instance.get();
        if (nav) nav->showSubMenu(popup);
        return nav != nullptr;
    };
}

} // namespace

void buildMenuScene(Scene& scene) {
    Music::play(music::menuTheme());
    // The navigator wakes last, once its screens and popups are in place.
    GameObject& manager = scene.createObject("MainMenuManager");
    // Done before the component is added, so the navigator does not wake while its lists are still
    // empty.
    manager.setActive(false);
    auto& nav = manager.addComponent<MainMenuManager>();

    GameObject& canvas = ui::canvas("MenuCanvas");
    buildBalanceBar(canvas.transform(), nav); // under the screens' own panels and every popup's shade
    GameObject& screens = ui::group(canvas.transform(), "Screens");
    // Sized up front so that a screen can be stored at its own number, whatever order the screens
    // are built in. Resizing again while a slot reference is held would leave it dangling.
    nav.menusList.resize(kMenuScreenCount);
    const auto screen = [&nav](MenuNames m) -> ObjectRef<GameObject>& { return nav.menusList[static_cast<std::size_t>(m)]; };
    screen(MenuNames::MAIN_MENU) = &buildMainMenuScreen(screens.transform(), nav);
    screen(MenuNames::MODE_SELCT_MENU) = &buildModeScreen(screens.transform(), nav);
    screen(MenuNames::ENVIORNMENT_SELECTION) = &buildLevelScreen(screens.transform(), nav);
    const Showroom room = buildShowroom();
    screen(MenuNames::VEHICLE_MENU) = &buildGarageScreen(screens.transform(), nav, room);
    // Closes a circle: the garage screen needs the finished showroom, and the showroom's display
    // needs the screen, which exists only now.
    room.display->garageScreen = screen(MenuNames::VEHICLE_MENU);
    screen(MenuNames::ENVIRONMENT_PICKER) = &buildEnvironmentScreen(screens.transform(), nav);

    GameObject& popups = ui::group(canvas.transform(), "Popups");
    // Appended in list order, nulls included, so a popup's position stays equal to its
    // SubMenuNames value. This relies on subMenusList being empty beforehand.
    for (GameObject* p : buildPopups(popups.transform(), nav)) nav.subMenusList.emplace_back(p);
    nav.exitMenu = &exitPopup(canvas.transform(), nav);
    nav.testingadimage = &testModeMarker(canvas.transform());

    focusNavigation();
    reportMenu();
    routeVideoRewards();
    // Screens, popups, the exit popup and the marker must all be set by now. The promo refresh
    // comes after, on a navigator that is already awake.
    manager.setActive(true);
    nav.refreshPromoData();
}

} // namespace vd
