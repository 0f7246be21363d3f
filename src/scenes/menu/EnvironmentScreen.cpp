// The environment screen: a card per world a free ride can go to, each a small view of its sky
// and ground. An open world loads the ride; a locked one shows its price and is bought with gold.
#include "ambience/EnvironmentLook.h"
#include "menu/EnviornmentSelectionMenu.h"
#include "menu/EnvironmentLockController.h"
#include "menu/MainMenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/SpriteArt.h"
#include "scenes/menu/MenuIcons.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/MenuStyle.h"

#include <algorithm>
#include <cctype>

namespace vd {
namespace {

using namespace menustyle;

struct WorldCard {
    int id; // the environment's number; the picker rides 1 to 3
    const char* blurb;
};

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

const UiPlace kView{{0.5f, 1}, {290, 170}, {0, -100}};
const UiPlace kAction{{0.5f, 0}, {180, 54}, {0, 50}}; // the ride pill, or the price over it

// The world through a window: its noon sky with the sun, hills in its stone, and its grass.
void view(Transform& card, const EnvironmentLook& look) {
    const SkyColours& sky = look.skies[0];
    Image& window = ui::image(card, "View", kView, sky.top);
    window.cornerRadius = 16.0f;
    ui::image(window.transform(), "Horizon", {{0.5f, 0}, {290, 44}, {0, 60}}, sky.horizon);
    ui::image(window.transform(), "Sun", {{0.5f, 0.5f}, {44, 44}, {80, 38}}, sky.sun, SpriteArt::circle());
    ui::image(window.transform(), "Hills", {{0.5f, 0}, {170, 120}, {-50, 95}}, look.stone.varied, MenuIcons::mountain());
    Image& ground = ui::image(window.transform(), "Ground", {{0.5f, 0}, {290, 50}, {0, 25}}, look.grass.base);
    ground.cornerRadius = 16.0f;
    // A picture only: taps go to the card.
    for (Image* part : window.gameObject().getComponentsInChildren<Image>()) part->raycastTarget = false;
}

// Over a locked world: a padlock on its view, and the gold it costs in place of the ride pill.
void lockCover(Transform& card, EnvironmentLockController& lock) {
    GameObject& cover = ui::group(card, "Lock");
    Image& dim = ui::image(cover.transform(), "Dim", kView, rgb(0x1B2A41, 0.5f));
    dim.cornerRadius = 16.0f;
    ui::image(dim.transform(), "Icon", {{0.5f, 0.5f}, {80, 80}, {}}, rgb(0xFFFFFF), MenuIcons::lock());
    Image& pill = ui::image(cover.transform(), "Price", kAction, kOrange);
    pill.cornerRadius = 27.0f;
    ui::image(pill.transform(), "Coin", {{0, 0.5f}, {38, 38}, {34, 0}}, rgb(0xFFFFFF), SpriteArt::coin());
    Text& price = label(pill.transform(), "Value", {{0, 0.5f}, {120, 50}, {118, 0}}, "0", 28.0f, rgb(0xFFFFFF), TextAnchor::MiddleLeft);
    price.shadow = true;
    for (Image* part : cover.getComponentsInChildren<Image>()) part->raycastTarget = false; // a tap buys, through the card
    lock.lockOverLay = &cover;
    lock.priceText = &price;
}

void worldCard(Transform& row, const WorldCard& world, float x, EnviornmentSelectionMenu& picker) {
    const EnvironmentLook& look = environmentLook(world.id);
    Image& face = card(row, "World" + std::to_string(world.id), {{0.5f, 0.5f}, {330, 400}, {x, 0}});
    onClick(face.gameObject().addComponent<Button>(), "EnviornmentSelectionMenu.SelectEnviornMent", picker,
            [id = world.id](EnviornmentSelectionMenu& p) { p.SelectEnviornMent(id); }, std::to_string(world.id));
    view(face.transform(), look);
    label(face.transform(), "Name", {{0.5f, 0}, {310, 44}, {0, 175}}, upper(look.name), 30.0f, kInk);
    Text& blurb = label(face.transform(), "Blurb", {{0.5f, 0}, {300, 60}, {0, 122}}, world.blurb, 18.0f, kMutedInk);
    blurb.font = FontStyle::Regular;
    Image& ride = ui::image(face.transform(), "Ride", kAction, kGreen);
    ride.cornerRadius = 27.0f;
    ride.raycastTarget = false;
    label(ride.transform(), "Text", UiPlace::fill(), "RIDE", 24.0f, rgb(0xFFFFFF)).shadow = true;

    auto& lock = face.gameObject().addComponent<EnvironmentLockController>();
    lock.EnvironmentId = world.id;
    lockCover(face.transform(), lock);
}

} // namespace

GameObject& buildEnvironmentScreen(Transform& screens, MainMenuManager& nav) {
    GameObject& screen = screenFrame(screens, "EnvironmentMenu", "CHOOSE A WORLD", nav);
    auto& picker = screen.addComponent<EnviornmentSelectionMenu>();
    picker.menuManger = &nav;
    const WorldCard worlds[] = {
        {1, "Summer meadows, pines\nand farm fences"},
        {2, "Red rock and mesas\nunder a low sun"},
        {3, "Snowfields and cabins\nbelow white mountains"},
    };
    GameObject& row = ui::group(screen.transform(), "Worlds", {{0.5f, 0.5f}, {1160, 400}, {0, -30}});
    float x = -370.0f;
    for (const WorldCard& world : worlds) {
        worldCard(row.transform(), world, x, picker);
        x += 370.0f;
    }
    return screen;
}

} // namespace vd
