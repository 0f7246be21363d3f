/*
 * Paints a level button from the live profile each time it is enabled. RefreshState compares
 * levelID with the current mode's last unlocked level to pick one of four looks, then fills the
 * star row. The profile pointer is fetched anew on each refresh.
 */
#include "menu/LevelUIController.h"

#include "menu/AdsHooks.h"
#include "menu/MenuProfile.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace vd {

void LevelUIController::onEnable() {
    menu::setNumber(levelNoText, levelID);
    RefreshState();
}

void LevelUIController::RefreshState() {
    playerData = menu::profile();
    if (!playerData) return;
    // Free ride has no progress fields, so the four looks stay as they were.
    if (const menu::ModeProgress progress = menu::progressOf(*playerData, MConstants::CurrentGameMode)) {
        const int last = *progress.lastUnlocked;
        if (levelID > last) {
            menu::setShown(levelButton, false);
            menu::setShown(levelButtonCurrent, false);
            // With level 5 the last unlocked and a video ready, level 6 shows the offer and level
            // 7 the lock.
            const bool offer = levelID == last + 1 && menu::rewardedVideoReady();
            menu::setShown(freeLockedImage, offer);
            menu::setShown(lockImage, !offer);
        } else {
            menu::setShown(freeLockedImage, false);
            menu::setShown(lockImage, false);
            const bool current = levelID == *progress.selected;
            menu::setShown(levelButtonCurrent, current);
            menu::setShown(levelButton, !current);
        }
    }
    const auto& stars = playerData->StarsList;
    const auto index = static_cast<std::size_t>(levelID - 1);
    // Levels count from 1 and the list from 0; a level with no entry shows no earned stars.
    const int earned = stars && levelID >= 1 && index < stars->size() ? (*stars)[index] : 0;
    for (std::size_t i = 0; i < starsList.size(); ++i)
        if (starsList[i]) starsList[i]->sprite = starsSpriteList[static_cast<int>(i) < earned ? 0 : 1];
}

} // namespace vd
