// The popups that offer something: an environment to buy, gold or a level for a video.
#include "menu/CongratsPopup.h"
#include "menu/EnviornmentSelectionMenu.h"
#include "menu/EnvironmentPopupManager.h"
#include "menu/FreeGoldPopup.h"
#include "menu/LevelSelectionMenuManager.h"
#include "menu/MainMenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/SpriteArt.h"
#include "scenes/menu/MenuIcons.h"
#include "scenes/menu/MenuPopupParts.h"
#include "scenes/menu/MenuStyle.h"

namespace vd {

using namespace menustyle;

// Asks before an environment is bought. The price text goes to EnvironmentPopupManager, and the
// purchase itself goes to the selection menu on the environment screen.
GameObject& buildEnvironmentUnlockPopup(Transform& popups, MainMenuManager& nav) {
    Image& box = popup(popups, "EnvironmentUnlock", {560, 360}, "UNLOCK THIS WORLD?");
    message(box, "A new world to ride, for good.", 80, 22);
    box.gameObject().addComponent<EnvironmentPopupManager>().requiredCoins = &amount(box, "Price", SpriteArt::coin(), rgb(0xFFFFFF), 10);
    closesOnClick(popupButton(box, "Cancel", "CANCEL", kGrey, -120), nav);
    Button& confirm = popupButton(box, "Confirm", "UNLOCK", kOrange, 120);
    // Found once, while building, so the environment screen has to exist by then. Without it
    // Confirm is left with no action, while Cancel and the cross still close the popup.
    if (auto* picker = GameObject::findObjectOfType<EnviornmentSelectionMenu>(true))
        onClick(confirm, "EnviornmentSelectionMenu.UnlockEnviornment", *picker, &EnviornmentSelectionMenu::UnlockEnviornment);
    closeButton(box, nav);
    return box.transform().parent()->gameObject();
}

// Offers gold for a video. The amount is written once at building time from the constant the
// congratulation popup also defines, so it needs no updating when the popup opens.
GameObject& buildFreeGoldPopup(Transform& popups, MainMenuManager& nav) {
    Image& box = popup(popups, "FreeGold", {560, 380}, "FREE GOLD", kPurple);
    message(box, "Watch a short video and the gold is yours.", 80, 22);
    // The gold a watched video pays is the congratulation popup's reward.
    amount(box, "Reward", SpriteArt::coin(), rgb(0xFFFFFF), 10).text = std::to_string(CongratsPopup::kDefaultReward);
    auto& offer = box.gameObject().addComponent<FreeGoldPopup>();
    // Stands alone in the middle, at x = 0. It is bound to WatchVideo and not to closing; the
    // cross is the control here that closes the offer.
    Button& watch = popupButton(box, "Watch", "WATCH", kPurple, 0);
    onClick(watch, "FreeGoldPopup.WatchVideo", offer, &FreeGoldPopup::WatchVideo);
    closeButton(box, nav);
    return box.transform().parent()->gameObject();
}

// Offers the next level for a video. Unlike the purchase popups it shows no price and has no
// component of its own.
GameObject& buildLevelUnlockPopup(Transform& popups, MainMenuManager& nav) {
    Image& box = popup(popups, "LevelUnlock", {560, 360}, "UNLOCK THE NEXT LEVEL", kPurple);
    message(box, "Watch a short video to open the next level now.", 40, 22);
    // The object is still named Cancel, as in the other popups, though the player reads LATER.
    closesOnClick(popupButton(box, "Cancel", "LATER", kGrey, -120), nav);
    Button& watch = popupButton(box, "Watch", "WATCH", kPurple, 120);
    // The offer closes before the video is asked for, so a "no video" notice stays on screen.
    closesOnClick(watch, nav);
    // Added as the second call on Watch. If no level manager is found, Watch merely closes the
    // offer.
    if (auto* levels = GameObject::findObjectOfType<LevelSelectionMenuManager>(true))
        onClick(watch, "LevelSelectionMenuManager.UnlockLevelButtonClik", *levels, &LevelSelectionMenuManager::UnlockLevelButtonClik);
    closeButton(box, nav);
    return box.transform().parent()->gameObject();
}

} // namespace vd
