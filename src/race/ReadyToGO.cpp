#include "race/ReadyToGO.h"

#include "profile/MConstants.h"
#include "race/LevelsManager.h"
#include "race/Velk_Demo.h"

namespace vd {

void ReadyToGO::start() {
    count = 5;
    holdControls(true);
    const bool story = MConstants::CurrentGameMode == GAME_MODES::LEVEL || MConstants::CurrentGameMode == GAME_MODES::CAMPAIGN;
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
    countdownStep();
}

void ReadyToGO::ActiveAi() {
    if (Velk_Demo::instance) Velk_Demo::instance->wakeAiRiders();
}

void ReadyToGO::countdownStep() {
    if (count < 4) return; // the stepped countdown: its start value never reaches these steps
    for (const auto& text : TextArray)
        if (text) text->setActive(false);
    controlsReleased_ = true;
    holdControls(false);
    if (blackImage) blackImage->setActive(false);
}

void ReadyToGO::holdUntilStart(Component& control) {
    heldControls_.emplace_back(&control);
    if (!controlsReleased_) control.setEnabled(false);
}

void ReadyToGO::holdControls(bool held) {
    if (rcMobileButton) {
        if (held) rcMobileButton->disableControlles();
        rcMobileButton->setEnabled(!held);
        if (!held) rcMobileButton->enableControlles();
    }
    for (const auto& control : heldControls_)
        if (control) control->setEnabled(!held);
}

} // namespace vd
