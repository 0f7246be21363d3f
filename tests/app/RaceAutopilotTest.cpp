// Every shipped level ridden end to end by the autopilot, headless, as `vardune --mode ...
// --autopilot` runs it: story levels are won inside their time limit.
#include "scenes/LevelCatalogue.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vd {
namespace {

nlohmann::json autopilotRun(const char* mode, std::size_t level, float maxSeconds) {
    test::TempDir dir;
    const auto result = test::runVardune({"--headless", "--mode", mode, "--level", std::to_string(level), "--autopilot", "--max-seconds",
                                          std::to_string(maxSeconds), "--data-dir", dir.file("data"), "--report", dir.file("r.json"),
                                          "--seed", "7"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return nlohmann::json::parse(test::readFile(dir.file("r.json")));
}

TEST(RaceAutopilotTest, TheAutopilotWinsEveryStoryLevelAtTheFinishInsideItsTimeOrBySurviving) {
    const auto& story = LevelCatalogue::shipped().story;
    ASSERT_FALSE(story.empty());
    for (std::size_t n = 1; n <= story.size(); ++n) {
        const LevelData& level = story[n - 1];
        SCOPED_TRACE(level.file);
        const nlohmann::json report = autopilotRun("level", n, level.time + 10.0f);
        const nlohmann::json& race = report["race"];
        EXPECT_EQ(race["outcome"], "won") << race;
        if (level.mission == MissionKind::Survival) {
            EXPECT_NEAR(race["clock"].get<double>(), level.time, 0.1) << "a survival level is won when its time is up";
        } else {
            EXPECT_LE(race["clock"].get<double>(), level.time) << race;
            EXPECT_EQ(race["checkpoints_passed"], level.checkpoints.size()) << race;
        }
        EXPECT_EQ(report["mconstants"]["CurrentLevelNumber"], n);
        EXPECT_EQ(report["mconstants"]["CurrentGameMode"], "LEVEL");
    }
}

TEST(RaceAutopilotTest, MaxSecondsEndsARunningRaceAndTheReportSaysSo) {
    const nlohmann::json report = autopilotRun("level", 1, 5.0f);
    EXPECT_EQ(report["race"]["outcome"], "running");
    EXPECT_NEAR(report["race"]["clock"].get<double>(), 5.0, 0.1);
    EXPECT_EQ(report["race"]["resets"], 0);
    EXPECT_TRUE(report["race"]["place"].is_null());
}

TEST(RaceAutopilotTest, TheRideOptionsAreChecked) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--mode", "race"}, "--mode"},
        {{"--mode", "level", "--level", "0"}, "--level"},
        {{"--mode", "level", "--vehicle", "6"}, "--vehicle"},
        {{"--level", "2"}, "--level"},
        {{"--mode", "level", "--max-seconds", "-1"}, "--max-seconds"},
    };
    for (const auto& c : cases) {
        auto args = c.args;
        args.insert(args.begin(), "--headless");
        const auto result = test::runVardune(args);
        EXPECT_NE(result.exitCode, 0) << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

} // namespace
} // namespace vd

namespace vd {
namespace {

TEST(RaceAutopilotTest, TheAutopilotFinishesEveryRaceLevelAheadOfTheAIRiders) {
    const auto& races = LevelCatalogue::shipped().race;
    ASSERT_FALSE(races.empty());
    for (std::size_t n = 1; n <= races.size(); ++n) {
        SCOPED_TRACE(races[n - 1].file);
        const nlohmann::json race = autopilotRun("cartoon", n, 120.0f)["race"];
        EXPECT_EQ(race["outcome"], "won") << race;
        EXPECT_EQ(race["place"], 1) << race;
        EXPECT_EQ(race["ai"].size(), 2u) << "two AI riders in the race";
    }
}

TEST(RaceAutopilotTest, TheAutopilotRidesRoundTheEndlessTrack) {
    const nlohmann::json report = autopilotRun("free", 1, 60.0f);
    EXPECT_EQ(report["race"]["outcome"], "running");
    EXPECT_GE(report["race"]["blocks_passed"].get<int>(), 5) << report["race"];
    EXPECT_GT(report["race"]["coins"].get<int>(), 0);
}

} // namespace
} // namespace vd

namespace vd {
namespace {

// As a player comes to it: the menu's level screen opens story level 1, the autopilot rides it to
// the finish, and the results unlock level 2.
TEST(RaceAutopilotTest, FromTheMenuLevelOneIsWonAndTheNextLevelUnlocked) {
    test::TempDir dir;
    const std::string script = dir.write("s.txt", "press MainMenuManager.StartMenuDrive\n"
                                                  "press ModeSelectionMenu.SelectMode 2\n"
                                                  "press LevelSelectionMenuManager.onLevelClick 1\n"
                                                  "frames 1\n"
                                                  "press MainMenuManager.openGameModesMenu\n"
                                                  "wait 0.5\n"
                                                  "expect-scene Vardune2\n"
                                                  "wait 200\n");
    const auto result = test::runVardune({"--headless", "--autopilot", "--script", script, "--data-dir", dir.file("data"), "--report",
                                          dir.file("r.json")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto report = nlohmann::json::parse(test::readFile(dir.file("r.json")));
    EXPECT_EQ(report["race"]["outcome"], "won") << report["race"];
    EXPECT_EQ(report["profile"]["LastUnlockedLevel"], 2);
    EXPECT_EQ(report["profile"]["currentSelectLevel"], 2);
    EXPECT_GE(report["profile"]["StarsList"][0].get<int>(), 1);
}

} // namespace
} // namespace vd
