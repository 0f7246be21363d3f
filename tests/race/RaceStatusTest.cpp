// The ride's status on the HUD and the results' account of the run, in the real race scene on
// small levels: the gates and coins as they are taken, a lap race's lap and banner, the place
// among the riders as they pass one another and come home, and the results' gold, cash and times
// against what the profile and the best-times file hold after the save.
#include "RaceSceneFixture.h"

#include "bicycle/BicycleTemplates.h"
#include "platform/core/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/BestTimes.h"
#include "race/GameOverMenuManager.h"
#include "race/RaceStandings.h"
#include "race/RunSummary.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vd {
namespace {

using test::RaceSceneTest;

glm::vec3 gate(float z) { return {0.0f, 0.0f, z}; }

const std::string& shown(const std::string& path) {
    static const std::string none = "(not shown)";
    const GameObject* object = GameObject::find("RaceCanvas/" + path);
    if (!object || !object->activeInHierarchy()) return none;
    return object->getComponent<Text>()->text;
}

// Two AI riders on a line beside the course, standing until a test moves them.
const char* const kRiders = R"("routes": [{"name": "line", "waypoints": [[-20, 0, 0], [-20, 0, 70]]}],
    "aiRiders": [{"start": {"position": [-20, 0, -3]}, "route": "line"}, {"start": {"position": [-24, 0, -3]}, "route": "line"}])";

class RaceStatusTest : public RaceSceneTest {
protected:
    void putRider(std::size_t i, glm::vec3 where) {
        GameObject& rider = *Velk_Demo::instance->Aivechicles[i];
        rider.setActive(true);
        rider.transform().setPositionAndRotation(where + glm::vec3(0, 0.4f, 0), glm::quat(1, 0, 0, 0));
        rider.getComponent<Rigidbody>()->setVelocity(glm::vec3(0.0f));
        steps(3);
    }
    // The AI riders stand still wherever they are put.
    void holdRiders() {
        for (auto& controller : Velk_Demo::instance->aiControllers)
            if (controller) controller->setEnabled(false);
    }
};

TEST_F(RaceStatusTest, AStoryLevelShowsItsGatesAndTheCoinsTakenButNoRaceFigures) {
    race();
    EXPECT_EQ(shown("Gates/Text"), "GATES 0/3");
    EXPECT_EQ(shown("Coins/Text"), "0");
    EXPECT_EQ(shown("Place/Text"), "(not shown)");
    EXPECT_EQ(shown("Lap/Text"), "(not shown)");
    teleport({0, 0, 10});
    teleport(gate(20));
    EXPECT_EQ(shown("Coins/Text"), "1");
    EXPECT_EQ(shown("Gates/Text"), "GATES 1/3");
    teleport(gate(60));
    EXPECT_EQ(shown("Gates/Text"), "GATES 1/3") << "a gate out of turn is not passed";
    bicycle().getComponent<Rigidbody>()->setVelocity({0, 0, 25.0f / 3.6f});
    steps(2);
    EXPECT_NEAR(std::stoi(shown("Speed/Text")), 25, 2) << "km/h";
}

// A sprint: riders ahead by how far along the gates they are, the place held once the player is
// home, and the results' place text agreeing with it.
TEST_F(RaceStatusTest, ASprintsPlaceFollowsTheRidersAlongTheGatesAndHomeAndMatchesTheResults) {
    levels.race = {test::testLevel("untimed", kRiders)};
    race(1, GAME_MODES::CARTOON);
    holdRiders();
    putRider(0, {-20, 0, 30});
    putRider(1, {-24, 0, -3});
    teleport(gate(20));
    EXPECT_EQ(shown("Place/Text"), "2nd / 3") << "a rider 10 m further along";
    teleport({0, 0, 35});
    EXPECT_EQ(shown("Place/Text"), "1st / 3");
    Velk_Demo::instance->aiControllers[1]->setEnabled(true); // in the race again, to be counted home
    putRider(1, gate(60));
    EXPECT_EQ(shown("Place/Text"), "2nd / 3") << "a rider home is ahead, wherever the player is";
    teleport(gate(40));
    teleport(gate(60));
    EXPECT_EQ(shown("Place/Text"), "2nd / 3");
    steps(50 * 5);
    ASSERT_TRUE(HudMenuManager::instance->gameOverMenu->activeSelf());
    EXPECT_EQ(shown("GameOverMenu/Panel/GoldReward"), "YOU ARE AT :2ND - Position");
    EXPECT_EQ(shown("Place/Text"), "2nd / 3") << "held at the finish";
}

