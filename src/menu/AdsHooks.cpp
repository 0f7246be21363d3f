/*
 * Forwards the menu's questions and requests to the single AdsManager instance. Each function
 * tests for that instance itself, so callers can use them without knowing whether one exists.
 */
#include "menu/AdsHooks.h"

#include "ads/AdsManager.h"

namespace vd::menu {

bool adsInTestMode() { return AdsManager::instance && AdsManager::instance->testMode; }
bool rewardedVideoReady() { return AdsManager::instance && AdsManager::instance->isAdReady(); }

void showRewardedVideo(bool toUnlockLevel) {
    if (!AdsManager::instance) return;
    // The flags are static and outlive a request, so both are set before the video is asked for;
    // otherwise an earlier purpose could still stand.
    AdsManager::isUnLockLevel = toUnlockLevel;
    AdsManager::isRevive = false;
    AdsManager::instance->ShowRewardedAdd();
}

void requestBanner() {
    if (AdsManager::instance) AdsManager::instance->RequestBanner();
}

void removeBanner() {
    if (AdsManager::instance) AdsManager::instance->RemoveBanner();
}

bool menuAdDue() { return AdsManager::instance && AdsManager::instance->isMenuAdReadyToShow(); }

void showMenuInterstitial() {
    if (AdsManager::instance) AdsManager::instance->showMenuInterstitial();
}

} // namespace vd::menu
