// The autopilot's run options, headless, as `vardune --mode ... --autopilot` takes them (every
// level ridden to its end is the level proof's).
#include "LevelRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vd {
namespace {

TEST(RaceAutopilotTest, MaxSecondsEndsARunningRaceAndTheReportSaysSo) {
    // 8 s of game time: the countdown to GO, then 5 s on the race clock.
    const nlohmann::json report = test::rideLevel("level", 1, true, 5.0f + test::kCountdownSeconds);
    EXPECT_EQ(report["race"]["outcome"], "running");
    EXPECT_NEAR(report["race"]["clock"].get<double>(), 5.0, 0.1);
    EXPECT_EQ(report["race"]["resets"], 0);
    EXPECT_TRUE(report["race"]["place"].is_null());
}

// The pause menu all but stops game time: the frames' own time still ends a --max-seconds run,
// with its line in the log.
TEST(RaceAutopilotTest, ARaceHeldByAPopupStillEndsAMaxSecondsRun) {
    test::TempDir dir;
    dir.write("hold.txt", "frames 30\npress ReadyToGO.StartGame\nframes 10\nkey escape press\nframes 2\nexpect-shown RaceCanvas/PauseMenu\nwait 1000\n");
    const test::RunResult result = test::runVardune({"--headless", "--mode", "level", "--level", "1", "--max-seconds", "3", "--script",
                                                     dir.file("hold.txt"), "--data-dir", dir.file("data"), "--report", dir.file("r.json")});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const nlohmann::json report = nlohmann::json::parse(test::readFile(dir.file("r.json")));
    EXPECT_NEAR(report["frames"].get<double>(), 16.0 * 60.0, 2.0) << "twice the 3 s asked plus 10 s, at 1/60 s a frame";
    EXPECT_NE(test::readFile(dir.file("data") + "/vardune.log").find("--max-seconds 3: the game time stands at"), std::string::npos);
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
        {{"--mode", "level", "--autopilot", "mouse"}, "--autopilot"},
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
