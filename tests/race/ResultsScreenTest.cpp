// The results screen's settlement and buttons, shown by the real HUD in the real race scene.
#include "RaceSceneFixture.h"

#include "menu/MainMenuManager.h"
#include "race/GameOverMenuManager.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

// Ends races by a direct GameOver() call and checks what the results screen pays, stores in the
// profile and offers next. The fixture's tests fill the level lists first, since race() starts a
// level from them, and edit the profile and the static outcome in MConstants only after race().
// GameOver() then settles the race from that state, and the tests read the outcome from the screen
// and the live profile. The screen's own buttons (retry, skip, next level) are called as plain
// methods on top of that settled state. Time formatting is tested without any scene.
class ResultsScreenTest : public test::RaceSceneTest {
protected:
    // Looked up on each call, so no reference outlives a reload of the scene. The result is
    // dereferenced unchecked: a race scene has to be loaded.
    GameOverMenuManager& results() { return *GameObject::findObjectOfType<GameOverMenuManager>(true); }
    // Ends the race on level `number` of `mode` as a win or a loss and shows the results.
    void finish(bool won, int number = 1, GAME_MODES mode = GAME_MODES::LEVEL) {
        race(number, mode);
        // Has to stand between race() and GameOver(), which reads it to choose between the win and
        // the loss settlement.
        MConstants::isPlayerWin = won;
        HudMenuManager::instance->GameOver();
        steps(1);
    }
};

TEST_F(ResultsScreenTest, AWinPaysCoinsByTheLevelsBandAndALossPaysOnlyCashAndExperience) {
    levels.story = std::vector<LevelData>(13, test::testLevel());
    // The pay varies within a band, so a row gives a half-open range. Levels 3 and 4 sit on either
    // side of an edge: 3 pays 800 to 999, 4 pays 2200 to 2499. Levels 12 and 13 do the same for
    // the last band.
    const struct {
        int level, from, below;
    } bands[] = {{1, 800, 1000}, {3, 800, 1000}, {4, 2200, 2500}, {7, 3000, 4000}, {12, 8000, 10000}, {13, 15000, 20000}};
    for (const auto& b : bands) {
        SCOPED_TRACE(b.level);
        finish(true, b.level);
        const int paid = results().goldPaid;
        EXPECT_GE(paid, b.from);
        EXPECT_LT(paid, b.below);
        EXPECT_EQ(results().goldReward->text, "YOU HAVE GOT COINS :" + std::to_string(paid));
        EXPECT_TRUE(results().WinUI->activeSelf());
        EXPECT_FALSE(results().FailUI->activeSelf());
    }

    // A copy, not a reference: the loss below changes the live profile, and the differences need
    // the old numbers.
    const PlayerDataSerializeable before = profile();
    // Level 2 is in none of the rows above, so the star found at index 1 (level number less one)
    // cannot come from one of those wins.
    finish(false, 2);
    EXPECT_EQ(results().goldPaid, 0);
    EXPECT_EQ(profile().PlayerGold, before.PlayerGold);
    EXPECT_GE(profile().PlayerCash - before.PlayerCash, 500);
    EXPECT_LT(profile().PlayerCash - before.PlayerCash, 1000);
    EXPECT_GE(profile().xpoints - before.xpoints, 200);
    EXPECT_LT(profile().xpoints - before.xpoints, 300);
    EXPECT_GE((*profile().StarsList)[1], 1) << "a loss still records a star";
    EXPECT_TRUE(results().FailUI->activeSelf());
}

TEST_F(ResultsScreenTest, AWinOnTheFrontierUnlocksTheNextLevelAndEveryThirdAsksForARating) {
    levels.story = std::vector<LevelData>(6, test::testLevel());
    // The rating prompt needs a newly unlocked level as well as a multiple of 3. Winning 5 on
    // frontier 5 unlocks 6 and asks; winning 2 on frontier 5 selects 3, also a multiple of 3, but
    // unlocks nothing and does not ask.
    const struct {
        int level, frontier;
        int frontierAfter, selectedAfter;
        bool ratingPrompt;
    } cases[] = {
        {3, 3, 4, 4, false}, // 4 is no multiple of 3
        {5, 5, 6, 6, true},
        {2, 5, 5, 3, false}, // an older level only moves the selection on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        race(c.level); // the profile exists from here
        profile().LastUnlockedLevel = c.frontier;
        profile().currentSelectLevel = c.level;
        profile().isRateUSDone = false;
        MConstants::isPlayerWin = true;
        HudMenuManager::instance->GameOver();
        // No step runs before these checks, so the settlement must be complete when GameOver()
        // returns.
        EXPECT_EQ(profile().LastUnlockedLevel, c.frontierAfter);
        EXPECT_EQ(profile().currentSelectLevel, c.selectedAfter);
        EXPECT_EQ(results().RateUsUI->activeSelf(), c.ratingPrompt);
    }
}

