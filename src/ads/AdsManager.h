#pragma once
// The ad scheduler: which advertisement is shown at each moment of play (mode screen, pause,
// vehicle reset, results screen) and what a watched rewarded video pays out. It has no timers and
// no caps: each moment asks whether something is ready. Two networks serve it: the ad SDK through
// the adapter (banner, interstitial) and the video network, called directly (full-screen video on
// its default placement, rewarded video on "rewardedVideo"). It lives for the whole process, so
// its counters serve the menu and the race alike. Test mode turns every advertisement off.
//
// Whoever starts a rewarded video sets both purpose flags first: revive (isRevive), unlock the
// next level (isUnLockLevel), or coins (both false). The payout goes through AdRewardRoutes.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/services/VideoAdNetwork.h"

#include <cstdint>
#include <string>

namespace vd {

class AdmobAds;

class AdsManager : public Component {
public:
    std::string androidGameId; // the video network's game id (build settings)
    bool testMode = false;

    static inline ObjectRef<AdsManager> instance;
    static inline std::string Zone_ID = VideoAdNetwork::kRewardedPlacement;
    // Its parity picks the network of the results-screen advertisement; +1 after each one.
    static inline std::int32_t count = 2;
    static inline bool isRevive = false;
    static inline bool isUnLockLevel = false;

    void RequestBanner();
    void RemoveBanner();
    void RequestInterstitial();
    bool isMenuAdReadyToShow();
    void showMenuInterstitial();
    void ShowOrvoAds();
    bool checkResetAd();
    bool ShowResetAd();
    bool isGamePlayAdReadyToShow();
    void ShowPlacementAd();
    void showAdmob();
    bool isAdReady();
    void ShowRewardedAdd();
    void HandleShowResult(ShowResult result);
    void admobRewardedAdCallBack(bool success);

protected:
    void awake() override;
    void start() override;

private:
    AdmobAds* adapter() const;
    bool interstitialLoaded() const;
    // The results screen's turn: the video network's on an even count, the interstitial's on an
    // odd one; a network with nothing ready hands its turn to the other. Handing it only one way
    // would leave the count odd for good once only the video has a fill.
    bool resultsTurnIsVideo() const;
    // The first menu-advertisement check of a profile's life marks the profile and shows nothing.
    bool firstMenuCheck();
    void payOut();
    void endRaceWithoutRevive();

    bool rewardedPlaying_ = false; // a rewarded video was shown and its result has not come yet
};

} // namespace vd
