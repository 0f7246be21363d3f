#pragma once
// The ad network adapter: the game's one door to the ad SDK. It loads one banner (kept hidden
// until the ad scheduler shows it) and one interstitial at start, loads the next interstitial
// after each showing, offers a rewarded video, and turns the SDK's events into log lines. Only the
// rewarded video's payout is game logic; it goes to the ad scheduler. The SDK raises its events on
// its own thread; every handler here runs on the main thread, at the start of the next frame.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/services/AdSdk.h"

#include <memory>
#include <string>

namespace vd {

class AdmobAds : public Component {
public:
    // Ad unit ids and the test device (build settings).
    std::string androidBanner;
    std::string androidInterstitial;
    std::string androidVideoAd;
    std::string testDeviceId;
    bool Testmode = false; // the ad scheduler copies its own flag here before its first frame

    static inline ObjectRef<AdmobAds> instance;
    std::shared_ptr<BannerView> bannerView;             // none until requested
    std::shared_ptr<InterstitialAd> interstitial;       // replaced by each request
    std::shared_ptr<RewardBasedVideoAd> rewardBasedVideo; // the SDK's shared one, once requested

    void RequestBanner();
    void RequestInterstitial();
    void RequestVideoAd();
    bool IsInterstitialAvailable() const;
    bool IsVideoAvailable() const;
    // Shows the interstitial if loaded; either way the next one starts loading at once.
    void ShowInterstitial();
    void showVideoAd();
    void ShowBanner();
    void HideBanner();

    // The SDK's events.
    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();
    void HandleVideoAdLoaded();
    void HandleVideoAdClosed();
    void HandleRewardBasedVideoRewarded(const Reward& reward);

protected:
    void awake() override;
    void start() override;

private:
    // The handlers of the five events every ad object raises.
    struct EventHandlers {
        void (AdmobAds::*loaded)();
        void (AdmobAds::*failedToLoad)(const std::string&);
        void (AdmobAds::*opening)();
        void (AdmobAds::*closed)();
        void (AdmobAds::*leftApplication)();
    };
    // Each event is relayed to its handler on the main thread.
    void attach(AdEvents& events, const EventHandlers& handlers);
};

} // namespace vd
