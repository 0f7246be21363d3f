/*
 * Takes each kind of advertisement through the same steps: make or fetch the SDK object, hook its
 * events to the handlers here, then start loading. Results come back later as events, so nothing
 * waits for a load, and callers can poll IsInterstitialAvailable and IsVideoAvailable before
 * showing. The handlers log, and the rewarded one also tells AdsManager through its instance.
 * Until a request has run the object pointers are null, which the queries and the show methods
 * allow for.
 */
#include "ads/AdmobAds.h"

#include "ads/AdsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadRelay.h"
#include "platform/core/SceneManager.h"

namespace vd {

void AdmobAds::awake() {
    instance = this;
    SceneManager::get().dontDestroyOnLoad(gameObject());
}

void AdmobAds::start() {
    // Testmode must be set before this runs; addAdsAndAnalytics does so while the object is still
    // inactive. With it on, bannerView and interstitial stay null.
    if (Testmode) return;
    RequestBanner();
    RequestInterstitial();
    HideBanner(); // loaded now, shown only when the ad scheduler asks
}

// Handlers are matched by position: loaded, failed, opening, closed, left. Four of the five share
// one signature, so two swapped entries would still compile and log the wrong event. Call this
// before LoadAd, or an early event could find no handler.
void AdmobAds::attach(AdEvents& events, const EventHandlers& handlers) {
    events.OnAdLoaded = relayToMainThread(*this, handlers.loaded);
    events.OnAdFailedToLoad = relayToMainThread(*this, handlers.failedToLoad);
    events.OnAdOpening = relayToMainThread(*this, handlers.opening);
    events.OnAdClosed = relayToMainThread(*this, handlers.closed);
    events.OnAdLeavingApplication = relayToMainThread(*this, handlers.leftApplication);
}

void AdmobAds::RequestBanner() {
    if (Testmode) return;
    bannerView = std::make_shared<BannerView>(androidBanner, AdSize::Banner(), AdPosition::Top);
    attach(*bannerView, {&AdmobAds::HandleAdLoaded, &AdmobAds::HandleAdFailedToLoad, &AdmobAds::HandleAdOpened,
                         &AdmobAds::HandleAdClosed, &AdmobAds::HandleAdLeftApplication});
    bannerView->LoadAd(AdRequestBuilder().Build());
}

void AdmobAds::RequestInterstitial() {
    if (Testmode) return;
    interstitial = std::make_shared<InterstitialAd>(androidInterstitial);
    attach(*interstitial, {&AdmobAds::HandleInterstitialLoaded, &AdmobAds::HandleInterstitialFailedToLoad,
                           &AdmobAds::HandleInterstitialOpened, &AdmobAds::HandleInterstitialClosed,
                           &AdmobAds::HandleInterstitialLeftApplication});
    interstitial->LoadAd(AdRequestBuilder().Build());
}

void AdmobAds::RequestVideoAd() {
    rewardBasedVideo = RewardBasedVideoAd::Instance();
    // Without an SDK video object the pointer stays null, so IsVideoAvailable answers false and
    // showVideoAd does nothing.
    if (!rewardBasedVideo) return;
    // Failure, opening and leaving share the banner's handlers, so those log lines do not tell a
    // banner from a video.
    attach(*rewardBasedVideo, {&AdmobAds::HandleVideoAdLoaded, &AdmobAds::HandleAdFailedToLoad, &AdmobAds::HandleAdOpened,
                               &AdmobAds::HandleVideoAdClosed, &AdmobAds::HandleAdLeftApplication});
    // Set apart from attach, because EventHandlers has no place for a handler that takes a reward.
    rewardBasedVideo->OnAdRewarded = relayToMainThread(*this, &AdmobAds::HandleRewardBasedVideoRewarded);
    rewardBasedVideo->LoadAd(AdRequestBuilder().AddTestDevice(testDeviceId).Build(), androidVideoAd);
}

bool AdmobAds::IsInterstitialAvailable() const { return interstitial && interstitial->IsLoaded(); }

bool AdmobAds::IsVideoAvailable() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

void AdmobAds::ShowInterstitial() {
    if (IsInterstitialAvailable())
        interstitial->Show();
    else
        Log::info("Interstitial is not ready yet.");
    RequestInterstitial();
}

void AdmobAds::showVideoAd() {
    if (rewardBasedVideo) rewardBasedVideo->Show();
}

void AdmobAds::ShowBanner() {
    if (bannerView)
        bannerView->Show();
    else
        Log::warning("AdmobAds: ShowBanner without a banner");
}

void AdmobAds::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void AdmobAds::HandleAdLoaded() { Log::info("HandleAdLoaded event received."); }
void AdmobAds::HandleAdFailedToLoad(const std::string& message) {
    Log::info("HandleFailedToReceiveAd event received with message: ", message);
}
void AdmobAds::HandleAdOpened() { Log::info("HandleAdOpened event received"); }
void AdmobAds::HandleAdClosed() { Log::info("HandleAdClosed event received"); }
void AdmobAds::HandleAdLeftApplication() { Log::info("HandleAdLeftApplication event received"); }
void AdmobAds::HandleInterstitialLoaded() { Log::info("HandleInterstitialLoaded event received."); }
void AdmobAds::HandleInterstitialFailedToLoad(const std::string& message) {
    Log::info("HandleInterstitialFailedToLoad event received with message: ", message);
}
void AdmobAds::HandleInterstitialOpened() { Log::info("HandleInterstitialOpened event received"); }
void AdmobAds::HandleInterstitialClosed() { Log::info("HandleInterstitialClosed event received"); }
void AdmobAds::HandleInterstitialLeftApplication() { Log::info("HandleInterstitialLeftApplication event received"); }
void AdmobAds::HandleVideoAdLoaded() { Log::info("HandleVideoAdLoaded event received."); }
void AdmobAds::HandleVideoAdClosed() { Log::info("HandleVideoAdClosed event received"); }

// The reward's content is ignored: what is paid depends on the purpose flags in AdsManager, read
// by payOut. With no AdsManager there is just the log line.
void AdmobAds::HandleRewardBasedVideoRewarded(const Reward&) {
    if (AdsManager::instance) AdsManager::instance->admobRewardedAdCallBack(true);
    Log::info("User rewarded with: ");
}

} // namespace vd