TEST_F(ResultsScreenTest, StarsGoToTheLevelJustPlayedInEveryModeAndTheRowShowsThem) {
    levels.story = std::vector<LevelData>(4, test::testLevel());
    levels.race = std::vector<LevelData>(4, test::testLevel());
    race(3, GAME_MODES::CARTOON);
    // The two selections differ so that stars filed under the wrong mode's field show up: they
    // would land at index 0 instead of 2.
    profile().currentSelectLevel = 1;
    profile().currentSelectLevelCartoon = 3;
    MConstants::isPlayerWin = true;
    MConstants::finnishcount = 1; // home first
    HudMenuManager::instance->GameOver(); // at once: three stars' worth of time left
    EXPECT_EQ((*profile().StarsList)[2], 3) << "race level 3 gets its stars";
    EXPECT_EQ((*profile().StarsList)[0], 0) << "not the story level the LEVEL field selects";
    steps(50 * 3);
    // With three stars earned, each image in the row must carry the first sprite.
    for (const auto& star : results().starsList) EXPECT_EQ(star->sprite, results().starsSpriteList[0]);
    EXPECT_EQ(results().goldReward->text, "YOU ARE AT :1ST - Position");
    EXPECT_EQ(MConstants::finnishcount, 0) << "the first showing sets the finish count back";
}

