// Every level the menus offer, ridden headless from start to end, one test per level so the test
// runner rides them side by side: the autopilot wins each story level inside its time (or by
// surviving it), wins each race, and left to themselves the AI riders race for the finish. The
// first story levels and races are ridden by the keyboard rider too, as a player would ride them.
// Each autopilot win's replay must ride again to the same end, bit for bit.
#include "LevelRun.h"
#include "scenes/LevelCatalogue.h"

#include <algorithm>

namespace vd {
namespace {

constexpr int kLevelsPerMode = 30; // as the level screens number them
// A player who takes this much longer than the autopilot over a race is beaten by an AI rider;
// the first races forgive more.
constexpr double kDawdlersShare = 1.4;
// The keyboard rider may take this much longer than the autopilot, which knows the whole course.
constexpr double kKeyboardShare = 1.3;
constexpr double kForgivingDawdlersShare = 1.5;
constexpr int kForgivingRaces = 3;
// From this race on the riders are as fast as a good player: the first rider home comes in
// within a tenth of the autopilot's time.
constexpr int kFullPaceFrom = 12;
constexpr double kFullPaceShare = 1.12; // about a tenth: the narrow circuits cost the riders a little more

const LevelData& shippedLevel(const std::vector<LevelData>& list, int number) {
    if (number > static_cast<int>(list.size())) throw std::out_of_range("level " + std::to_string(number) + " is not shipped");
    const LevelData& level = list[static_cast<std::size_t>(number - 1)];
    EXPECT_TRUE(level.refusal.empty()) << level.refusal;
    return level;
}

std::size_t routeLength(const LevelData& level, std::size_t rider) {
    const std::string& name = level.aiRiders.at(rider).route;
    const auto route = std::find_if(level.routes.begin(), level.routes.end(), [&](const LevelRoute& r) { return r.name == name; });
    return route == level.routes.end() ? 0 : route->waypoints.size();
}

int lapsOf(const LevelData& level) { return level.laps ? level.laps->count : 1; }

class StoryLevelProof : public testing::TestWithParam<int> {};
class RaceLevelProof : public testing::TestWithParam<int> {};

TEST_P(StoryLevelProof, TheAutopilotWinsAtTheFinishInsideTheTimeOrBySurviving) {
    const LevelData& level = shippedLevel(LevelCatalogue::shipped().story, GetParam());
    SCOPED_TRACE(level.file);
    // A stunt level is won by its score: the stunt bot flips off the park's tabletop on the way.
    const bool stunt = level.mission == MissionKind::Stunt;
    const nlohmann::json report =
        test::rideLevel("level", static_cast<std::size_t>(GetParam()), true, level.time + 10.0f, stunt ? "stunt" : nullptr, test::Replays::Reproduced);
    const nlohmann::json& race = report["race"];
    EXPECT_EQ(race["outcome"], "won") << race;
    if (stunt) {
        const nlohmann::json& stunts = report["stunts"];
        EXPECT_GE(stunts["score"].get<int>(), level.stuntScore) << stunts;
        const auto& tricks = stunts["tricks"];
        EXPECT_NE(std::find(tricks.begin(), tricks.end(), "Back Flip"), tricks.end()) << "the bot's flip, named and banked" << stunts;
    }
    if (level.mission == MissionKind::Survival) {
        EXPECT_NEAR(race["clock"].get<double>(), level.time, 0.1) << "a survival level is won when its time is up";
    } else {
        EXPECT_LE(race["clock"].get<double>(), level.time) << race;
        EXPECT_EQ(race["checkpoints_passed"], level.checkpoints.size()) << race;
    }
    EXPECT_EQ(report["mconstants"]["CurrentLevelNumber"], GetParam());
    EXPECT_EQ(report["mconstants"]["CurrentGameMode"], "LEVEL");
}

TEST_P(RaceLevelProof, TheAutopilotWinsAndAStandingPlayerSeesARiderTakeTheFinish) {
    const LevelData& level = shippedLevel(LevelCatalogue::shipped().race, GetParam());
    SCOPED_TRACE(level.file);
    const auto number = static_cast<std::size_t>(GetParam());
    const nlohmann::json won = test::rideLevel("cartoon", number, true, level.time + 10.0f, nullptr, test::Replays::Reproduced)["race"];
    EXPECT_EQ(won["outcome"], "won") << won;
    EXPECT_EQ(won["place"], 1) << won;
    EXPECT_EQ(won["ai"].size(), 2u) << "two AI riders at their start markers";
    // A lap race's chain runs round the file's gates every lap.
    EXPECT_EQ(won["checkpoints_passed"], level.checkpoints.size() * lapsOf(level)) << won;
    // The pace: the first rider's time over the course against the autopilot's, reckoned from its
    // gap at the autopilot's finish at its pace so far (the riders stop when the race is over).
    double closest = -1e9; // m ahead of the autopilot (behind when negative)
    for (const auto& rider : won["ai"]) closest = std::max(closest, rider["gap_m"].get<double>());
    const double course = won["course_m"].get<double>();
    const double firstRidersShare = course / (course + closest);
    if (GetParam() >= kFullPaceFrom) {
        EXPECT_LE(firstRidersShare, kFullPaceShare) << won;
    } else if (GetParam() <= kForgivingRaces) {
        EXPECT_GE(firstRidersShare, kFullPaceShare) << "the first races forgive" << won;
    }

    // With the player standing at the start, one AI rider rides its whole route over the finish
    // and stops the other, which raced behind it; in a lap race each rider is home at the line
    // once it has ridden the laps. The first comes home soon enough after the autopilot that a
    // player who dawdles is beaten too.
    const nlohmann::json report = test::rideLevel("cartoon", number, false, 2.0f * level.time);
    const nlohmann::json& riders = report["race"]["ai"];
    ASSERT_EQ(riders.size(), 2u) << report["race"];
    if (level.laps) ASSERT_TRUE(riders[0]["finished"].get<bool>() || riders[1]["finished"].get<bool>()) << riders;
    else ASSERT_NE(riders[0]["finished"], riders[1]["finished"]) << "exactly one rider home: the first stops the other" << riders;
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE("rider " + std::to_string(k + 1));
        const auto passed = riders[k]["waypoints_passed"].get<std::size_t>();
        if (riders[k]["finished"].get<bool>() && level.laps) {
            EXPECT_GE(riders[k]["laps"].get<int>(), level.laps->count) << riders[k];
        } else if (riders[k]["finished"].get<bool>()) {
            EXPECT_GE(passed + 1, routeLength(level, k)) << "every waypoint before the line (the last lies past it)" << riders[k];
            const double share = GetParam() <= kForgivingRaces ? kForgivingDawdlersShare : kDawdlersShare;
            EXPECT_LE(riders[k]["finish_clock"].get<double>(), share * won["clock"].get<double>()) << riders[k];
        } else {
            EXPECT_GE(2 * passed, lapsOf(level) * routeLength(level, k)) << "at least half its race before it was stopped" << riders[k];
        }
    }
    ASSERT_EQ(report["nav"]["builds"].size(), 1u);
    EXPECT_EQ(report["nav"]["builds"][0]["level"], level.file);
}

// Seeing only the next gate against its heading and a reaction time late, pressing the keys as a
// player does, the keyboard rider wins without a reset and close to the autopilot's time: the
// steering can be aimed through every gate, the hairpins included.
struct KeyboardRide {
    const char* mode;
    int level;
};
class KeyboardLevelProof : public testing::TestWithParam<KeyboardRide> {};

TEST_P(KeyboardLevelProof, TheKeyboardRiderWinsWithoutAResetCloseToTheAutopilotsTime) {
    const auto [mode, number] = GetParam();
    const auto& shipped = LevelCatalogue::shipped();
    const LevelData& level = shippedLevel(std::string(mode) == "cartoon" ? shipped.race : shipped.story, number);
    SCOPED_TRACE(level.file);
    const auto n = static_cast<std::size_t>(number);
    const nlohmann::json autopilot = test::rideLevel(mode, n, true, level.time + 10.0f)["race"];
    const nlohmann::json keys = test::rideLevel(mode, n, true, level.time + 10.0f, "keyboard")["race"];
    EXPECT_EQ(keys["outcome"], "won") << keys;
    EXPECT_EQ(keys["resets"], 0) << keys;
    EXPECT_EQ(keys["checkpoints_passed"], autopilot["checkpoints_passed"]) << keys;
    EXPECT_LE(keys["clock"].get<double>(), kKeyboardShare * autopilot["clock"].get<double>()) << keys << " against " << autopilot;
}

std::vector<KeyboardRide> keyboardRides() {
    std::vector<KeyboardRide> rides;
    // The stunt levels are won by tricks, which this rider does not do: the stunt bot proves them.
    for (int n = 1; n <= 10; ++n)
        if (LevelCatalogue::shipped().story.at(static_cast<std::size_t>(n - 1)).mission != MissionKind::Stunt) rides.push_back({"level", n});
    for (int n = 1; n <= 5; ++n) rides.push_back({"cartoon", n});
    return rides;
}

INSTANTIATE_TEST_SUITE_P(Level, StoryLevelProof, testing::Range(1, kLevelsPerMode + 1));
INSTANTIATE_TEST_SUITE_P(Level, KeyboardLevelProof, testing::ValuesIn(keyboardRides()),
                         [](const testing::TestParamInfo<KeyboardRide>& ride) { return std::string(ride.param.mode) + std::to_string(ride.param.level); });
INSTANTIATE_TEST_SUITE_P(Level, RaceLevelProof, testing::Range(1, kLevelsPerMode + 1));

// Five minutes round the endless track: block after block, never a fall through the world.
TEST(EndlessTrackProof, TheAutopilotRidesFiveMinutesWithoutFallingThroughTheWorld) {
    const nlohmann::json report = test::rideLevel("free", 1, true, 300.0f + test::kCountdownSeconds);
    const nlohmann::json& race = report["race"];
    EXPECT_EQ(race["outcome"], "running");
    EXPECT_NEAR(race["clock"].get<double>(), 300.0, 0.1);
    EXPECT_GE(race["blocks_passed"].get<int>(), 25) << race;
    EXPECT_EQ(race["resets"], 0) << "a fall through the track would have needed a reset";
    EXPECT_GT(race["player_height"].get<double>(), -1.0) << race;
    EXPECT_GT(race["coins"].get<int>(), 0);
}

} // namespace
} // namespace vd
