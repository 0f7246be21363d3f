// The AI riders against the autopilot, headless, as `vardune --mode cartoon` runs them (their
// whole routes in every race level are the level proof's).
#include "LevelRun.h"
#include "scenes/LevelCatalogue.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

namespace vd {
namespace {

// Against the autopilot, which rides well: it wins, with both riders racing behind it.
TEST(AIRaceTest, TheAutopilotBeatsTheRiders) {
    const auto& races = LevelCatalogue::shipped().race;
    if (races.empty()) GTEST_SKIP() << "no race level ships yet";
    const nlohmann::json report = test::rideLevel("cartoon", 1, true, 90.0f);
    const nlohmann::json& race = report["race"];
    EXPECT_EQ(race["outcome"], "won") << race;
    ASSERT_EQ(race["ai"].size(), 2u);
    for (const nlohmann::json& rider : race["ai"]) {
        EXPECT_GT(rider["waypoints_passed"].get<int>(), 2) << rider; // it raced
        EXPECT_FALSE(rider["finished"].get<bool>()) << rider;
        EXPECT_TRUE(rider["finish_clock"].is_null());
    }
}

// A player who stands at the start sees an AI rider take the finish inside the level's time: the
// first rider home stops the other, and the race waits for the player.
TEST(AIRaceTest, ARiderFinishesFirstWhileThePlayerStandsAtTheStart) {
    const auto& races = LevelCatalogue::shipped().race;
    if (races.empty()) GTEST_SKIP() << "no race level ships yet";
    const float time = races.front().time;
    const nlohmann::json report = test::rideLevel("cartoon", 1, false, time);
    const nlohmann::json& race = report["race"];
    EXPECT_EQ(race["outcome"], "running") << race;
    ASSERT_EQ(race["ai"].size(), 2u);
    int home = 0;
    for (const nlohmann::json& rider : race["ai"]) {
        if (!rider["finished"].get<bool>()) continue;
        ++home;
        EXPECT_LE(rider["finish_clock"].get<double>(), time) << rider;
    }
    EXPECT_EQ(home, 1) << race;
    EXPECT_EQ(report["mconstants"]["finnishcount"], 1) << "the rider home counts once";
}

// The build bakes the shipped races' navigation meshes; a race reads its own as it loads.
TEST(AIRaceTest, ARaceReadsTheNavigationMeshTheBuildBakedForItsLevel) {
    if (LevelCatalogue::shipped().race.empty()) GTEST_SKIP() << "no race level ships yet";
    test::TempDir dir;
    const test::RunResult run = test::runVardune({"--headless", "--mode", "cartoon", "--level", "1", "--frames", "2", "--data-dir", dir.file("data")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = test::readFile(dir.file("data/vardune.log"));
    EXPECT_NE(log.find("Navigation mesh for race-01.json read from its baked file in "), std::string::npos) << log;
}

} // namespace
} // namespace vd
