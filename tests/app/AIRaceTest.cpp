// The AI riders in every shipped race level, headless, as `vardune --mode cartoon` runs them.
#include "scenes/LevelCatalogue.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vd {
namespace {

nlohmann::json raceRun(std::size_t level, bool autopilot, float maxSeconds) {
    test::TempDir dir;
    std::vector<std::string> args{"--headless", "--mode", "cartoon", "--level", std::to_string(level), "--max-seconds",
                                  std::to_string(maxSeconds), "--data-dir", dir.file("data"), "--report", dir.file("r.json"), "--seed", "7"};
    if (autopilot) args.push_back("--autopilot");
    const auto result = test::runVardune(args);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return nlohmann::json::parse(test::readFile(dir.file("r.json")));
}

std::size_t routeLength(const LevelData& level, std::size_t rider) {
    const std::string& name = level.aiRiders.at(rider).route;
    const auto route = std::find_if(level.routes.begin(), level.routes.end(), [&](const LevelRoute& r) { return r.name == name; });
    return route == level.routes.end() ? 0 : route->waypoints.size();
}

// Left to themselves (the player stands at the start), both riders ride their whole route,
// never stuck for long, on a navigation mesh built within its budget.
TEST(AIRaceTest, BothRidersRideTheirWholeRouteInEveryRaceLevel) {
    const auto& races = LevelCatalogue::shipped().race;
    if (races.empty()) GTEST_SKIP() << "no race level ships yet";
    for (std::size_t n = 1; n <= races.size(); ++n) {
        const LevelData& level = races[n - 1];
        SCOPED_TRACE(level.file);
        const nlohmann::json report = raceRun(n, false, 60.0f);
        const nlohmann::json& riders = report["race"]["ai"];
        ASSERT_EQ(riders.size(), 2u) << report["race"];
        for (std::size_t k = 0; k < 2; ++k) {
            SCOPED_TRACE("rider " + std::to_string(k));
            EXPECT_GE(riders[k]["waypoints_passed"].get<std::size_t>(), routeLength(level, k)) << riders[k];
            EXPECT_GE(riders[k]["laps"].get<int>(), 1) << riders[k];
            EXPECT_LE(riders[k]["longest_stuck_s"].get<double>(), 5.0) << riders[k];
        }
        ASSERT_EQ(report["nav"]["builds"].size(), 1u);
        EXPECT_EQ(report["nav"]["builds"][0]["level"], level.file);
    }
}

// Against the autopilot, which rides well: it wins, with both riders racing behind it.
TEST(AIRaceTest, TheAutopilotBeatsTheRiders) {
    const auto& races = LevelCatalogue::shipped().race;
    if (races.empty()) GTEST_SKIP() << "no race level ships yet";
    const nlohmann::json report = raceRun(1, true, 90.0f);
    const nlohmann::json& race = report["race"];
    EXPECT_EQ(race["outcome"], "won") << race;
    ASSERT_EQ(race["ai"].size(), 2u);
    for (const nlohmann::json& rider : race["ai"]) {
        EXPECT_GT(rider["waypoints_passed"].get<int>(), 2) << rider; // it raced
        EXPECT_FALSE(rider["finished"].get<bool>()) << rider;
        EXPECT_TRUE(rider["finish_clock"].is_null());
    }
}

} // namespace
} // namespace vd
