/*
 * Builds the screen where the player picks a mode: a row of four cards, a cover over free ride, a
 * hidden panel explaining that lock, and the version tag. Taps go to the ModeSelectionMenu on the
 * screen's own object, and a card passes its mode's id. The cover and the panel are handed to that
 * component, which has the operations to show and hide the explanation. The panel is also listed
 * with the navigator among its screen panels.
 */
#include "menu/LevelSelectionMenuManager.h"
#include "menu/LevelUIController.h"
#include "menu/MainMenuManager.h"
#include "menu/ModeSelectionMenu.h"
#include "platform/core/GameObject.h"
#include "scenes/menu/MenuIcons.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/MenuStyle.h"

namespace vd {
namespace {

using namespace menustyle;

// What one card shows and selects. The id is the value SelectMode receives; name is the object's
// name and is not shown to the player. The text pointers are not owned, so they must point to text
// that outlives the building, as string literals do.
struct ModeCard {
    int id;
    const char* name;
    const char* caption;
    const char* blurb;
    SpritePtr icon;
    Color color;
};

// The card's line under its caption: what the mode is.
void blurbLine(Transform& card, const char* text) {
    // Spans 23 to 93 above the bottom edge, just under the caption that starts at 96. The lock
    // cover fills the card, so the same line lands in the same place on both.
    label(card, "Blurb", {{0.5f, 0}, {230, 70}, {0, 58}}, text, 18.0f, rgb(0xFFFFFF)).font = FontStyle::Regular;
}

Button& modeCard(Transform& row, const ModeCard& mode, float x, ModeSelectionMenu& menu) {
    Image& face = card(row, mode.name, {{0.5f, 0.5f}, {250, 330}, {x, 0}}, mode.color);
    Button& pick = face.gameObject().addComponent<Button>();
    // The id is copied into the call because the ModeCard lives in a local array that is gone by
    // the time the card is tapped. The same id goes along as text, as the binding's argument.
    onClick(pick, "ModeSelectionMenu.SelectMode", menu, [id = mode.id](ModeSelectionMenu& m) { m.SelectMode(id); },
            std::to_string(mode.id));
    Image& disc = ui::image(face.transform(), "Badge", {{0.5f, 1}, {130, 130}, {0, -95}}, rgb(0xFFFFFF, 0.25f), nullptr);
    // Half of the 130 width, which turns the square into a disc.
    disc.cornerRadius = 65.0f;
    // The badge and its icon ignore taps, so a tap on them reaches the card's button behind.
    disc.raycastTarget = false;
    ui::image(disc.transform(), "Icon", {{0.5f, 0.5f}, {80, 80}, {}}, rgb(0xFFFFFF), mode.icon).raycastTarget = false;
    label(face.transform(), "Caption", {{0.5f, 0}, {230, 44}, {0, 118}}, mode.caption, 30.0f, rgb(0xFFFFFF)).shadow = true;
    blurbLine(face.transform(), mode.blurb);
    return pick;
}

// Free ride stays covered until level 5 of the level mode is open; tapping the cover explains.
// The cover still says what the mode is.
void freeRideLock(Transform& card, const ModeCard& mode, ModeSelectionMenu& menu) {
    // A child that fills the card and has a button of its own, so while it is shown a tap opens
    // the explanation instead of selecting the mode.
    Image& cover = ui::image(card, "Lock", UiPlace::fill(), rgb(0x3A4B66));
    cover.cornerRadius = 22.0f;
    onClick(cover.gameObject().addComponent<Button>(), "ModeSelectionMenu.showEndlessLockInfo", menu,
            &ModeSelectionMenu::showEndlessLockInfo);
    ui::image(cover.transform(), "Icon", {{0.5f, 0.5f}, {90, 90}, {0, 70}}, rgb(0xFFFFFF), MenuIcons::lock()).raycastTarget = false;
    label(cover.transform(), "Text", {{0.5f, 0.5f}, {220, 60}, {0, -12}}, "FREE RIDE\nopens at level 5", 22.0f, rgb(0xFFFFFF));
    blurbLine(cover.transform(), mode.blurb);
    menu.lockOverlay = &cover.gameObject();
}

// A full-screen shade with a card, like a popup, but it belongs to this screen and has no number
// among the popups.
void lockInfo(Transform& screen, ModeSelectionMenu& menu, MainMenuManager& nav) {
    Image& shade = ui::image(screen, "EndlessModeInfo", UiPlace::fill(), kShade);
    Image& box = card(shade.transform(), "Card", {{0.5f, 0.5f}, {560, 320}, {}});
    label(box.transform(), "Title", {{0.5f, 1}, {500, 56}, {0, -44}}, "FREE RIDE IS LOCKED", 32.0f, kInk);
    label(box.transform(), "Message", {{0.5f, 0.5f}, {500, 90}, {0, 20}},
          "Finish level 4 of LEVELS to open free riding\non the endless track.", 22.0f, kMutedInk);
    Button& ok = button(box.transform(), "Ok", {{0.5f, 0}, {220, 70}, {0, 62}}, "OK", kBlue);
    onClick(ok, "ModeSelectionMenu.hideEndlessLockInfo", menu, &ModeSelectionMenu::hideEndlessLockInfo);
    menu.endlessModeInfo = &shade.gameObject();
    nav.screenPanels.emplace_back(&shade.gameObject());
    // Hidden only once it is complete and both the menu and the navigator hold it.
    shade.gameObject().setActive(false);
}

} // namespace

GameObject& buildModeScreen(Transform& screens, MainMenuManager& nav) {
    GameObject& screen = screenFrame(screens, "ModeMenu", "CHOOSE A MODE", nav);
    auto& menu = screen.addComponent<ModeSelectionMenu>();
    // Listed from left to right as they appear. The ids are passed on to SelectMode, so reordering
    // the cards is harmless but renumbering them is not.
    const ModeCard modes[] = {
        {1, "FreeRide", "FREE RIDE", "Ride an endless track\nwith no clock", MenuIcons::wheel(), kOrange},
        {2, "Levels", "LEVELS", "Thirty levels of gates\nagainst the clock", MenuIcons::flag(), kBlue},
        {3, "Campaign", "CAMPAIGN", "The thirty levels again,\nin the snowy peaks", MenuIcons::mountain(), kGreen},
        {4, "Cartoon", "CARTOON", "Thirty races against\ntwo AI riders", MenuIcons::smile(), kPurple},
    };
    GameObject& row = ui::group(screen.transform(), "Modes", {{0.5f, 0.5f}, {1160, 340}, {0, -20}});
    // Centres fall at -420, -140, 140 and 420. Cards 250 wide at steps of 280 leave gaps of 30 and
    // reach from -545 to 545, inside the row's 1160.
    float x = -420.0f;
    for (const ModeCard& mode : modes) {
        Button& pick = modeCard(row.transform(), mode, x, menu);
        // The button sits on the card's own object, so its transform is the card's and the cover
        // fills the entire card.
        if (mode.id == 1) freeRideLock(pick.transform(), mode, menu);
        x += 280.0f;
    }
    // The test build's unlock control: the version tag, tapped 51 times.
    Text& version = label(screen.transform(), "Version", {{1, 0}, {160, 30}, {-90, 24}}, "v1.0", 16.0f, kMutedInk);
    // The text itself must accept taps, as it is the only surface its button has.
    version.raycastTarget = true;
    onClick(version.gameObject().addComponent<Button>(), "ModeSelectionMenu.OnTestBuildUnlockClick", menu,
            &ModeSelectionMenu::OnTestBuildUnlockClick);
    // Built last so that the shade lies over the cards and the version tag.
    lockInfo(screen.transform(), menu, nav);
    return screen;
}

} // namespace vd
