/*
 * Chooses between the video network and the interstitial whenever a full-screen advertisement is
 * due, and turns a rewarded video's result into a payout. The menu and reset paths try the video
 * network first and fall back on the interstitial; the results screen alternates the two by a
 * counter. A rewarded video runs from ShowRewardedAdd through a relayed callback to
 * HandleShowResult. The static purpose flags are read again when that result arrives, so they must
 * stay unchanged while the video plays.
 */
#include "ads/AdsManager.h"

#include "ads/AdRewardRoutes.h"
#include "ads/AdmobAds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadRelay.h"
#include "platform/core/SceneManager.h"
#include "profile/PlayerDataController.h"

namespace vd {
namespace {

// Follows a route; a missing target is only a log line.
bool follow(const AdRewardRoutes::Route& route, const char* missing) {
    // The first test matters: calling an empty std::function throws.
    if (route && route()) return true;
    Log::warning("AdsManager: ", missing);
    return false;
}

void showPopup(SubMenuNames popup) {
    if (AdRewardRoutes::showMenuPopup && AdRewardRoutes::showMenuPopup(popup)) return;
    Log::warning("AdsManager: no menu to show ", toString(popup), " on");
}

} // namespace

void AdsManager::awake() {
    instance = this;
    Log::info("TestMode", testMode ? "True" : "False");
    SceneManager::get().dontDestroyOnLoad(gameObject()); // as soon as it exists: see OrvoAnalyticsScript
}

void AdsManager::start() {
    if (AdmobAds* ads = adapter()) ads->Testmode = testMode;
    RequestInterstitial();
    if (!testMode && VideoAdNetwork::isSupported() && !VideoAdNetwork::isInitialized())
        VideoAdNetwork::Initialize(androidGameId, false);
}

AdmobAds* AdsManager::adapter() const { return AdmobAds::instance.get(); }

bool AdsManager::interstitialLoaded() const { return adapter() && adapter()->IsInterstitialAvailable(); }

void AdsManager::RequestInterstitial() {
    if (testMode || !adapter() || interstitialLoaded()) return;
    adapter()->RequestInterstitial();
}

void AdsManager::RequestBanner() {
    if (!testMode && adapter()) adapter()->ShowBanner();
}

void AdsManager::RemoveBanner() {
    if (adapter() && adapter()->bannerView) adapter()->bannerView->Hide();
}

// True just once per profile, and asking is what uses it up. Without a player store it answers
// false, like a returning profile, so advertisements are not held back.
bool AdsManager::firstMenuCheck() {
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (!store || store->playerData.isNotFirstTime) return false;
    store->playerData.isNotFirstTime = true;
    // Saved at once, so that the mark outlives a restart.
    store->Save();
    return true;
}

bool AdsManager::isMenuAdReadyToShow() {
    // Test mode is tested first, so a test run leaves the profile's first check unspent.
    if (testMode || firstMenuCheck()) return false;
    return VideoAdNetwork::IsReady() || interstitialLoaded();
}

void AdsManager::showMenuInterstitial() {
    if (testMode || firstMenuCheck()) return;
    if (VideoAdNetwork::IsReady())
        VideoAdNetwork::Show();
    else if (adapter())
        adapter()->ShowInterstitial();
}

void AdsManager::ShowOrvoAds() {
    if (!testMode && VideoAdNetwork::IsReady()) VideoAdNetwork::Show();
}

bool AdsManager::checkResetAd() { return !testMode && (VideoAdNetwork::IsReady() || interstitialLoaded()); }

bool AdsManager::ShowResetAd() {
    if (testMode) return false;
    if (VideoAdNetwork::IsReady()) {
        VideoAdNetwork::Show();
        return true;
    }
    if (interstitialLoaded()) {
        adapter()->ShowInterstitial();
        return true;
    }
    return false;
}

// With both networks ready, count 2 gives the video, 3 the interstitial, 4 the video again. At 3
// with no interstitial loaded the video steps in; with no video ready the answer is false at any
// count.
bool AdsManager::resultsTurnIsVideo() const {
    if (!VideoAdNetwork::IsReady()) return false;
    return count % 2 == 0 || !interstitialLoaded();
}

bool AdsManager::isGamePlayAdReadyToShow() {
    if (testMode) return false;
    return VideoAdNetwork::IsReady() || interstitialLoaded();
}

void AdsManager::ShowPlacementAd() {
    if (testMode) return;
    if (resultsTurnIsVideo())
        VideoAdNetwork::Show();
    else
        showAdmob();
    // Advances even when neither network had anything to show, so the parity follows visits to
    // this method, not advertisements seen.
    ++count;
    RemoveBanner();
}

void AdsManager::showAdmob() {
    if (!testMode && interstitialLoaded()) adapter()->ShowInterstitial();
}

bool AdsManager::isAdReady() { return VideoAdNetwork::IsReady(Zone_ID); }

void AdsManager::ShowRewardedAdd() {
    if (testMode) return;
    if (rewardedPlaying_) {
        // A second tap while the video plays: its placement reads "not ready" now, and taking
        // that path would end the race the playing video is about to revive.
        Log::warning("AdsManager: a rewarded video is already playing");
        return;
    }
    if (VideoAdNetwork::IsReady(Zone_ID)) {
        // Set before Show, so that the result, however soon it comes, is what clears it.
        rewardedPlaying_ = true;
        VideoAdNetwork::Show(Zone_ID, {relayToMainThread(*this, &AdsManager::HandleShowResult)});
        return;
    }
    if (isRevive) {
        // The video stopped being ready between the revive offer and its acceptance: there is no
        // menu in a race, so the race ends as if the revive was declined.
        Log::warning("AdsManager: the rewarded video is not ready; the race ends without a revive");
        return endRaceWithoutRevive();
    }
    showPopup(SubMenuNames::NO_VIDEO_POPUP);
}

// Unlocking is tested before reviving: with both flags set, the level is unlocked and nobody is
// revived. With neither set, the popup is the whole payout made here.
void AdsManager::payOut() {
    if (isUnLockLevel)
        follow(AdRewardRoutes::unlockLevel, "no level screen to unlock the level on");
    else if (isRevive)
        follow(AdRewardRoutes::revive, "no race to revive the rider in");
    else
        showPopup(SubMenuNames::CONGRATS_POPUP);
}

void AdsManager::endRaceWithoutRevive() { follow(AdRewardRoutes::gameOverByNoRevive, "no race to end"); }

void AdsManager::HandleShowResult(ShowResult result) {
    // Cleared before any route runs, so a route that starts another rewarded video is not turned
    // away as a second tap.
    rewardedPlaying_ = false;
    switch (result) {
    case ShowResult::Finished: return payOut();
    case ShowResult::Skipped:
        if (isRevive) endRaceWithoutRevive();
        Log::warning("Video was skipped.");
        return;
    case ShowResult::Failed:
        if (isRevive) endRaceWithoutRevive();
        Log::error("Video failed to show.");
        return;
    }
}

// The same outcomes for a caller that knows just success or failure; rewardedPlaying_ is left
// alone, as it tracks the video network's showing.
void AdsManager::admobRewardedAdCallBack(bool success) {
    if (success)
        payOut();
    else if (isRevive)
        endRaceWithoutRevive();
}

} // namespace vd
