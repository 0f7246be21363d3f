/*
 * Builds the garage screen and wires it to the component that runs it. The widgets hold no logic
 * of their own: bars, prices, lock and purchase buttons are handed to VehicleMenuManager through
 * its fields, and clicks go either to it or to the MainMenuManager navigator. The one component
 * defined here keeps the name plate in step with the profile's selected bicycle. Since
 * buildGarageScreen starts from screenFrame, the finished screen is returned hidden.
 */
#include "bicycle/BicycleTemplates.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuProfile.h"
#include "menu/VehicleMenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/SpriteArt.h"
#include "scenes/menu/MenuIcons.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/MenuStyle.h"
#include "scenes/menu/Showroom.h"

#include <algorithm>
#include <cctype>

namespace vd {
namespace {

using namespace menustyle;

// The selected bicycle's name and number over the stage.
class SelectedBicycleLabel : public Component {
public:
    ObjectRef<Text> name, number;

protected:
    // Reads the selection again each frame, so no one has to tell the label of a change. Running
    // late in the frame lets it pick up a selection made in that frame's update.
    void lateUpdate() override {
        const PlayerDataSerializeable* p = menu::profile();
        const auto& bikes = playerBicycles();
        // Without a profile the label shows bicycle 1.
        const int selected = p ? p->CurrentSelectedVehicle : 1;
        // A number outside the list leaves the last text standing; it also guards the index below,
        // where number 1 reads entry 0.
        if (selected < 1 || selected > static_cast<int>(bikes.size())) return;
        std::string shown = bikes[static_cast<std::size_t>(selected - 1)].name;
        // The parameter is unsigned char because std::toupper is undefined for negative values,
        // which a plain char above 127 can be.
        std::transform(shown.begin(), shown.end(), shown.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (name) name->text = shown;
        if (number) number->text = std::to_string(selected) + " / " + std::to_string(bikes.size());
    }
};

// Four ratings, each a track with the rating after the next upgrade (pale) under the rating now.
void statBars(Transform& screen, VehicleMenuManager& garage) {
    Image& box = card(screen, "Stats", {{0, 0.5f}, {310, 330}, {180, -10}});
    label(box.transform(), "Heading", {{0.5f, 1}, {290, 40}, {0, -34}}, "RATINGS", 26.0f, kInk);
    // bars points at one of the garage component's own lists, so the loop below fills that
    // component directly.
    struct Row {
        const char* caption;
        std::vector<ObjectRef<Image>>* bars;
        Color color;
    };
    // The captions and the list names do not all match: the STAMINA row fills N2oBars. The pairing
    // is fixed by this table alone.
    const Row rows[] = {{"SPEED", &garage.SpeedBars, kOrange}, {"ACCELERATION", &garage.AccBars, kGreen},
                        {"CONTROL", &garage.CtrlBars, kBlue}, {"STAMINA", &garage.N2oBars, kPurple}};
    float y = -90.0f;
    for (const Row& row : rows) {
        label(box.transform(), std::string(row.caption) + "Caption", {{0, 1}, {270, 26}, {155, y}}, row.caption, 18.0f, kMutedInk,
              TextAnchor::MiddleLeft);
        Image& track = ui::image(box.transform(), std::string(row.caption) + "Track", {{0, 1}, {270, 16}, {155, y - 26}}, kTrack);
        track.cornerRadius = 8.0f;
        // Each list ends up as the pale bar at index 0 and the solid one at index 1. Code that
        // sets the fills relies on this order, so keep it when changing the loop.
        for (int i = 0; i < 2; ++i) {
            Color c = row.color;
            if (i == 0) c.a = 0.35f; // the preview of the next upgrade
            Image& bar = ui::image(track.transform(), i == 0 ? "Next" : "Now", UiPlace::fill(), c);
            bar.cornerRadius = 8.0f;
            // Filled lets a rating show as part of the track's width. The amount itself is not set
            // here but left to the garage component, which holds the bars.
            bar.type = Image::Type::Filled;
            row.bars->emplace_back(&bar);
        }
        // Rows start at -90, -150, -210 and -270, and each track lies 26 lower, so the last one at
        // -296 still fits the card's height of 330.
        y -= 60.0f;
    }
}

// A wide button with a caption and a price: an icon and a number (returned).
Text& priceButton(Transform& parent, Button*& made, const std::string& name, const std::string& caption, SpritePtr icon, Color iconColor) {
    // The button comes back through made, for the caller to bind and to show or hide, while the
    // return value is the text that changes with the price. The button's own text stays empty
    // because the caption and price are separate children.
    made = &button(parent, name, {{1, 0}, {300, 96}, {-190, 70}}, "", kOrange);
    label(made->transform(), "Caption", {{0.5f, 1}, {280, 34}, {0, -26}}, caption, 26.0f, rgb(0xFFFFFF)).shadow = true;
    // The icon lets the pointer through, so that a click on it reaches the button beneath.
    ui::image(made->transform(), "Icon", {{0.5f, 0}, {34, 34}, {-48, 28}}, iconColor, std::move(icon)).raycastTarget = false;
    Text& price = label(made->transform(), "Price", {{0.5f, 0}, {140, 34}, {50, 28}}, "0", 28.0f, rgb(0xFFFFFF), TextAnchor::MiddleLeft);
    price.shadow = true;
    return price;
}

// Buy, Upgrade and the full plate have the same size and place, so they cover one another and only
// one is meant to be seen at a time. The garage component gets all three objects and their two
// price texts.
void purchaseButtons(Transform& screen, VehicleMenuManager& garage, MainMenuManager& nav) {
    Button* buy = nullptr;
    garage.BuyPrice = &priceButton(screen, buy, "Buy", "BUY", SpriteArt::coin(), rgb(0xFFFFFF));
    // The click only asks the navigator to open a popup; nothing is bought by this button
    // directly.
    onClick(*buy, "MainMenuManager.openCarUnlockPopup", nav, &MainMenuManager::openCarUnlockPopup);
    garage.BuyButton = &buy->gameObject();

    Button* upgrade = nullptr;
    garage.UpgradePrice = &priceButton(screen, upgrade, "Upgrade", "UPGRADE", MenuIcons::cash(), rgb(0xFFFFFF));
    onClick(*upgrade, "MainMenuManager.openCarUpGradePopup", nav, &MainMenuManager::openCarUpGradePopup);
    garage.UpgradeButton = &upgrade->gameObject();

    // A plain image with no click bound to it, although the field that takes it is called a
    // button.
    Image& full = ui::image(screen, "FullyUpgraded", {{1, 0}, {300, 96}, {-190, 70}}, kGrey);
    full.cornerRadius = 30.0f;
    label(full.transform(), "Text", UiPlace::fill(), "FULLY UPGRADED", 26.0f, rgb(0xFFFFFF)).shadow = true;
    garage.FullyUpgradedButton = &full.gameObject();
}

} // namespace

GameObject& buildGarageScreen(Transform& screens, MainMenuManager& nav, const Showroom& showroom) {
    GameObject& screen = screenFrame(screens, "GarageMenu", "GARAGE", nav);
    auto& garage = screen.addComponent<VehicleMenuManager>();
    garage.menuManger = &nav;
    // The order of the showroom's bicycles becomes the order of GarageCars, so a bicycle keeps the
    // same index in both.
    for (GameObject* bike : showroom.bicycles) garage.GarageCars.emplace_back(bike);
    garage.target = showroom.driveOffTarget;
    // Found by the name that screenFrame gives its back button; renaming it there breaks this
    // lookup.
    garage.back = &screen.transform().find("Back")->gameObject();

    Transform& t = screen.transform();
    Button& previous = roundButton(t, "Previous", {0.5f, 0.5f}, {-250, 10}, 84, MenuIcons::chevron(), kBlue);
    // The chevron is drawn pointing right, so the left button turns it by half a circle.
    previous.transform().find("Icon")->setLocalEulerAngles({0.0f, 0.0f, 180.0f});
    onClick(previous, "VehicleMenuManager.loadPreviousCar", garage, &VehicleMenuManager::loadPreviousCar);
    Button& next = roundButton(t, "Next", {0.5f, 0.5f}, {250, 10}, 84, MenuIcons::chevron(), kBlue);
    onClick(next, "VehicleMenuManager.loadNextCar", garage, &VehicleMenuManager::loadNextCar);

    auto& names = screen.addComponent<SelectedBicycleLabel>();
    Image& plate = ui::image(t, "NamePlate", {{0.5f, 1}, {300, 84}, {0, -130}}, kPaper);
    plate.cornerRadius = 24.0f;
    // Both texts start empty; SelectedBicycleLabel fills them in its first late update.
    names.name = &label(plate.transform(), "BikeName", {{0.5f, 1}, {280, 50}, {0, -30}}, "", 38.0f, kInk);
    names.number = &label(plate.transform(), "BikeNumber", {{0.5f, 0}, {200, 26}, {0, 16}}, "", 18.0f, kMutedInk);

    Image& lock = ui::image(t, "Locked", {{0.5f, 0.5f}, {190, 56}, {0, 150}}, kRed);
    lock.cornerRadius = 32.0f;
    ui::image(lock.transform(), "Icon", {{0, 0.5f}, {40, 40}, {38, 0}}, rgb(0xFFFFFF), MenuIcons::lock());
    label(lock.transform(), "Text", {{0, 0.5f}, {120, 50}, {118, 0}}, "LOCKED", 26.0f, rgb(0xFFFFFF));
    // Only the plate is handed over; its icon and text are children and go with it when it is
    // shown or hidden.
    garage.carLock = &lock.gameObject();

    statBars(t, garage);
    Button& video = roundButton(t, "FreeGold", {0, 0}, {80, 95}, 80, MenuIcons::video(), kPurple, "Free gold");
    onClick(video, "VehicleMenuManager.ShowRewardedAdd", garage, &VehicleMenuManager::ShowRewardedAdd);
    purchaseButtons(t, garage, nav);
    Button& ride = button(t, "Ride", {{0.5f, 0}, {300, 96}, {0, 70}}, "RIDE", kGreen, MenuIcons::play());
    // Goes on to the mode menu; the ride itself does not start from here.
    onClick(ride, "MainMenuManager.openGameModesMenu", nav, &MainMenuManager::openGameModesMenu);
    return screen;
}

} // namespace vd
