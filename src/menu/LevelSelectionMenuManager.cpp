/*
 * Turns a click on a level into the current level and then opens the vehicle menu. onLevelClick()
 * checks the level against the progress of the current game mode, stores it and passes on to
 * SelectEnviornMent(), which reports the start and schedules LoadLevel(). UnlockLevel() moves that
 * same progress forward. The profile is fetched in onEnable(), so clicks before that are ignored.
 */
#include "menu/LevelSelectionMenuManager.h"

#include "ads/AnalyticsEvents.h"
#include "menu/AdsHooks.h"
#include "menu/LevelUIController.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuProfile.h"

namespace vd {

void LevelSelectionMenuManager::awake() { Instance = this; }

void LevelSelectionMenuManager::onEnable() {
    playerData = menu::profile();
    if (playerData) MConstants::CurrentLevelNumber = playerData->currentSelectLevel;
}

void LevelSelectionMenuManager::onLevelClick(LevelUIController& level) {
    if (!playerData) return;
    const int n = level.levelID;
    const GAME_MODES mode = MConstants::CurrentGameMode;
    const menu::ModeProgress progress = menu::progressOf(*playerData, mode);
    if (!progress) return;
    // With 4 as the last unlocked level, 4 is started, 5 offers the video and 6 does nothing.
    if (n > *progress.lastUnlocked) {
        // Only the next level can be opened, with a video.
        if (n == *progress.lastUnlocked + 1 && menuManger) menuManger->showSubMenu(SubMenuNames::LEVEL_UNLOCK_POPUP);
        return;
    }
    *progress.selected = n;
    MConstants::CurrentLevelNumber = n;
    // The prefix is assigned afresh on each click because SelectEnviornMent() appends the number
    // to it: level 7 gives "level_start7" or "level_start_c7", and without the reset the numbers
    // would pile up.
    levelString = mode == GAME_MODES::LEVEL ? "level_start" : "level_start_c";
    SelectEnviornMent();
}

void LevelSelectionMenuManager::SelectEnviornMent() {
    levelString += std::to_string(MConstants::CurrentLevelNumber);
    OrvoAnalyticsScript::report(levelString, AnalyticsEvents::levelIndex(MConstants::CurrentLevelNumber));
    // The environment is set to 1 on this path, which satisfies the range test in LoadLevel().
    if (playerData) playerData->CurrentEnvironment = 1;
    invoke([this] { LoadLevel(); }, 0.0f);
}

void LevelSelectionMenuManager::LoadLevel() {
    if (!playerData) return;
    const int environment = playerData->CurrentEnvironment;
    if (environment >= 1 && environment <= 3 && menuManger) menuManger->showMenu(MenuNames::VEHICLE_MENU);
}

void LevelSelectionMenuManager::UnlockLevelButtonClik() { menu::showRewardedVideo(true); }

void LevelSelectionMenuManager::UnlockLevel() {
    if (!playerData) return;
    if (const menu::ModeProgress progress = menu::progressOf(*playerData, MConstants::CurrentGameMode)) {
        *progress.lastUnlocked += 1;
        *progress.selected += 1;
        // The progress fields point into the profile, so both steps above must come before the
        // save to be part of it.
        menu::saveProfile();
        MConstants::CurrentLevelNumber = *progress.selected;
    }
    // The buttons refresh last, once the new progress is in place; empty entries in the list are
    // skipped.
    for (const auto& level : levelsList)
        if (level) level->RefreshState();
}

} // namespace vd
