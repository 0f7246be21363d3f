/*
 * Builds the menu's popups and hands them back in a list indexed by SubMenuNames. A builder gets a
 * card from popup(), puts the popup's component on it where it has one, gives that component the
 * texts or bars it works with, and binds the buttons. It returns the card's parent, the
 * full-screen shade, because hiding the card alone would leave the screen dimmed. Some buttons
 * carry several calls, and the order of binding matters: a reward is paid before the balances are
 * refreshed. The screens must be built first, since the bike popups look for the garage while they
 * are being made.
 */
#include "menu/CarUnlockPopupMenu.h"
#include "menu/CongratsPopup.h"
#include "menu/LevelUpMenuManager.h"
#include "menu/Loading.h"
#include "menu/MainMenuManager.h"
#include "menu/OutOfCashMenu.h"
#include "menu/VehicleMenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CentredButtonRow.h"
#include "platform/ui/SpriteArt.h"
#include "scenes/menu/MenuIcons.h"
#include "scenes/menu/MenuPopupParts.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/MenuStyle.h"
#include "scenes/menu/RideLoadProgress.h"

namespace vd {

using namespace menustyle;

// Anchored to the card's top-right corner with its centre 18 units in from both edges. At 56
// across its radius is 28, so the cross overhangs the card by 10 on those sides.
Button& closeButton(Image& card, MainMenuManager& nav) {
    Button& close = roundButton(card.transform(), "Close", {1, 1}, {-18, -18}, 56, MenuIcons::close(), kRed);
    onClick(close, "MainMenuManager.CloseSubMenu", nav, &MainMenuManager::CloseSubMenu);
    return close;
}

// Buttons are 220 wide, so a pair at x = -120 and 120 covers -230 to -10 and 10 to 230. That
// leaves a gap of 20 and stays inside a card 560 wide, which reaches 280 to each side.
Button& popupButton(Image& card, const std::string& name, const std::string& caption, Color color, float x) {
    return button(card.transform(), name, {{0.5f, 0}, {220, 70}, {x, 62}}, caption, color);
}

Text& message(Image& card, const std::string& text, float y, float size) {
    // Leaves a margin of 30 on each side: a card 560 wide gives 500 for the text. The height
    // follows the font size, 22 giving 57.2, which is room for two lines.
    const float width = card.rectTransform().sizeDelta.x - 60.0f;
    return label(card.transform(), "Message", {{0.5f, 0.5f}, {width, size * 2.6f}, {0, y}}, text, size, kMutedInk);
}

// The icon spans 32 to 88 of the 300-wide row and the number starts at 95. The number is
// left-aligned, so more digits grow away from the icon.
Text& amount(Image& card, const std::string& name, SpritePtr icon, Color iconColor, float y) {
    GameObject& row = ui::group(card.transform(), name, {{0.5f, 0.5f}, {300, 64}, {0, y}});
    ui::image(row.transform(), "Icon", {{0, 0.5f}, {56, 56}, {60, 0}}, iconColor, std::move(icon));
    return label(row.transform(), "Value", {{0, 0.5f}, {200, 64}, {195, 0}}, "0", 46.0f, kInk, TextAnchor::MiddleLeft);
}

void closesOnClick(Button& control, MainMenuManager& nav) {
    onClick(control, "MainMenuManager.CloseSubMenu", nav, &MainMenuManager::CloseSubMenu);
}

void refreshesOnClick(Button& control, MainMenuManager& nav) {
    onClick(control, "MainMenuManager.RefreshData", nav, &MainMenuManager::RefreshData);
}

namespace {

// Null when the scene holds no garage, so a caller must test the result before binding to it.
VehicleMenuManager* garageOf() { return GameObject::findObjectOfType<VehicleMenuManager>(true); }

// One builder for two popups that differ in name, words, icon and the garage operation behind
// Confirm. Cancel and the cross just close; neither touches the garage.
GameObject& carPricePopup(Transform& popups, MainMenuManager& nav, bool upgrade) {
    Image& box = popup(popups, upgrade ? "CarUpgradePopup" : "CarUnlockPopup", {560, 360}, upgrade ? "UPGRADE THIS BIKE?" : "BUY THIS BIKE?");
    message(box, upgrade ? "Every rating goes up by a tenth." : "It is yours for good.", 80, 22);
    auto& price = box.gameObject().addComponent<CarUnlockPopupMenu>();
    price.isUpgrade = upgrade;
    // The coin is tinted white, which leaves its own colours as they are, while the cash icon is
    // drawn white and takes its green from the tint.
    price.requiredCoins = &amount(box, "Price", upgrade ? MenuIcons::cash() : SpriteArt::coin(), upgrade ? kGreen : rgb(0xFFFFFF), 10);
    closesOnClick(popupButton(box, "Cancel", "CANCEL", kGrey, -120), nav);
    Button& confirm = popupButton(box, "Confirm", upgrade ? "UPGRADE" : "BUY", kOrange, 120);
    // The garage lives on its screen; it is found when the popup is built, after the screens.
    if (VehicleMenuManager* garage = garageOf()) {
        if (upgrade)
            onClick(confirm, "VehicleMenuManager.upgrade", *garage, &VehicleMenuManager::upgrade);
        else
            onClick(confirm, "VehicleMenuManager.Unlock", *garage, &VehicleMenuManager::Unlock);
    }
    // Bound after the garage's operation and outside the test for it, so Confirm still closes the
    // popup when no garage was found.
    closesOnClick(confirm, nav);
    closeButton(box, nav);
    return box.transform().parent()->gameObject();
}

// Shows how much is missing, in which currency, and what the player owns. OutOfCashMenu receives
// the three texts and the gold button's object, so one popup can serve different currencies.
GameObject& outOfCashPopup(Transform& popups, MainMenuManager& nav) {
    Image& box = popup(popups, "OutOfCash", {560, 420}, "NOT ENOUGH!");
    auto& shortfall = box.gameObject().addComponent<OutOfCashMenu>();
    label(box.transform(), "MissingCaption", {{0.5f, 0.5f}, {500, 30}, {0, 95}}, "YOU ARE SHORT OF", 20.0f, kMutedInk);
    // Right-aligned and ending at x = 80, while the currency starts at x = 90 and is left-aligned.
    // The two read as one phrase, such as "250 GOLD", however many digits there are.
    shortfall.requiredCoins = &label(box.transform(), "Missing", {{0.5f, 0.5f}, {300, 60}, {-70, 45}}, "0", 50.0f, kRed,
                                     TextAnchor::MiddleRight);
    shortfall.currencyText = &label(box.transform(), "Currency", {{0.5f, 0.5f}, {160, 60}, {170, 45}}, "GOLD", 34.0f, kInk,
                                    TextAnchor::MiddleLeft);
    GameObject& owned = ui::group(box.transform(), "Owned", {{0.5f, 0.5f}, {500, 40}, {0, -20}});
    // Both halves meet near the middle of the 500-wide row: the caption ends at 250 and the value
    // starts at 260.
    label(owned.transform(), "Caption", {{0, 0.5f}, {250, 40}, {125, 0}}, "You have", 22.0f, kMutedInk, TextAnchor::MiddleRight);
    shortfall.totalCoins = &label(owned.transform(), "Value", {{1, 0.5f}, {230, 40}, {-125, 0}}, "0", 26.0f, kInk, TextAnchor::MiddleLeft);
    // Free gold is offered only for a gold shortfall; alone, OK stands in the middle.
    Button& gold = popupButton(box, "FreeGold", "FREE GOLD", kPurple, -120);
    onClick(gold, "MainMenuManager.AdGold", nav, &MainMenuManager::AdGold);
    shortfall.goldOffer = &gold.gameObject();
    Button& ok = popupButton(box, "Ok", "OK", kBlue, 120);
    closesOnClick(ok, nav);
    auto& row = box.gameObject().addComponent<CentredButtonRow>();
    // Equal to the distance between the places the buttons were given, -120 and 120, so the pair
    // keeps its usual layout when both are shown.
    row.spacing = 240.0f;
    for (Button* b : {&gold, &ok}) row.buttons.emplace_back(b->gameObject().getComponent<RectTransform>());
    closeButton(box, nav);
    return box.transform().parent()->gameObject();
}

// Takes no navigator because the card has no buttons: the player cannot dismiss it from here.
GameObject& loadingPopup(Transform& popups) {
    Image& box = popup(popups, "Loading", {560, 260}, "LOADING");
    message(box, "Pumping the tyres...", 20, 22);
    Image& track = ui::image(box.transform(), "Track", {{0.5f, 0}, {440, 22}, {0, 60}}, kTrack);
    track.cornerRadius = 11.0f;
    Image& bar = ui::image(track.transform(), "Bar", UiPlace::fill(), kGreen);
    bar.cornerRadius = 11.0f;
    // A filled image is cut to its fill amount, so the bar can span the whole track and still
    // start out empty.
    bar.type = Image::Type::Filled;
    bar.setFillAmount(0.0f);
    auto& loading = box.gameObject().addComponent<Loading>();
    loading.fillBar = &bar;
    // Progress passes through two components on the card: RideLoadProgress holds the Loading, and
    // Loading holds the bar.
    box.gameObject().addComponent<RideLoadProgress>().loading = &loading;
    return box.transform().parent()->gameObject();
}

// Claim is the card's one button and there is no cross, so the card offers no way to close it
// without taking the reward.
GameObject& congratsPopup(Transform& popups, MainMenuManager& nav) {
    Image& box = popup(popups, "Congrats", {520, 380}, "CONGRATULATIONS!", kGreen);
    message(box, "Thanks for watching. Your reward:", 90, 22);
    auto& reward = box.gameObject().addComponent<CongratsPopup>();
    reward.requiredCoins = &amount(box, "Reward", SpriteArt::coin(), rgb(0xFFFFFF), 15);
    Button& claim = popupButton(box, "Claim", "CLAIM", kGreen, 0);
    onClick(claim, "CongratsPopup.giveReward", reward, &CongratsPopup::giveReward);
    // Must follow giveReward, or the refresh would read the balances from before the payment.
    refreshesOnClick(claim, nav);
    closesOnClick(claim, nav);
    return box.transform().parent()->gameObject();
}

// Claim works as in the congratulation popup: pay, refresh, close, with no cross to skip the
// reward.
GameObject& rankUpPopup(Transform& popups, MainMenuManager& nav) {
    Image& box = popup(popups, "LevelUp", {520, 420}, "RANK UP!", kOrange);
    auto& rankUp = box.gameObject().addComponent<LevelUpMenuManager>();
    label(box.transform(), "RankCaption", {{0.5f, 0.5f}, {300, 30}, {0, 110}}, "YOU REACHED RANK", 20.0f, kMutedInk);
    rankUp.rankText = &label(box.transform(), "Rank", {{0.5f, 0.5f}, {300, 70}, {0, 60}}, "2", 64.0f, kBlue);
    rankUp.requiredCoins = &amount(box, "Reward", SpriteArt::coin(), rgb(0xFFFFFF), -15);
    Button& claim = popupButton(box, "Claim", "CLAIM", kGreen, 0);
    onClick(claim, "LevelUpMenuManager.giveReward", rankUp, &LevelUpMenuManager::giveReward);
    refreshesOnClick(claim, nav);
    closesOnClick(claim, nav);
    return box.transform().parent()->gameObject();
}

// A popup of plain text with no component of its own. When closable, the message moves up to y =
// 30 to clear the OK button, whose top edge lies at -53 from the centre of the 300-high card.
// Otherwise it sits near the middle, and closing the notice is left to code outside the card.
GameObject& notice(Transform& popups, MainMenuManager& nav, const char* name, const char* title, const char* text, bool closable) {
    Image& box = popup(popups, name, {540, 300}, title);
    message(box, text, closable ? 30 : -10, 24);
    if (closable) {
        closesOnClick(popupButton(box, "Ok", "OK", kBlue, 0), nav);
        closeButton(box, nav);
    }
    return box.transform().parent()->gameObject();
}

} // namespace

std::vector<GameObject*> buildPopups(Transform& popups, MainMenuManager& nav) {
    // Starts out all null, so a number that gets no popup below stays null instead of shifting the
    // ones after it.
    std::vector<GameObject*> list(kMenuPopupCount, nullptr);
    // Gives the slot itself for assignment. The index is not checked, so kMenuPopupCount must
    // exceed the highest SubMenuNames value used here.
    const auto at = [&list](SubMenuNames p) -> GameObject*& { return list[static_cast<std::size_t>(p)]; };
    at(SubMenuNames::SETTING_MENU) = &buildSettingsPopup(popups, nav);
    at(SubMenuNames::CAR_UNLOCK_POPUP) = &carPricePopup(popups, nav, false);
    at(SubMenuNames::CAR_UPGRADE_POPUP) = &carPricePopup(popups, nav, true);
    at(SubMenuNames::OUT_OF_CASH) = &outOfCashPopup(popups, nav);
    at(SubMenuNames::ENV_UNLOCK_POPUP) = &buildEnvironmentUnlockPopup(popups, nav);
    at(SubMenuNames::LOADING) = &loadingPopup(popups);
    at(SubMenuNames::CONGRATS_POPUP) = &congratsPopup(popups, nav);
    at(SubMenuNames::FREE_GOLD_POPUP) = &buildFreeGoldPopup(popups, nav);
    at(SubMenuNames::LEVEL_UP) = &rankUpPopup(popups, nav);
    at(SubMenuNames::LEVEL_UNLOCK_POPUP) = &buildLevelUnlockPopup(popups, nav);
    at(SubMenuNames::NO_VIDEO_POPUP) =
        &notice(popups, nav, "NoVideo", "NO VIDEO", "There is no video to watch right now.\nPlease try again later.", true);
    at(SubMenuNames::VIEW_AD) = &notice(popups, nav, "ViewAd", "ADVERTISEMENT", "An advertisement is coming up...", false);
    return list;
}

} // namespace vd