// A lap race: the lap is the line's count, a banner as each lap begins (the last as the final
// lap) that hides itself, the gates counted per lap, and the place at the line the one it gave.
TEST_F(RaceStatusTest, ALapRaceShowsTheLineCountsLapWithABannerAndThePlaceTheLineGives) {
    levels.race = {test::testLevel("untimed", std::string(kRiders) + R"(, "laps": {"count": 2,
        "line": {"position": [0, 1, 66], "size": [8, 3, 1]}, "checker": {"position": [0, 1, 62], "size": [8, 3, 1]}})")};
    race(1, GAME_MODES::CARTOON);
    holdRiders();
    GameObject& banner = GameObject::find("RaceCanvas")->transform().find("LapBanner")->gameObject();
    const auto crossTheLine = [&] {
        teleport(gate(62));
        teleport(gate(66));
    };
    EXPECT_EQ(shown("Lap/Text"), "LAP 1/2");
    EXPECT_FALSE(banner.activeSelf());
    crossTheLine();
    EXPECT_TRUE(banner.activeSelf()) << "the start's crossing opens lap 1";
    EXPECT_EQ(shown("LapBanner/Text"), "LAP 1/2");
    EXPECT_EQ(shown("LapBanner/Note"), "") << "no note on the first lap";
    steps(50 * 2 + 5);
    EXPECT_FALSE(banner.activeSelf()) << "gone after two seconds";
    for (float z : {20.0f, 40.0f}) teleport(gate(z));
    EXPECT_EQ(shown("Gates/Text"), "GATES 2/3");
    teleport(gate(60));
    crossTheLine();
    EXPECT_EQ(shown("Lap/Text"), "LAP 2/2");
    EXPECT_EQ(shown("Gates/Text"), "GATES 0/3") << "each lap counts its own gates";
    EXPECT_TRUE(banner.activeSelf());
    EXPECT_EQ(shown("LapBanner/Text"), "LAP 2/2");
    EXPECT_EQ(shown("LapBanner/Note"), "FINAL LAP");

    putRider(0, {-20, 0, 10}); // behind on lap 2
    EXPECT_EQ(shown("Place/Text"), "1st / 3") << "a rider on the course's first stretch is a lap behind";
    LevelsManager::instance->totalVehicleReachedBeforePlayer = 1; // one home first, as the line counts it
    steps(1);
    EXPECT_EQ(shown("Place/Text"), "2nd / 3");
    for (float z : {20.0f, 40.0f, 60.0f}) teleport(gate(z));
    crossTheLine();
    ASSERT_TRUE(MConstants::isGameOver);
    EXPECT_EQ(LevelsManager::instance->PlayerPosition, 2);
    EXPECT_EQ(shown("Place/Text"), "2nd / 3") << "the place the line gave";
}

// The account under the Part's coins line adds up to what the save holds: the gold with the
// coins taken on the way inside it, the cash, the finishing time and the best kept beside the
// profile, bettered only by a faster win. A loss shows no stars, whatever the level had.
TEST_F(RaceStatusTest, TheResultsShowWhatTheRunPaidItsTimeAndTheBestTime) {
    const struct {
        bool win;
        float ridden; // s before the finish gate
        bool revived;
        const char* best;
    } runs[] = {
        {true, 12.0f, false, "NEW BEST!"},  // the first win sets the best
        {true, 20.0f, false, "BEST 0:12."}, // a slower win keeps it
        {false, 5.0f, false, "BEST 0:12."}, // a loss never sets it
        {true, 3.0f, true, "BEST 0:12."},   // nor a win whose clock a revive restarted
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.ridden);
        race();
        const int gold = profile().PlayerGold, cash = profile().PlayerCash;
        teleport({0, 0, 10}); // a coin: 5 gold at once
        steps(static_cast<int>(run.ridden * 50));
        if (run.revived) HudMenuManager::instance->Revive();
        if (run.win) {
            for (float z : {20.0f, 40.0f, 60.0f}) teleport(gate(z));
            steps(50 * 4 + 5);
        } else {
            for (int i = 0; i < 5; ++i) HudMenuManager::instance->doDamage();
            steps(2);
        }
        ASSERT_TRUE(HudMenuManager::instance->gameOverMenu->activeSelf());
        const auto& summary = *GameObject::findObjectOfType<RunSummary>();
        EXPECT_EQ(shown("GameOverMenu/Panel/GoldPaid"), "+" + std::to_string(profile().PlayerGold - gold));
        EXPECT_EQ(shown("GameOverMenu/Panel/CoinsPart"), "(1 COIN +5)");
        EXPECT_EQ(shown("GameOverMenu/Panel/CashPaid"), "+" + std::to_string(profile().PlayerCash - cash));
        const std::string& times = shown("GameOverMenu/Panel/Times");
        EXPECT_EQ(times.rfind("TIME " + GameOverMenuManager::FloatToTime(Timer::Instance->time, "0:00.00") + "   " + run.best, 0), 0u) << times;
        const std::optional<float> kept = BestTimes::load(dir.path().string()).best("story-01");
        ASSERT_TRUE(kept);
        EXPECT_EQ(summary.bestSeconds, kept) << "the screen's best is the file's";
        steps(50 * 3);
        const auto& results = *GameObject::findObjectOfType<GameOverMenuManager>();
        const auto earned = std::count_if(results.starsList.begin(), results.starsList.end(),
                                          [&](const auto& star) { return star->sprite == results.starsSpriteList[0]; });
        EXPECT_EQ(earned > 0, run.win) << "stars only for a win";
    }
}

} // namespace
} // namespace vd
