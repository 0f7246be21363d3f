/*
 * Builds the main menu, the strip of balances and the frame that other menu screens start from.
 * Everything is wired to one MainMenuManager: it is given the texts, promotion icon and sprites it
 * updates, and the clicks call its methods. The two screen builders return their screen hidden, so
 * it must be switched on before the player sees it.
 */
#include "menu/MainMenuManager.h"
#include "menu/OnBack.h"
#include "platform/core/GameObject.h"
#include "platform/ui/SpriteArt.h"
#include "scenes/menu/MenuIcons.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/MenuStyle.h"

namespace vd {

using namespace menustyle;

// Takes the canvas and not one of the screens, so the balances do not belong to any single menu
// page. The navigator keeps the three texts to write the amounts into.
void buildBalanceBar(Transform& canvas, MainMenuManager& navigator) {
    GameObject& bar = ui::group(canvas, "Balances");
    // Right of the top-centre strip where the mode screen's banner shows.
    navigator.PlayerRankText = &balance(bar.transform(), "Rank", {{1, 1}, {120, 52}, {-72, -44}}, MenuIcons::star(), kBlue);
    // Places are measured from the right edge: rank covers 12 to 132, cash 139 to 305 and gold 312
    // to 478, a gap of 7 between them. Widening one means moving those to its left.
    navigator.PlayerCashText = &balance(bar.transform(), "Cash", {{1, 1}, {166, 52}, {-222, -44}}, MenuIcons::cash(), kGreen);
    navigator.PlayerGoldText = &balance(bar.transform(), "Gold", {{1, 1}, {166, 52}, {-395, -44}}, SpriteArt::coin(), rgb(0xFFFFFF));
}

// The name is the screen object's own, while the title is what the player reads. Callers add their
// content to the returned object, and the garage screen also looks up the child called Back.
GameObject& screenFrame(Transform& screens, const char* name, const char* title, MainMenuManager& navigator) {
    GameObject& screen = ui::group(screens, name);
    Button& backButton = roundButton(screen.transform(), "Back", {0, 1}, {58, -46}, 64, MenuIcons::back(), kBlue);
    // Each framed screen shares this one handler, so where Back leads is decided in the navigator.
    onClick(backButton, "MainMenuManager.handleBackMenu", navigator, &MainMenuManager::handleBackMenu);
    // The text box starts at 330 - 220 = 110, just past the round button, which ends at 58 + 32 =
    // 90.
    Text& heading = label(screen.transform(), "Title", {{0, 1}, {440, 60}, {330, -46}}, title, 38.0f, rgb(0xFFFFFF),
                          TextAnchor::MiddleLeft);
    heading.shadow = true;
    screen.setActive(false);
    return screen;
}

namespace {

void logo(Transform& screen) {
    Text& name = label(screen, "Logo", {{0.5f, 1}, {600, 110}, {0, -120}}, "VARDUNE", 92.0f, kOrange);
    name.shadow = true;
    Image& ribbon = ui::image(screen, "Tagline", {{0.5f, 1}, {330, 40}, {0, -192}}, kBlue);
    ribbon.cornerRadius = 20.0f;
    label(ribbon.transform(), "Text", UiPlace::fill(), "BMX STUNTS & RACES", 22.0f, rgb(0xFFFFFF));
}

// The left and right columns of round buttons beside the bicycle on show.
void sideButtons(Transform& screen, MainMenuManager& nav) {
    // One row describes a whole button. call is a pointer to a member function, so the loops below
    // can bind any row the same way. operation repeats that method's name as text, and the two
    // must be kept alike by hand.
    struct Entry {
        const char* name;
        const char* caption;
        SpritePtr icon;
        Color color;
        void (MainMenuManager::*call)();
        const char* operation;
    };
    const Entry left[] = {
        {"Settings", "Settings", MenuIcons::gear(), kGrey, &MainMenuManager::openSettings, "MainMenuManager.openSettings"},
        {"Rate", "Rate us", MenuIcons::star(), kGold, &MainMenuManager::RateUs, "MainMenuManager.RateUs"},
        {"MoreGames", "More games", MenuIcons::grid(), kBlue, &MainMenuManager::MoreGames, "MainMenuManager.MoreGames"},
        {"Social", "Follow us", MenuIcons::thumbsUp(), rgb(0x3B5998), &MainMenuManager::FB, "MainMenuManager.FB"},
    };
    const Entry right[] = {
        {"Share", "Share", MenuIcons::share(), kGreen, &MainMenuManager::shareText, "MainMenuManager.shareText"},
        {"Leaderboard", "Leaderboard", MenuIcons::trophy(), kOrange, &MainMenuManager::ShowLeaderBoard,
         "MainMenuManager.ShowLeaderBoard"},
        {"FreeGold", "Free gold", MenuIcons::video(), kPurple, &MainMenuManager::AdGold, "MainMenuManager.AdGold"},
    };
    float y = 165.0f;
    // Steps of 115 put the four left buttons at 165, 50, -65 and -180.
    for (const Entry& e : left) {
        onClick(roundButton(screen, e.name, {0, 0.5f}, {80, y}, 80, e.icon, e.color, e.caption), e.operation, nav, e.call);
        y -= 115.0f;
    }
    // Back to the top, so both columns start level; the right one mirrors the left by anchoring to
    // the other edge with -80.
    y = 165.0f;
    for (const Entry& e : right) {
        onClick(roundButton(screen, e.name, {1, 0.5f}, {-80, y}, 80, e.icon, e.color, e.caption), e.operation, nav, e.call);
        y -= 115.0f;
    }
}

// The maker's other games: one icon at a time, hidden once every promotion has been followed.
void promotion(Transform& screen, MainMenuManager& nav) {
    GameObject& icon = ui::group(screen, "Promo", {{1, 0}, {130, 150}, {-90, 100}});
    Image& frame = card(icon.transform(), "Frame", {{0.5f, 0.5f}, {118, 118}, {0, 14}}, rgb(0xFFFFFF));
    Image& picture = ui::image(frame.transform(), "Icon", {{0.5f, 0.5f}, {84, 84}, {}}, kOrange);
    // The button sits on the picture itself, the same image that the navigator receives below, and
    // not on the frame around it.
    onClick(picture.gameObject().addComponent<Button>(), "MainMenuManager.PromoteGame", nav, &MainMenuManager::PromoteGame);
    Image& ribbon = ui::image(icon.transform(), "Caption", {{0.5f, 0}, {124, 30}, {0, 8}}, kRed);
    ribbon.cornerRadius = 15.0f;
    ribbon.raycastTarget = false;
    label(ribbon.transform(), "Text", UiPlace::fill(), "NEW GAME!", 17.0f, rgb(0xFFFFFF));
    // The navigator gets the whole group, so hiding it takes the frame and the ribbon away too.
    nav.promoIcon = &icon;
    nav.promoImage = &picture;
    // One icon per promoted game, in promotion order; the tint is the picture's colour.
    nav.promoSpriteList = {MenuIcons::mountain(), MenuIcons::wheel(), MenuIcons::sparkle()};
}

} // namespace

GameObject& buildMainMenuScreen(Transform& screens, MainMenuManager& nav) {
    // Made from a bare group and not by screenFrame, so this page has no back button or title bar.
    GameObject& screen = ui::group(screens, "MainMenu");
    screen.addComponent<OnBack>(); // the mode screen's banner goes when the player comes back here
    logo(screen.transform());
    Button& play = button(screen.transform(), "Play", {{0.5f, 0}, {320, 96}, {0, 92}}, "PLAY", kGreen, MenuIcons::play());
    // Play calls StartMenuDrive instead of opening the mode menu itself, which leaves the next
    // step to the navigator.
    onClick(play, "MainMenuManager.StartMenuDrive", nav, &MainMenuManager::StartMenuDrive);
    sideButtons(screen.transform(), nav);
    promotion(screen.transform(), nav);
    screen.setActive(false);
    return screen;
}

} // namespace vd