// Stars come from a win alone, rated by the played level's own time: a loss adds nothing above
// what the level had but the one star of a level never won, and a free ride records none on the
// level number the menu left behind.
TEST_F(ResultsScreenTest, OnlyAWinEarnsStarsAndARaceLevelIsRatedByItsOwnTime) {
    levels.story = std::vector<LevelData>(24, test::testLevel()); // 50 s each
    LevelData race123 = test::testLevel();
    race123.time = 123.0f;
    levels.race = {test::testLevel(), race123};
    // `had` is the level's stars before the race, `recorded` after it. A win keeps the better of
    // old and new: 45 s of 50 s leaves the 2 in place. A loss lifts 0 to 1 and leaves 1 alone,
    // however quick. The 60 s row tells the two limits apart: it is under half of 123 s but
    // already past 50 s.
    const struct {
        const char* what;
        GAME_MODES mode;
        int level;
        bool won;
        float clock; // s
        int had, recorded;
    } cases[] = {
        {"a quick win", GAME_MODES::LEVEL, 2, true, 10, 1, 3},
        {"a slow win keeps the better stars", GAME_MODES::LEVEL, 2, true, 45, 2, 2},
        {"a quick loss on a level never won", GAME_MODES::LEVEL, 2, false, 10, 0, 1},
        {"a quick loss on a level won once", GAME_MODES::CAMPAIGN, 2, false, 10, 1, 1},
        {"a free ride from level 24's menu", GAME_MODES::FREE, 24, false, 10, 0, 0},
        {"a race level by its 123 s, not story level 2's 50 s", GAME_MODES::CARTOON, 2, true, 60, 0, 3},
        {"a lost race level", GAME_MODES::CARTOON, 2, false, 10, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        race(c.level, c.mode);
        auto& stars = *profile().StarsList;
        // Guards the index below: level 24 needs at least 24 entries.
        ASSERT_GE(stars.size(), static_cast<std::size_t>(c.level));
        stars[static_cast<std::size_t>(c.level - 1)] = c.had;
        // The clock is set directly instead of riding for that long, and GameOver() follows
        // without a step, so the rating sees exactly this value.
        Timer::Instance->time = c.clock;
        MConstants::isPlayerWin = c.won;
        HudMenuManager::instance->GameOver();
        EXPECT_EQ(stars[static_cast<std::size_t>(c.level - 1)], c.recorded);
    }
}

TEST_F(ResultsScreenTest, RetryAfterAWinTakesBackTheAdvanceOfTheModeItWasIn) {
    levels.race = std::vector<LevelData>(4, test::testLevel());
    race(2, GAME_MODES::CARTOON);
    // A value far from the race level's 2, so that a change to the wrong mode's selection is
    // noticed.
    profile().currentSelectLevel = 7;
    profile().currentSelectLevelCartoon = 2;
    profile().LastUnlockedLevelCartoon = 2;
    profile().CurrentEnvironment = 4;
    MConstants::isPlayerWin = true;
    HudMenuManager::instance->GameOver();
    EXPECT_EQ(profile().currentSelectLevelCartoon, 3);
    // This reference turns false once its object is destroyed, which tells a real reload from a
    // reset within the same scene.
    const ObjectRef<Velk_Demo> played = Velk_Demo::instance;
    results().Retry();
    EXPECT_EQ(profile().currentSelectLevelCartoon, 2);
    EXPECT_EQ(profile().LastUnlockedLevelCartoon, 3) << "the unlock stays";
    EXPECT_EQ(profile().currentSelectLevel, 7) << "the story selection is not touched";
    EXPECT_TRUE(HudMenuManager::instance->loading->activeSelf());
    // Retry() itself only corrects the selection and shows the loading panel; the new scene
    // arrives during these steps.
    steps(2);
    EXPECT_EQ(MConstants::CurrentLevelNumber, 2) << "the same level again";
    EXPECT_FALSE(played) << "the scene was loaded again";
    EXPECT_TRUE(Velk_Demo::instance->newVehicle);
}

TEST_F(ResultsScreenTest, TheSkipIsOfferedFrom4000GoldAfterALossOnTheFrontier) {
    levels.story = std::vector<LevelData>(4, test::testLevel());
    // Each refused row breaks one condition of the offered one: a coin short, a win, or a level
    // behind the frontier.
    const struct {
        int gold;
        bool won;
        int level;
        bool offered;
    } cases[] = {{3999, false, 2, false}, {4000, false, 2, true}, {4000, true, 2, false}, {4000, false, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        race(c.level);
        profile().PlayerGold = c.gold;
        // The selection stays on 2 even when level 1 is raced, so the last row fails if the offer
        // looks at the selection instead of the level played.
        profile().LastUnlockedLevel = profile().currentSelectLevel = 2;
        // The other modes stand at 3, so comparing level 2 with their frontier would wrongly
        // withhold the offer in the second row.
        profile().LastUnlockedLevelCampaign = profile().LastUnlockedLevelCartoon = 3;
        MConstants::isPlayerWin = c.won;
        HudMenuManager::instance->GameOver();
        EXPECT_EQ(results().skipButton->activeSelf(), c.offered);
    }
    // Carries on from the last row, a lost level 1 with 4000 gold and frontier 2. The skip costs
    // all 4000 and moves on from the frontier, to level 3, not from the level just raced.
    results().skipButtonClick();
    EXPECT_TRUE(results().SkipUI->activeSelf());
    results().skipLevelYesClick();
    EXPECT_EQ(profile().PlayerGold, 0);
    EXPECT_EQ(profile().LastUnlockedLevel, 3);
    EXPECT_EQ(profile().currentSelectLevel, 3);
    EXPECT_EQ(MConstants::CurrentLevelNumber, 3);
}

TEST(FloatToTimeTest, FormatsByTheirRow) {
    // Digits are cut off, not rounded: 75.456 s is 1 min 15.456 s and shows 45 hundredths, not 46.
    // A format without minutes drops them, leaving 15, and an unknown format gives "error".
    const struct {
        float t;
        const char *format, *shown;
    } rows[] = {{75.456f, "0:00.00", "1:15.45"}, {75.456f, "00.0", "15:4"},     {75.456f, "#00:00", "01:15"},
                {5.25f, "#0.0", "5:2"},          {605.5f, "#0:00.000", "10:05.500"}, {75.456f, "0.00", "error"}};
    for (const auto& r : rows) EXPECT_EQ(GameOverMenuManager::FloatToTime(r.t, r.format), r.shown) << r.format;
}


// Next level sets the menu's jump flags for the mode; from level 30 on it opens the mode screen.
TEST_F(ResultsScreenTest, NextLevelLeavesTheMenuItsJumpFlags) {
    levels.story = std::vector<LevelData>(30, test::testLevel());
    // `modeFlag` points at the static flag the row's mode must set, and it is expected at level 30
    // too. Levels 29 and 30 lie on either side of the switch from the garage flag to the mode
    // screen.
    const struct {
        GAME_MODES mode;
        int level;
        bool grage, modeScreen;
        const bool* modeFlag;
    } cases[] = {{GAME_MODES::LEVEL, 5, true, false, &MainMenuManager::isGoToLevel},
                 {GAME_MODES::CAMPAIGN, 29, true, false, &MainMenuManager::isGoToCampaign},
                 {GAME_MODES::LEVEL, 30, false, true, &MainMenuManager::isGoToLevel}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The flags are static and outlast the scene, so one left true by the previous row would
        // hide a missing write in this one.
        MainMenuManager::isGoToGrage = MainMenuManager::isModeScreen = MainMenuManager::isGoToLevel = MainMenuManager::isGoToCampaign = false;
        finish(true, c.level, c.mode);
        results().NextLevel();
        EXPECT_TRUE(*c.modeFlag);
        EXPECT_EQ(MainMenuManager::isGoToGrage, c.grage);
        EXPECT_EQ(MainMenuManager::isModeScreen, c.modeScreen);
        EXPECT_TRUE(HudMenuManager::instance->loading->activeSelf());
    }
    // Cleared again so that later tests in the same process do not start with a pending menu jump.
    MainMenuManager::isGoToGrage = MainMenuManager::isModeScreen = MainMenuManager::isGoToLevel = MainMenuManager::isGoToCampaign = false;
}

} // namespace
} // namespace vd
