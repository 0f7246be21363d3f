// The game as a player starts it: the title screen, Ride into the free ride, Escape back, Quit.
#include "render/PngSize.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace vd {
namespace {

nlohmann::json runScript(const test::TempDir& dir, const std::string& script, std::string* out = nullptr) {
    const auto result = test::runVardune({"--headless", "--script", dir.write("s.txt", script), "--data-dir",
                                          dir.file("data"), "--report", dir.file("r.json")});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    if (out) *out = result.out;
    return nlohmann::json::parse(test::readFile(dir.file("r.json")));
}

TEST(GameFlowTest, RideFromTheTitleScreenAndPedalAway) {
    test::TempDir dir;
    std::string shown;
    const auto report = runScript(dir,
                                  "frames 2\n"
                                  "dump-ui\n"
                                  "expect-hidden Canvas/Loading\n"
                                  "press TitleScreen.Ride\n"
                                  "frames 1\n"
                                  "expect-shown Canvas/Loading\n"
                                  "wait 0.5\n"
                                  "expect-scene Vardune2\n"
                                  "key w down\n"
                                  "wait 3\n"
                                  "quit\n",
                                  &shown);
    EXPECT_NE(shown.find("Canvas/Menu/Ride  TitleScreen.Ride"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Canvas/Menu/Quit  TitleScreen.Quit"), std::string::npos) << shown;
    EXPECT_EQ(report["scene"], "Vardune2");
    EXPECT_EQ(report["mconstants"]["CurrentGameMode"], "FREE");
    EXPECT_EQ(report["ride"]["vehicle"], 1) << "a fresh profile rides the first bicycle";
    EXPECT_GT(report["ride"]["distance_m"].get<double>(), 5.0) << report["ride"];
    EXPECT_GT(report["ride"]["speed_kmh"].get<double>(), 10.0) << report["ride"];
    EXPECT_EQ(report["ride"]["crashed"], false);
    EXPECT_TRUE(report["profile"].is_object()) << "the profile store outlives the menu scene";
}

TEST(GameFlowTest, EscapeAndTheCornerButtonLeadBackToATitleThatRidesAgain) {
    test::TempDir dir;
    const auto report = runScript(dir,
                                  "press TitleScreen.Ride\n"
                                  "wait 0.5\n"
                                  "key escape press\n"
                                  "frames 2\n"
                                  "expect-scene UIScene\n"
                                  "expect-hidden Canvas/Loading\n"
                                  "key return press\n"
                                  "wait 0.5\n"
                                  "expect-scene Vardune2\n"
                                  "press FreeRideExit.BackToTitle\n"
                                  "frames 2\n"
                                  "expect-scene UIScene\n"
                                  "press TitleScreen.Quit\n"
                                  "wait 10\n");
    EXPECT_EQ(report["scene"], "UIScene");
    EXPECT_TRUE(report["ride"].is_null()) << "no bicycle off the ride";
    EXPECT_LT(report["frames"].get<int>(), 200) << "Quit ends the run at once";
}

// The profile's selected bicycle rides; a number that names no bicycle falls back to the first.
TEST(GameFlowTest, TheFreeRideTakesTheProfilesBicycle) {
    const struct {
        int selected, ridden;
    } cases[] = {{3, 3}, {5, 5}, {9, 1}, {0, 1}, {-2, 1}};
    for (const auto& c : cases) {
        test::TempDir dir;
        ASSERT_EQ(test::runVardune({"--headless", "--frames", "1", "--data-dir", dir.file("data")}).exitCode, 0);
        const std::string profile = dir.file("data") + "/GameState.Gd";
        const auto dumped = test::runVardune({"profile", "dump", profile});
        ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
        auto json = nlohmann::json::parse(dumped.out);
        json["CurrentSelectedVehicle"] = c.selected;
        ASSERT_EQ(test::runVardune({"profile", "encode", dir.write("p.json", json.dump()), profile}).exitCode, 0);
        const auto report = runScript(dir, "press TitleScreen.Ride\nwait 0.5\nexpect-scene Vardune2\nquit\n");
        EXPECT_EQ(report["ride"]["vehicle"], c.ridden) << "selected " << c.selected;
    }
}

TEST(GameFlowTest, TheWholeFlowDrawsInTheWindow) {
    test::TempDir dir;
    const std::string script = dir.write("s.txt", "frames 3\nscreenshot " + dir.file("title.png") +
                                                      "\npress TitleScreen.Ride\nframes 10\nexpect-scene Vardune2\n"
                                                      "key w down\nwait 1\nscreenshot " + dir.file("ride.png") +
                                                      "\nkey escape press\nframes 2\nexpect-scene UIScene\nquit\n");
    const auto result = test::runVardune({"--script", script, "--data-dir", dir.file("data"), "--report", dir.file("r.json")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    for (const char* shot : {"title.png", "ride.png"})
        EXPECT_EQ(test::pngSize(test::readFile(dir.file(shot))), glm::ivec2(1280, 720)) << shot;
    EXPECT_GT(nlohmann::json::parse(test::readFile(dir.file("r.json")))["render"]["triangles"].get<int>(), 1000)
        << "the title's meadow and bicycle are drawn";
}

} // namespace
} // namespace vd
