// The ad network adapter over the desktop ad SDK: what it asks for at start, the interstitial it
// keeps loading, the banner it keeps hidden until asked, and the SDK's events as log lines.
#include "AdsFixture.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vd::test {
namespace {

class AdmobAdsTest : public AdsTest {
protected:
    // The adapter alone, as the scene places it, with the ad SDK filling as asked.
    AdmobAds& startAdapter(AdFill fill, bool testMode = false) {
        AdServiceSettings settings;
        settings.loadSeconds = kLoadSeconds;
        settings.fill = fill;
        ads = &AdServices::start(engine, settings);
        GameObject& holder = object("AdsManager");
        // Kept inactive while its fields are filled in, so that the adapter's start-up, which
        // follows activation, already sees the unit ids and the test flag.
        holder.setActive(false);
        auto& adapter = holder.addComponent<AdmobAds>();
        adapter.androidBanner = "banner-unit";
        adapter.androidInterstitial = "interstitial-unit";
        adapter.androidVideoAd = "video-unit";
        adapter.testDeviceId = "TEST-DEVICE";
        adapter.Testmode = testMode;
        holder.setActive(true);
        return adapter;
    }
    static long lines(const Log::Capture& log, const std::string& text) {
        // Compares whole lines, so a longer message with the same beginning is not counted.
        return std::count_if(log.lines().begin(), log.lines().end(), [&](const std::string& l) { return l == text; });
    }
};

TEST_F(AdmobAdsTest, StartLoadsOneBannerKeptHiddenAndOneInterstitial) {
    // Opened before the adapter starts so that the load events are counted from the beginning.
    Log::Capture log;
    AdmobAds& adapter = startAdapter(AdFill::Always);
    // The requests exist after one frame; their results need the 0.5 s load time that waitLoads()
    // runs through.
    frames(1);
    ASSERT_TRUE(adapter.bannerView);
    ASSERT_TRUE(adapter.interstitial);
    EXPECT_EQ(adapter.bannerView->adUnitId(), "banner-unit");
    EXPECT_EQ(adapter.bannerView->size().width, 320);
    EXPECT_EQ(adapter.bannerView->size().height, 50);
    EXPECT_EQ(adapter.bannerView->position(), AdPosition::Top);
    EXPECT_TRUE(adapter.bannerView->lastRequest().testDevices.empty()) << "an empty request";
    waitLoads();
    EXPECT_EQ(lines(log, "HandleAdLoaded event received."), 1);
    EXPECT_EQ(lines(log, "HandleInterstitialLoaded event received."), 1);
    EXPECT_TRUE(adapter.bannerView->IsLoaded());
    EXPECT_FALSE(ads->bannerShown()) << "loaded, but hidden until the scheduler shows it";

    adapter.ShowBanner();
    EXPECT_TRUE(ads->bannerShown());
    adapter.HideBanner();
    EXPECT_FALSE(ads->bannerShown());
    // A single entry after show and hide: loading the banner did not count as a showing.
    ASSERT_EQ(ads->shown().size(), 1u);
    EXPECT_EQ(ads->shown()[0].kind, AdKind::Banner);
}

TEST_F(AdmobAdsTest, TestModeRequestsNothing) {
    AdmobAds& adapter = startAdapter(AdFill::Always, /*testMode=*/true);
    // Waiting a full load time rules out a request that is merely late.
    waitLoads();
    EXPECT_FALSE(adapter.bannerView);
    EXPECT_FALSE(adapter.interstitial);
}

TEST_F(AdmobAdsTest, EachShowingAttemptLoadsTheNextInterstitial) {
    Log::Capture log;
    AdmobAds& adapter = startAdapter(AdFill::Always);
    waitLoads();
    // Kept for comparing addresses only; once the adapter moves on it may point at a destroyed
    // object, so it must not be dereferenced.
    const InterstitialAd* first = adapter.interstitial.get(); // the adapter alone holds it
    adapter.ShowInterstitial();
    ASSERT_NE(ads->onScreen(), nullptr);
    EXPECT_EQ(showing().kind, AdKind::Interstitial);
    EXPECT_NE(adapter.interstitial.get(), first) << "the next one loads while this one is on screen";
    // No frame has run since the next one was requested, so it cannot have loaded yet.
    EXPECT_FALSE(adapter.IsInterstitialAvailable());
    // The showing runs long enough for the next one to load, which is why one is available
    // afterwards with no waitLoads().
    watchToTheEnd();
    EXPECT_TRUE(log.contains("HandleInterstitialOpened event received"));
    EXPECT_TRUE(log.contains("HandleInterstitialClosed event received"));
    EXPECT_TRUE(adapter.IsInterstitialAvailable());
    EXPECT_EQ(ads->shown().back().outcome, "closed");

    // From here the SDK fills nothing. The explicit request replaces the interstitial that is
    // ready, so the adapter is left with a failed one.
    ads->setFill(AdNetwork::AdSdk, AdFill::Never);
    adapter.RequestInterstitial();
    waitLoads();
    EXPECT_TRUE(log.contains("HandleInterstitialFailedToLoad event received with message: No fill"));
    const InterstitialAd* failed = adapter.interstitial.get();
    adapter.ShowInterstitial();
    EXPECT_TRUE(log.contains("Interstitial is not ready yet."));
    EXPECT_EQ(ads->onScreen(), nullptr);
    EXPECT_NE(adapter.interstitial.get(), failed) << "a new request follows";
}

TEST_F(AdmobAdsTest, AFailedBannerIsLoggedAndNotRetried) {
    Log::Capture log;
    AdmobAds& adapter = startAdapter(AdFill::Never);
    waitLoads();
    // A copy of the pointer, compared after the wait: a retry through a new banner would change
    // it.
    const auto banner = adapter.bannerView;
    // Ten load times, 5 s, leave room for a retry to fail too, which would raise the count above
    // 1.
    seconds(10 * kLoadSeconds);
    EXPECT_EQ(lines(log, "HandleFailedToReceiveAd event received with message: No fill"), 1);
    EXPECT_EQ(adapter.bannerView, banner);
    adapter.ShowBanner();
    EXPECT_FALSE(ads->bannerShown()) << "an empty banner stays off the screen";
}

TEST_F(AdmobAdsTest, TheRewardedVideoCarriesTheTestDeviceAndPaysThroughTheScheduler) {
    // With the video network empty, the payout must come through the SDK's video.
    start(AdFill::Always, AdFill::Never);
    Log::Capture log;
    adapter().RequestVideoAd();
    ASSERT_TRUE(adapter().rewardBasedVideo);
    EXPECT_EQ(adapter().rewardBasedVideo, RewardBasedVideoAd::Instance()) << "the SDK's one shared object";
    EXPECT_EQ(adapter().rewardBasedVideo->lastRequest().testDevices, std::vector<std::string>{"VARDUNE-TEST-DEVICE"});
    waitLoads();
    EXPECT_TRUE(log.contains("HandleVideoAdLoaded event received."));
    ASSERT_TRUE(adapter().IsVideoAvailable());

    // The static flag picks the payout route: with it set, a finished video is written down as
    // Revive.
    AdsManager::isRevive = true;
    adapter().showVideoAd();
    EXPECT_EQ(showing().kind, AdKind::RewardedVideo);
    // playerControls keeps its default of false in this class, so the video ends without a click.
    watchToTheEnd();
    EXPECT_EQ(payouts, std::vector<std::string>{"Revive"});
    EXPECT_TRUE(log.contains("User rewarded with: "));
    EXPECT_TRUE(log.contains("HandleVideoAdClosed event received"));
}

} // namespace
} // namespace vd::test
