/*
 * Builds the level picker: a titled frame, a board and a grid of tiles, one per level. Each tile
 * is an unseen tap area carrying a button and a `LevelUIController`, with all its possible faces
 * stacked on it. The code here only makes the parts and hands them to the controller; it doesn't
 * choose which face shows. Taps go to the screen's `LevelSelectionMenuManager`, which also holds
 * the tiles in level order.
 */
#include "menu/FocusNavigator.h"
#include "menu/LevelSelectionMenuManager.h"
#include "menu/LevelUIController.h"
#include "menu/MainMenuManager.h"
#include "platform/core/GameObject.h"
#include "scenes/menu/MenuIcons.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/MenuStyle.h"

namespace vd {
namespace {

using namespace menustyle;

// Thirty levels in tens make three rows; the offsets in `levelTile` are centred for just that
// grid, so a change here needs new ones there.
constexpr int kLevels = 30;
constexpr int kColumns = 10;

// One level tile: the normal and the current-level faces, the lock and the video offer, the
// number and three stars.
LevelUIController& levelTile(Transform& grid, int level, LevelSelectionMenuManager& screen) {
    // Levels count from 1: level 23 lands in column 2, row 2, at (-275, -140).
    const int column = (level - 1) % kColumns, row = (level - 1) / kColumns;
    const glm::vec2 at(-495.0f + 110.0f * static_cast<float>(column), 140.0f - 140.0f * static_cast<float>(row));
    // Fully transparent, but it is the part that takes the tap for the whole tile.
    Image& hit = ui::image(grid, "Level" + std::to_string(level), {{0.5f, 0.5f}, {96, 120}, at}, rgb(0xFFFFFF, 0.0f));
    auto& tile = hit.gameObject().addComponent<LevelUIController>();
    tile.levelID = level;
    Button& pick = hit.gameObject().addComponent<Button>();
    onClick(pick, "LevelSelectionMenuManager.onLevelClick", screen,
            [t = ObjectRef<LevelUIController>(&tile)](LevelSelectionMenuManager& s) {
                // Tested first, so a click does nothing once the reference is empty.
                if (t) s.onLevelClick(*t);
            },
            std::to_string(level));

    // Shared by the four faces so that they cover one another exactly. It fills the top 92 of the
    // tile's 120 units and leaves the rest for the stars.
    const UiPlace face{{0.5f, 1}, {92, 92}, {0, -46}};
    Image& normal = ui::image(hit.transform(), "Button", face, kBlue);
    normal.cornerRadius = 20.0f;
    Image& current = ui::image(hit.transform(), "Current", face, kOrange);
    current.cornerRadius = 20.0f;
    current.gameObject().addComponent<FocusPreferred>(); // the keyboard's focus starts on the current level
    Image& locked = ui::image(hit.transform(), "Locked", face, kGrey);
    locked.cornerRadius = 20.0f;
    ui::image(locked.transform(), "Icon", {{0.5f, 0.5f}, {34, 34}, {0, -22}}, rgb(0xFFFFFF), MenuIcons::lock());
    Image& offer = ui::image(hit.transform(), "VideoUnlock", face, kPurple);
    offer.cornerRadius = 20.0f;
    ui::image(offer.transform(), "Icon", {{0.5f, 0.5f}, {34, 34}, {0, -22}}, rgb(0xFFFFFF), MenuIcons::video());
    // Otherwise a face would catch the tap meant for the tile beneath it.
    for (Image* look : {&normal, &current, &locked, &offer}) look->raycastTarget = false;
    tile.levelButton = &normal.gameObject();
    tile.levelButtonCurrent = &current.gameObject();
    tile.lockImage = &locked.gameObject();
    tile.freeLockedImage = &offer.gameObject();

    // Sits 14 above the face's centre, clear of the lock and video icons 22 below it. Its text
    // starts empty.
    Text& number = label(hit.transform(), "Number", {{0.5f, 1}, {92, 44}, {0, -32}}, "", 30.0f, rgb(0xFFFFFF));
    number.shadow = true;
    tile.levelNoText = &number;
    // Filled first, then outline: the order matters to whoever picks by index.
    tile.starsSpriteList = {MenuIcons::star(), MenuIcons::starOutline()};
    for (int i = 0; i < 3; ++i) {
        Image& star = ui::image(hit.transform(), "Star" + std::to_string(i + 1), {{0.5f, 0}, {28, 28}, {-30.0f + 30.0f * i, 12}}, kGold,
                                MenuIcons::starOutline());
        star.raycastTarget = false;
        tile.starsList.emplace_back(&star);
    }
    return tile;
}

} // namespace

GameObject& buildLevelScreen(Transform& screens, MainMenuManager& nav) {
    GameObject& screen = screenFrame(screens, "LevelMenu", "CHOOSE A LEVEL", nav);
    // Added before the tiles, since each tile's click is bound to it.
    auto& levels = screen.addComponent<LevelSelectionMenuManager>();
    levels.menuManger = &nav;
    // Opaque, as the other cards: the showroom is left out of the frame behind it.
    Image& board = card(screen.transform(), "Board", {{0.5f, 0.5f}, {1160, 470}, {0, -40}});
    // Added in order, so level n is at index n - 1.
    for (int level = 1; level <= kLevels; ++level) levels.levelsList.emplace_back(&levelTile(board.transform(), level, levels));
    return screen;
}

} // namespace vd
