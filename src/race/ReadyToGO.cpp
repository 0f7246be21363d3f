/*
 * Holds the player's controls from scene start until the countdown reaches GO, then releases them
 * and marks the race as started. A story mode may first wait on the mission panel for an outside
 * call to StartGame; otherwise the countdown begins at once. Each countdown step schedules the
 * next by timer.
 */
#include "race/ReadyToGO.h"

#include "platform/audio/SoundCues.h"
#include "profile/MConstants.h"
#include "race/LevelsManager.h"
#include "race/Velk_Demo.h"

namespace vd {

void ReadyToGO::start() {
    count = 5;
    // The flag outlives the scene: the last race's start must not start this one.
    MConstants::isGameStarted = false;
    holdControls(true);
    const bool story = MConstants::CurrentGameMode == GAME_MODES::LEVEL || MConstants::CurrentGameMode == GAME_MODES::CAMPAIGN;
    // ShowStoryCamera() is called in every mode, as it is tested before the mode is; StartGame()
    // hides that camera again.
    if (LevelsManager::instance && LevelsManager::instance->ShowStoryCamera() && story) {
        if (MissionInfo) MissionInfo->setActive(true);
        return;
    }
    StartGame();
}

void ReadyToGO::StartGame() {
    if (counting_) return; // one countdown a race
    counting_ = true;
    if (rcMobileButton && rcMobileButton->CameraSwitcher) rcMobileButton->CameraSwitcher->setActive(true);
    if (MissionInfo) MissionInfo->setActive(false);
    if (LevelsManager::instance) LevelsManager::instance->HideStoryCamera();
    count = 0;
    countdownStep();
}

void ReadyToGO::ActiveAi() {
    if (Velk_Demo::instance) Velk_Demo::instance->wakeAiRiders();
}

void ReadyToGO::countdownStep() {
    for (const auto& text : TextArray)
        if (text) text->setActive(false);
    // Returning without a new timer ends the chain. GO's own step still schedules this one, which
    // only clears its text.
    if (count > kGoStep) return; // GO has had its moment
    if (count < static_cast<int>(TextArray.size()) && TextArray[static_cast<std::size_t>(count)])
        TextArray[static_cast<std::size_t>(count)]->setActive(true);
    // The sound plays even when the step has no text object.
    SoundCues::play(count == kGoStep ? SoundCue::CountdownGo : SoundCue::CountdownTick);
    if (count == kGoStep) {
        go();
    } else if (blackImage) {
        blackImage->setActive(false); // shown afresh with each number
        blackImage->setActive(true);
    }
    ++count;
    invoke([this] { countdownStep(); }, stepSeconds);
}

void ReadyToGO::go() {
    MConstants::isGameStarted = true;
    // Set so that a control registered after GO is left enabled by holdUntilStart().
    controlsReleased_ = true;
    holdControls(false);
    if (blackImage) blackImage->setActive(false);
    // After every component's start-up, so the AI riders the spawner makes exist by then.
    if (MConstants::CurrentGameMode == GAME_MODES::CARTOON) invoke([this] { ActiveAi(); }, 0.0001f);
}

void ReadyToGO::holdUntilStart(Component& control) {
    heldControls_.emplace_back(&control);
    if (!controlsReleased_) control.setEnabled(false);
}

void ReadyToGO::holdControls(bool held) {
    if (rcMobileButton) {
        // The buttons are told to disable before their component is switched off, and to enable
        // only after it is back on.
        if (held) rcMobileButton->disableControlles();
        rcMobileButton->setEnabled(!held);
        if (!held) rcMobileButton->enableControlles();
    }
    for (const auto& control : heldControls_)
        if (control) control->setEnabled(!held);
}

} // namespace vd
