// The advertisements on screen as a player in a window meets them: the banner strip, the
// interstitial that can be closed after 2 s, the video with its countdown and skip button.
#include "AdsFixture.h"

#include "ads/AdPresenter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/os/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace vd::test {
namespace {

class AdPresenterTest : public AdsTest {
protected:
    AdPresenterTest() {
        // Set in the constructor because start(), called from each test body, copies it into the
        // ad settings.
        playerControls = true;
        Application::setUrlOpener("true"); // a page "opens" and nothing appears on the desktop
    }
    // The opener is static and would otherwise carry over into later tests.
    ~AdPresenterTest() override { Application::setUrlOpener(""); }
    static bool shown(const char* path) { return GameObject::find(path) != nullptr; }
    static void click(const char* path) {
        GameObject* control = GameObject::find(path);
        // A failed assertion leaves this helper but not the test, which carries on with its next
        // step.
        ASSERT_NE(control, nullptr) << path << " is not shown";
        control->getComponent<Button>()->click();
    }
    // The path must exist, as nothing is checked before the text is read.
    static std::string text(const char* path) { return GameObject::find(path)->getComponent<Text>()->text; }
};

TEST_F(AdPresenterTest, TheBannerIsAStripAtTheTopWhileShownAndBehindAFullScreenAdvertisement) {
    start(AdFill::Always, AdFill::Always);
    EXPECT_FALSE(shown("AdCanvas/Banner")) << "loaded but hidden";
    scheduler().RequestBanner();
    frames(1);
    ASSERT_TRUE(shown("AdCanvas/Banner/Strip/Title"));
    EXPECT_EQ(text("AdCanvas/Banner/Strip/Title"), "HILLCLIMB") << "a house advertisement, never a blank box";
    {
        // The capture lives only for this block, so the three lines must come from the click on
        // the strip and the frame after it.
        Log::Capture log;
        click("AdCanvas/Banner/Strip");
        frames(1);
        EXPECT_TRUE(log.contains("Opening https://play.google.com/store/apps/details?id=com.vardune.hillclimb"));
        EXPECT_TRUE(log.contains("HandleAdOpened event received"));
        EXPECT_TRUE(log.contains("HandleAdLeftApplication event received"));
    }

    // The full-screen advertisement hides the banner without removing it: after the skip it is
    // back with no second RequestBanner(), and RemoveBanner() is what takes it away.
    scheduler().ShowOrvoAds();
    frames(1);
    EXPECT_FALSE(shown("AdCanvas/Banner"));
    EXPECT_TRUE(shown("AdCanvas/FullScreen/Creative/Card/Title"));
    click("AdCanvas/FullScreen/Video/Skip");
    frames(1);
    EXPECT_TRUE(shown("AdCanvas/Banner"));
    scheduler().RemoveBanner();
    frames(1);
    EXPECT_FALSE(shown("AdCanvas/Banner"));
}

TEST_F(AdPresenterTest, AnInterstitialWaitsForTheCloseButtonWhichComesAfterTwoSeconds) {
    start(AdFill::Always, AdFill::Never);
    scheduler().ShowResetAd();
    frames(1);
    ASSERT_TRUE(shown("AdCanvas/FullScreen"));
    EXPECT_FALSE(shown("AdCanvas/FullScreen/Close"));
    EXPECT_EQ(text("AdCanvas/FullScreen/CloseHint"), "Close in 2");
    EXPECT_FALSE(shown("AdCanvas/FullScreen/Video"));

    Log::Capture log;
    click("AdCanvas/FullScreen/Creative/Card/Action");
    frames(1);
    EXPECT_TRUE(log.contains("HandleInterstitialLeftApplication event received"));
    EXPECT_TRUE(shown("AdCanvas/FullScreen")) << "back from the store, the advertisement is still there";

    // Counted on top of the frames already run, so the waiting time has certainly passed.
    seconds(AdServices::kCloseAfterSeconds);
    ASSERT_TRUE(shown("AdCanvas/FullScreen/Close"));
    EXPECT_FALSE(shown("AdCanvas/FullScreen/CloseHint"));
    seconds(10.0);
    EXPECT_TRUE(shown("AdCanvas/FullScreen")) << "in a window only the player closes it";
    click("AdCanvas/FullScreen/Close");
    frames(1);
    EXPECT_FALSE(shown("AdCanvas/FullScreen"));
    EXPECT_EQ(ads->shown().back().outcome, "closed");
}

// A revive video: skipping it ends the race; letting the countdown run revives the rider.
TEST_F(AdPresenterTest, AVideoCountsDownAndIsFinishedAtTheEndOrSkipped) {
    // Only the video network fills here, so both showings are its videos.
    start(AdFill::Never, AdFill::Always);
    // The fixture resets this static flag to false for each test. It is set once here and has to
    // hold for both showings.
    AdsManager::isRevive = true;
    scheduler().ShowRewardedAdd();
    frames(1);
    EXPECT_EQ(text("AdCanvas/FullScreen/Video/Countdown"), "Reward in 5");
    EXPECT_FALSE(shown("AdCanvas/FullScreen/Close"));
    click("AdCanvas/FullScreen/Video/Skip");
    frames(2);
    EXPECT_FALSE(shown("AdCanvas/FullScreen"));
    // Comparing the whole list also proves that the skip paid out once and did not revive as well.
    EXPECT_EQ(payouts, std::vector<std::string>{"GameOverByNoRevive"});

    // The first video is used up, so a second has to load before the next request; clearing the
    // payouts keeps the skip out of the final comparison.
    waitLoads();
    payouts.clear();
    scheduler().ShowRewardedAdd();
    seconds(AdServices::kVideoSeconds - 1.0);
    frames(1); // the panel shows the time as the last frame ended
    EXPECT_EQ(text("AdCanvas/FullScreen/Video/Countdown"), "Reward in 1");
    // This last second, on top of the extra frame, carries the video past its full length.
    seconds(1.0);
    EXPECT_FALSE(shown("AdCanvas/FullScreen"));
    EXPECT_EQ(payouts, std::vector<std::string>{"Revive"});
    EXPECT_EQ(ads->shown().back().outcome, "finished");
}

} // namespace
} // namespace vd::test
