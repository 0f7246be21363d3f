/*
 * Tracks the rider's health and carries a race from its end to either the revive offer or the
 * results. Damage, the finish and completed laps set the shared win and game-over flags, then show
 * a menu. Popups slow time and mute the sound as they are enabled, and their button handlers undo
 * both before going on. A rewarded video's outcome comes back through the two routes that awake
 * registers.
 */
#include "race/HudMenuManager.h"

#include "ads/AdRewardRoutes.h"
#include "ads/AdsManager.h"
#include "ads/AnalyticsEvents.h"
#include "menu/MainMenuManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/SoundCues.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "profile/MConstants.h"
#include "profile/PlayerDataController.h"
#include "race/LevelsManager.h"
#include "race/Timer.h"
#include "race/Velk_Demo.h"

#include <algorithm>
#include <array>

namespace vd {
namespace {

constexpr float kPopupTimeScale = 0.001f;

bool reviveVideoReady() { return AdsManager::instance && AdsManager::instance->isAdReady(); }

} // namespace

void holdRaceForPopup() {
    Time::setTimeScale(kPopupTimeScale);
    AudioListener::setVolume(0.0f);
}

void ReviveMenuManager::onEnable() { holdRaceForPopup(); }

void PauseMenuManager::onEnable() {
    holdRaceForPopup();
    if (AdsManager::instance) AdsManager::instance->ShowOrvoAds();
}

// Only ever raises the volume: with the sound off in the profile, or no profile, it stays as it
// was.
void HudMenuManager::restoreVolume() {
    if (PlayerDataController::Instance && PlayerDataController::Instance->playerData.isSoundOn) AudioListener::setVolume(1.0f);
}

void HudMenuManager::awake() {
    instance = this;
    // A watched or failed rewarded video reaches this scene's HUD, if it is still there.
    AdRewardRoutes::revive = [] { return HudMenuManager::instance && (HudMenuManager::instance->Revive(), true); };
    // The comma expression makes the route return true once the HUD has handled the call, and
    // false when no HUD is left.
    AdRewardRoutes::gameOverByNoRevive = [] {
        return HudMenuManager::instance && (HudMenuManager::instance->GameOverByNoRevive(), true);
    };
    // The flag is static and outlives the scene, so a new race has to clear what the last one
    // left.
    MConstants::isGameOver = false;
    refreshHealth();
}

void HudMenuManager::refreshHealth() {
    if (PlayerHealth) PlayerHealth->setFillAmount(currentHealth / MAX_HEALTH);
}

void HudMenuManager::AddHealth(float amount) {
    // Capped at full: 80 plus a kit's 30 gives 100, not 110.
    currentHealth = std::min(currentHealth + amount, MAX_HEALTH);
    refreshHealth();
}

// At 20 a hit, a full bar of 100 lasts five hits. The win flag is cleared before GameOver, which
// reads it to choose the menu.
void HudMenuManager::doDamage() {
    currentHealth -= Damage;
    refreshHealth();
    if (currentHealth <= 0.0f) {
        MConstants::isPlayerWin = false;
        GameOver();
    }
}

void HudMenuManager::GameOver() {
    MConstants::isGameOver = true;
    // A win has nothing to revive, and without a loaded video the offer could not be honoured, so
    // both go straight to the results.
    if (MConstants::isPlayerWin || !reviveVideoReady()) {
        AdsManager::isRevive = false;
        if (gameOverMenu) gameOverMenu->setActive(true);
        return;
    }
    if (reviveMenu) reviveMenu->setActive(true);
    SoundCues::play(SoundCue::ReviveOffer);
}

// Leaves the win flag alone, so the caller must have settled it. Sets game over itself because
// LapsComplete comes here directly.
void HudMenuManager::GameOverByNoRevive() {
    MConstants::isGameOver = true;
    if (gameOverMenu) gameOverMenu->setActive(true);
}

// The win is recorded at once, so the delayed GameOver takes the results branch. The bicycle is
// frozen 2.5 s before that.
void HudMenuManager::GameComplete() {
    MConstants::isPlayerWin = true;
    MConstants::isGameOver = true;
    SoundCues::play(SoundCue::Finish);
    invoke([this] { FreezVehicle(); }, 1.5f);
    invoke([this] { GameOver(); }, 4.0f);
}

void HudMenuManager::FreezVehicle() {
    if (GameObject* player = GameObject::findWithTag("Player"))
        if (auto* body = player->getComponent<Rigidbody>()) body->isKinematic = true;
}

void HudMenuManager::LapsComplete() {
    // Without a level director the place is unknown and counts as a loss.
    MConstants::isPlayerWin = LevelsManager::instance && LevelsManager::instance->PlayerPosition == 1;
    // Behind an AI rider the place is settled at the line: a revive would change nothing, so the
    // results show at once.
    if (MConstants::isPlayerWin) GameOver();
    else GameOverByNoRevive();
}

void HudMenuManager::Revive() {
    AdsManager::isRevive = false;
    // Counted before the clock restarts below, so the run is marked as revived.
    ++revives;
    currentHealth = MAX_HEALTH;
    refreshHealth();
    if (Timer::Instance) Timer::Instance->resetTime();
    MConstants::isGameOver = false;
    Time::setTimeScale(1.0f);
}

// Time and volume are restored even when there is no popup to hide, as in Resume without a
// Velk_Demo.
void HudMenuManager::closePopup(GameObject* popup) {
    if (popup) popup->setActive(false);
    Time::setTimeScale(1.0f);
    restoreVolume();
}

void HudMenuManager::NoRevive() {
    closePopup(reviveMenu.get());
    GameOverByNoRevive();
}

void HudMenuManager::YesRevive() {
    closePopup(reviveMenu.get());
    // The race stays over until the rewarded video's outcome revives the rider or ends it.
    AdsManager::isRevive = true;
    AdsManager::isUnLockLevel = false;
    // With no ads manager no outcome would ever arrive, so the race ends here.
    if (AdsManager::instance) AdsManager::instance->ShowRewardedAdd();
    else GameOverByNoRevive();
}

void HudMenuManager::showLoading() {
    if (loading) loading->setActive(true);
    Time::setTimeScale(1.0f);
}

void HudMenuManager::loadEnvironmentScene() {
    const int environment = PlayerDataController::Instance ? PlayerDataController::Instance->playerData.CurrentEnvironment : 0;
    const std::array<const std::string*, 4> scenes{&MConstants::Env_1, &MConstants::Env_2, &MConstants::Env_3, &MConstants::Env_4};
    // Environments count from 1 and the array from 0: environment 3 loads entry 2, Env_3. The
    // range check also covers the 0 used when there is no profile.
    if (environment >= 1 && environment <= 4) SceneManager::get().loadScene(*scenes[static_cast<std::size_t>(environment - 1)]);
}

void HudMenuManager::Resume() {
    closePopup(Velk_Demo::instance ? Velk_Demo::instance->PauseMenu.get() : nullptr);
    OrvoAnalyticsScript::report(AnalyticsEvents::PauseResume);
}

void HudMenuManager::Continue() {
    showLoading();
    MainMenuManager::isGoToGrage = false;
    SceneManager::get().loadScene("UIScene");
    restoreVolume();
    OrvoAnalyticsScript::report(AnalyticsEvents::PauseExit);
}

void HudMenuManager::Retry() {
    showLoading();
    restoreVolume();
    loadEnvironmentScene();
    OrvoAnalyticsScript::report(AnalyticsEvents::PauseRetry);
}

} // namespace vd
