/*
 * Holds a race at the mission panel or lets it go. `start` locks the touch controls first;
 * `StartGame` sets the started flag, clears the panel and story camera, and ends in
 * `countdownStep`, which gives the controls back.
 */
#include "race/ReadyToGO.h"

#include "profile/MConstants.h"
#include "race/LevelsManager.h"
#include "race/Velk_Demo.h"

namespace vd {

void ReadyToGO::start() {
    count = 5;
    if (rcMobileButton) {
        rcMobileButton->disableControlles();
        rcMobileButton->setEnabled(false);
    }
    const bool story = MConstants::CurrentGameMode == GAME_MODES::LEVEL || MConstants::CurrentGameMode == GAME_MODES::CAMPAIGN;
    // `ShowStoryCamera` is called before `story` is tested, so it runs in the other modes too;
    // there `StartGame` follows at once and calls `HideStoryCamera`.
    if (LevelsManager::instance && LevelsManager::instance->ShowStoryCamera() && story) {
        MConstants::isGameStarted = false;
        if (MissionInfo) MissionInfo->setActive(true);
        return;
    }
    StartGame();
}

void ReadyToGO::StartGame() {
    MConstants::isGameStarted = true;
    // After every component's start-up, so the AI riders the spawner makes exist by then.
    if (MConstants::CurrentGameMode == GAME_MODES::CARTOON) invoke([this] { ActiveAi(); }, 0.0001f);
    if (rcMobileButton && rcMobileButton->CameraSwitcher) rcMobileButton->CameraSwitcher->setActive(true);
    if (MissionInfo) MissionInfo->setActive(false);
    if (LevelsManager::instance) LevelsManager::instance->HideStoryCamera();
    if (blackImage) blackImage->setActive(true);
    // With `count` at 5 this runs straight through, so the dark overlay just shown is hidden again
    // within the same call.
    countdownStep();
}

void ReadyToGO::ActiveAi() {
    if (Velk_Demo::instance) Velk_Demo::instance->wakeAiRiders();
}

void ReadyToGO::countdownStep() {
    if (count < 4) return; // the stepped countdown: its start value never reaches these steps
    for (const auto& text : TextArray)
        if (text) text->setActive(false);
    if (rcMobileButton) {
        rcMobileButton->setEnabled(true);
        rcMobileButton->enableControlles();
    }
    if (blackImage) blackImage->setActive(false);
}

} // namespace vd
