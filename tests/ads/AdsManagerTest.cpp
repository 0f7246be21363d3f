// The ad scheduler over the desktop networks: which advertisement each moment of play shows, and
// where a rewarded video pays out, with the networks set to chosen readiness.
#include "AdsFixture.h"

#include "platform/core/Log.h"
#include "profile/PlayerDataController.h"

#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace vd {
// GoogleTest finds PrintTo through the argument's namespace, so this has to stand in vd rather
// than in the test namespace; failures then show network names instead of raw values.
void PrintTo(AdNetwork network, std::ostream* out) { *out << toString(network); }
} // namespace vd

namespace vd::test {
namespace {

// Both networks are checked to be ready first, so that an empty screen can only come from the
// fresh profile and not from a missing advertisement.
TEST_F(AdsTest, TheFirstModeScreenOfAProfilesLifeShowsNothingAndSavesTheMark) {
    start(AdFill::Always, AdFill::Always);
    ASSERT_TRUE(VideoAdNetwork::IsReady());
    ASSERT_TRUE(adapter().IsInterstitialAvailable());
    ASSERT_FALSE(profile().isNotFirstTime);

    EXPECT_FALSE(scheduler().isMenuAdReadyToShow());
    EXPECT_TRUE(profile().isNotFirstTime);
    // Cleared in memory so that the true read after Load() can only have come from the saved file.
    profile().isNotFirstTime = false;
    PlayerDataController::Instance->Load(); // what the file says
    EXPECT_TRUE(profile().isNotFirstTime) << "the mark is saved at once";
    EXPECT_EQ(ads->onScreen(), nullptr);

    EXPECT_TRUE(scheduler().isMenuAdReadyToShow()) << "the second opening may show one";
    scheduler().showMenuInterstitial();
    ASSERT_NE(ads->onScreen(), nullptr);
    EXPECT_EQ(showing().network, AdNetwork::VideoNetwork) << "the video network's video comes first";
}

// Calls the show directly, without isMenuAdReadyToShow() before it: the first call spends itself
// on setting the mark, the second shows an advertisement. The video network never fills here,
// which leaves the interstitial as the only candidate.
TEST_F(AdsTest, AMenuAdvertisementShownBeforeAnyCheckStillOnlyMarksAFreshProfile) {
    start(AdFill::Always, AdFill::Never);
    scheduler().showMenuInterstitial();
    EXPECT_EQ(ads->onScreen(), nullptr);
    EXPECT_TRUE(profile().isNotFirstTime);
    scheduler().showMenuInterstitial();
    ASSERT_NE(ads->onScreen(), nullptr);
    EXPECT_EQ(showing().kind, AdKind::Interstitial) << "no video ready: the interstitial";
}

// One row of the results-screen table. A screen with nothing ready adds no entry to `shown`, so
// the list may be shorter than four. The count starts at 2 for each test, set by the fixture's
// constructor, and the rows expect it to rise by one per advertisement shown: 2 + 4 = 6, or still
// 2 when none was.
struct ResultsCase {
    const char* name;
    AdFill adSdk, videoNetwork;
    std::vector<AdNetwork> shown; // over four results screens
    int countAfter;
};

// Names the row in GoogleTest's output; without it the struct would be printed as bytes.
void PrintTo(const ResultsCase& c, std::ostream* out) { *out << c.name; }

class ResultsScreenTest : public AdsTest, public ::testing::WithParamInterface<ResultsCase> {};

// Four results screens in one process, each showing its advertisement when one is ready.
TEST_P(ResultsScreenTest, AlternatesNetworksAndHandsAnEmptyTurnToTheOther) {
    const ResultsCase& c = GetParam();
    start(c.adSdk, c.videoNetwork);
    std::vector<AdNetwork> shown;
    for (int screen = 0; screen < 4; ++screen) {
        // The count is not touched on this path, which the row with nothing ready checks by
        // expecting 2 at the end.
        if (!scheduler().isGamePlayAdReadyToShow()) continue; // no notice, no advertisement
        scheduler().ShowPlacementAd();
        ASSERT_NE(ads->onScreen(), nullptr) << "screen " << screen;
        shown.push_back(showing().network);
        // The advertisement has to end and its successor needs a load time; without both waits the
        // next screen would be tested against a network that is still busy or empty.
        watchToTheEnd();
        waitLoads();
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(AdsManager::count, c.countAfter);
}

// With both ready the turns follow the count: video network at 2, the other at 3, video again at
// 4, the other at 5. With a single network ready it fills all four turns and the count still
// reaches 6. The lambda turns each row's name into the test's name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Readiness, ResultsScreenTest,
    ::testing::Values(
        ResultsCase{"BothReady", AdFill::Always, AdFill::Always,
                    {AdNetwork::VideoNetwork, AdNetwork::AdSdk, AdNetwork::VideoNetwork, AdNetwork::AdSdk}, 6},
        ResultsCase{"OnlyInterstitial", AdFill::Always, AdFill::Never,
                    {AdNetwork::AdSdk, AdNetwork::AdSdk, AdNetwork::AdSdk, AdNetwork::AdSdk}, 6},
        // The interstitial's empty turn goes to the video, or the count would stay odd for good.
        ResultsCase{"OnlyVideo", AdFill::Never, AdFill::Always,
                    {AdNetwork::VideoNetwork, AdNetwork::VideoNetwork, AdNetwork::VideoNetwork, AdNetwork::VideoNetwork}, 6},
        ResultsCase{"NothingReady", AdFill::Never, AdFill::Never, {}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// What a rewarded video is watched for. Coins has no flag of its own: it is the case where both of
// the scheduler's flags are false.
enum class Purpose { Revive, Unlock, Coins };

// Writes both flags each time, so at most one is set and nothing chosen earlier in the test
// remains.
void setPurpose(Purpose purpose) {
    AdsManager::isRevive = purpose == Purpose::Revive;
    AdsManager::isUnLockLevel = purpose == Purpose::Unlock;
}

// One row of the reward table. `earlier`, when given, is a complete video watched first, to show
// that its purpose does not leak into the one under test. `payouts` lists only what the second
// video brings.
struct RewardCase {
    const char* name;
    std::optional<std::pair<Purpose, AdOutcome>> earlier; // a video earlier in the same process
    Purpose purpose;
    AdOutcome outcome;
    std::vector<std::string> payouts;
    const char* logLine; // or nullptr
};

void PrintTo(const RewardCase& c, std::ostream* out) { *out << c.name; }

class RewardedVideoTest : public AdsTest, public ::testing::WithParamInterface<RewardCase> {
protected:
    // Plays one rewarded video from request to result. The outcome is set before the show so that
    // it applies to this video. A failed ASSERT leaves only this helper, not the test that called
    // it, so the test's own checks still run afterwards.
    void watch(Purpose purpose, AdOutcome outcome) {
        setPurpose(purpose);
        ads->setHeadlessOutcome(outcome);
        ASSERT_TRUE(scheduler().isAdReady());
        scheduler().ShowRewardedAdd();
        ASSERT_NE(ads->onScreen(), nullptr);
        EXPECT_EQ(showing().placement, "rewardedVideo");
        watchToTheEnd();
    }
};

TEST_P(RewardedVideoTest, PaysOutByItsOwnPurposeWhateverCameBefore) {
    const RewardCase& c = GetParam();
    start(AdFill::Always, AdFill::Always);
    if (c.earlier) {
        watch(c.earlier->first, c.earlier->second);
        // Gives the next video its load time, as watch() asserts that one is ready, and then drops
        // the earlier payout from the record.
        waitLoads();
        payouts.clear();
    }
    // Started after the earlier video, so a matching line must come from the one under test.
    Log::Capture log;
    watch(c.purpose, c.outcome);
    EXPECT_EQ(payouts, c.payouts);
    // A row without a line makes no claim about the log; it does not demand silence.
    if (c.logLine) {
        EXPECT_TRUE(log.contains(c.logLine));
    }
}

// A revive that is skipped or fails must still end the race, so it expects a payout route, while
// skipped coins expect none. The last three rows play two videos and would catch a flag left over
// from the first one.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedVideoTest,
    ::testing::Values(
        RewardCase{"ReviveFinished", {}, Purpose::Revive, AdOutcome::Finished, {"Revive"}, nullptr},
        RewardCase{"ReviveSkipped", {}, Purpose::Revive, AdOutcome::Skipped, {"GameOverByNoRevive"}, "Video was skipped."},
        RewardCase{"ReviveFailed", {}, Purpose::Revive, AdOutcome::Failed, {"GameOverByNoRevive"}, "Video failed to show."},
        RewardCase{"UnlockFinished", {}, Purpose::Unlock, AdOutcome::Finished, {"UnlockLevel"}, nullptr},
        RewardCase{"CoinsFinished", {}, Purpose::Coins, AdOutcome::Finished, {"CONGRATS_POPUP"}, nullptr},
        RewardCase{"CoinsSkipped", {}, Purpose::Coins, AdOutcome::Skipped, {}, "Video was skipped."},
        RewardCase{"ReviveAfterAnUnlock", std::pair{Purpose::Unlock, AdOutcome::Finished}, Purpose::Revive,
                   AdOutcome::Finished, {"Revive"}, nullptr},
        RewardCase{"CoinsAfterAFailedRevive", std::pair{Purpose::Revive, AdOutcome::Failed}, Purpose::Coins,
                   AdOutcome::Finished, {"CONGRATS_POPUP"}, nullptr},
        RewardCase{"CoinsAfterAnUnlock", std::pair{Purpose::Unlock, AdOutcome::Finished}, Purpose::Coins,
                   AdOutcome::Finished, {"CONGRATS_POPUP"}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The video network never fills, so each request here takes the path for a missing video. The test
// walks through the purposes in turn: coins and unlock lead to the menu popup, revive to the end
// of the race.
TEST_F(AdsTest, AVideoThatIsNotReadyShowsTheNoVideoPopupInTheMenuAndEndsARaceWithoutRevive) {
    start(AdFill::Always, AdFill::Never);
    ASSERT_FALSE(scheduler().isAdReady());

    setPurpose(Purpose::Coins);
    scheduler().ShowRewardedAdd();
    setPurpose(Purpose::Unlock);
    scheduler().ShowRewardedAdd();
    // One popup for each of the two requests, in order; a request that showed none or two would
    // break the comparison.
    EXPECT_EQ(payouts, (std::vector<std::string>{"NO_VIDEO_POPUP", "NO_VIDEO_POPUP"}));
    EXPECT_TRUE(AdsManager::isUnLockLevel) << "no flag changes";

    // The video stopped being ready between the revive offer and its acceptance: in a race there
    // is no menu for the popup, so the race ends as if the revive was declined.
    payouts.clear();
    // The record was emptied just before, so the single entry expected below also shows that no
    // popup came along with the end of the race.
    setPurpose(Purpose::Revive);
    scheduler().ShowRewardedAdd();
    EXPECT_EQ(payouts, std::vector<std::string>{"GameOverByNoRevive"});

    // With no screen to take them, both are log lines.
    targetsGone = true;
    Log::Capture log;
    // The purpose is still Revive from above, so this request gives the race line; the one after
    // it, for coins, gives the menu line.
    scheduler().ShowRewardedAdd();
    setPurpose(Purpose::Coins);
    scheduler().ShowRewardedAdd();
    EXPECT_TRUE(log.contains("no race to end"));
    EXPECT_TRUE(log.contains("no menu to show NO_VIDEO_POPUP on"));
    EXPECT_EQ(ads->onScreen(), nullptr);
}

// Two requests but a single video: the payout list must hold exactly one revive. The last request
// comes after a load time and shows that the refused one did not block the placement for good.
TEST_F(AdsTest, ASecondReviveRequestWhileTheVideoPlaysChangesNothing) {
    start(AdFill::Always, AdFill::Always);
    setPurpose(Purpose::Revive);
    scheduler().ShowRewardedAdd();
    ASSERT_NE(ads->onScreen(), nullptr);
    scheduler().ShowRewardedAdd(); // the placement is not ready while its video plays
    watchToTheEnd();
    EXPECT_EQ(payouts, std::vector<std::string>{"Revive"});
    waitLoads();
    scheduler().ShowRewardedAdd();
    EXPECT_NE(ads->onScreen(), nullptr) << "after its result the next video may play";
}

// The player leaves the race while its revive video plays: the outcome arrives after the race
// scene died and must reach nothing of it.
TEST_F(AdsTest, AnOutcomeThatArrivesAfterItsSceneDiedReachesNothingStale) {
    // The fixture's revive route is replaced by one that depends on an object in the scene, as a
    // race's own would. Its check of the reference is what the test relies on: it answers false
    // once the object is gone.
    start(AdFill::Always, AdFill::Always);
    struct RaceHud : Component {
        int revives = 0;
    };
    ObjectRef<RaceHud> hud = &object("Hud").addComponent<RaceHud>();
    AdRewardRoutes::revive = [&hud] {
        if (!hud) return false;
        ++hud->revives;
        return true;
    };

    setPurpose(Purpose::Revive);
    scheduler().ShowRewardedAdd();
    ASSERT_NE(ads->onScreen(), nullptr);
    // The frame lets the old scene be torn down, and the assertion after it makes sure the object
    // died while the video was still running. Otherwise the test could pass without reaching the
    // late outcome.
    engine.scenes().loadScene("Other");
    frames(1);
    ASSERT_FALSE(hud);
    Log::Capture log;
    watchToTheEnd();
    // The line appears because the route answered false; the outcome did arrive but found no
    // taker.
    EXPECT_TRUE(log.contains("no race to revive the rider in"));
    EXPECT_NE(AdsManager::instance.get(), nullptr) << "the scheduler outlives the scene";
}

// The reset moment prefers the video network, then the interstitial, then answers that nothing
// was shown; the pause moment takes only the video network.
TEST_F(AdsTest, ResetAndPauseAdvertisementsTakeWhatIsReady) {
    // start() waits for the first loads, so switching both fills off afterwards leaves one video
    // and one interstitial. The rest of the test uses them up one at a time.
    start(AdFill::Always, AdFill::Always);
    ads->setFill(AdNetwork::VideoNetwork, AdFill::Never); // what is loaded now stays, no more comes
    ads->setFill(AdNetwork::AdSdk, AdFill::Never);

    EXPECT_TRUE(scheduler().checkResetAd());
    EXPECT_TRUE(scheduler().ShowResetAd());
    EXPECT_EQ(showing().kind, AdKind::Video);
    watchToTheEnd();
    // Waits as long as a new load would take, so the checks that follow also show that none came.
    waitLoads();

    // The interstitial is still loaded at this point, as the next two checks show, so an empty
    // screen means that the pause moment does not fall back to it.
    scheduler().ShowOrvoAds();
    EXPECT_EQ(ads->onScreen(), nullptr) << "no video left for the pause";
    EXPECT_TRUE(scheduler().checkResetAd());
    EXPECT_TRUE(scheduler().ShowResetAd());
    EXPECT_EQ(showing().kind, AdKind::Interstitial);
    watchToTheEnd();
    waitLoads();

    // Both are spent now: the check and the show must agree that there is nothing, and the caller
    // learns it from the false result.
    EXPECT_FALSE(scheduler().checkResetAd());
    EXPECT_FALSE(scheduler().ShowResetAd());
    EXPECT_EQ(ads->onScreen(), nullptr);
}

// Both networks are set to fill, so anything that stays empty does so because of test mode. The
// test then goes through the scheduler's calls one after another and looks for traces in the
// profile, the count, the payouts and the networks.
TEST_F(AdsTest, TestModeShowsAndLoadsNothing) {
    // Must exist before start(), as the line looked for is written during start-up.
    Log::Capture log;
    start(AdFill::Always, AdFill::Always, /*testMode=*/true);
    EXPECT_TRUE(log.contains("TestModeTrue"));
    EXPECT_TRUE(scheduler().testMode);
    EXPECT_TRUE(adapter().Testmode);
    EXPECT_FALSE(adapter().bannerView);
    EXPECT_FALSE(adapter().interstitial);
    EXPECT_FALSE(VideoAdNetwork::isInitialized());

    scheduler().RequestBanner();
    EXPECT_FALSE(scheduler().isMenuAdReadyToShow());
    scheduler().showMenuInterstitial();
    EXPECT_FALSE(profile().isNotFirstTime) << "test mode leaves the profile alone";
    EXPECT_FALSE(scheduler().isGamePlayAdReadyToShow());
    scheduler().ShowPlacementAd();
    // Still the value the fixture set: a results screen in test mode does not use up a turn.
    EXPECT_EQ(AdsManager::count, 2);
    EXPECT_FALSE(scheduler().ShowResetAd());
    scheduler().ShowOrvoAds();
    setPurpose(Purpose::Coins);
    scheduler().ShowRewardedAdd();
    // Lets a video's full length pass, so one started by mistake would have had time to play
    // before the payouts are checked.
    seconds(AdServices::kVideoSeconds);
    EXPECT_TRUE(payouts.empty()) << "rewarded-video controls do nothing, not even the no-video popup";
    EXPECT_TRUE(ads->shown().empty());
}

} // namespace
} // namespace vd::test
