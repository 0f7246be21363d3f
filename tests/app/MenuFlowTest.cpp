// Whole menu flows through the binary, the way a player's presses go: scripts press controls by
// what they do and check the screen and popup by name.
#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace vd {
namespace {

// Plays the script in a fresh process and returns the parsed report. The exit code check is not
// fatal, so parsing is still tried after a failure. The data folder lies inside dir: a second run
// with the same dir starts from what the first one left there.
nlohmann::json run(const test::TempDir& dir, const std::string& script, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--headless", "--script", dir.write("s.txt", script), "--data-dir", dir.file("data"),
                                  "--report", dir.file("r.json")};
    args.insert(args.end(), extra.begin(), extra.end());
    const auto result = test::runVardune(args);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return nlohmann::json::parse(test::readFile(dir.file("r.json")));
}

// Each copy gets its own closing newline, so the line is passed without one. It may hold several
// commands: "a\nb" twice gives a, b, a, b.
std::string repeat(const std::string& line, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += line + "\n";
    return all;
}

TEST(MenuFlowTest, BuyABicycleUpgradeItFullyAndRideIt) {
    test::TempDir dir;
    // The ride is first tried on the locked bicycle, which must open the buy popup and stay in
    // UIScene; only after Unlock do the upgrades and the real ride follow. The upgrade popup is
    // opened anew before each of the five upgrades, and the fifth must swap the Upgrade control
    // for FullyUpgraded.
    const auto report = run(dir, "press MainMenuManager.StartMenuDrive\n" +
                                     repeat("press ModeSelectionMenu.OnTestBuildUnlockClick", 51) + // the test build's 50000
                                     "press ModeSelectionMenu.SelectMode 1\n"
                                     "expect-menu VEHICLE_MENU\n"
                                     "press VehicleMenuManager.loadNextCar\n"
                                     "wait 1.6\n"
                                     "press MainMenuManager.openGameModesMenu\n"
                                     "expect-popup CAR_UNLOCK_POPUP\n" // the locked bicycle refuses the ride: its buy popup
                                     "expect-scene UIScene\n"
                                     "press VehicleMenuManager.Unlock\n"
                                     "expect-popup none\n" +
                                     repeat("press MainMenuManager.openCarUpGradePopup\npress VehicleMenuManager.upgrade", 5) +
                                     "expect-shown MenuCanvas/Screens/GarageMenu/FullyUpgraded\n"
                                     "expect-hidden MenuCanvas/Screens/GarageMenu/Upgrade\n"
                                     "press MainMenuManager.openGameModesMenu\n"
                                     "press EnviornmentSelectionMenu.SelectEnviornMent 1\n"
                                     "wait 0.5\n"
                                     "expect-scene Vardune2\n"
                                     "quit\n");
    const auto& profile = report["profile"];
    // The list counts from 0 and the ride's vehicle number from 1, so index 1 here and vehicle 2
    // below are the same bicycle, one loadNextCar press from the start.
    const auto& bike = profile["CarsList"][1];
    EXPECT_EQ(bike["isLocked"], false);
    EXPECT_EQ(bike["UpgradeLevel"], 5);
    EXPECT_EQ(bike["isFullyUpgraded"], true);
    // Gold pays for the unlock and cash for the upgrades. The prices are read from the profile
    // itself, so changing a price does not break the test.
    EXPECT_EQ(profile["PlayerGold"], 50000 - bike["UnlockPrice"].get<int>());
    // Every upgrade costs the same: five times one price, with no rise from level to level.
    EXPECT_EQ(profile["PlayerCash"], 50000 - 5 * bike["UpgradePrice"].get<int>());
    EXPECT_EQ(report["ride"]["vehicle"], 2);
    int upgrades = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& e : report["analytics"]) upgrades += e["name"] == "Upgrade";
    EXPECT_EQ(upgrades, 5) << report["analytics"];
}

TEST(MenuFlowTest, ALevelChosenOnTheLevelScreenIsTheRaceThatLoads) {
    test::TempDir dir;
    // Level 2 is still locked in a new profile, so clicking it opens the unlock popup, and escape
    // must return to the level screen rather than leave it. The key press is given a frame before
    // its effect is checked. Level 1 then leads on to the vehicle menu, and from there straight to
    // loading.
    const auto report = run(dir, "press MainMenuManager.StartMenuDrive\n"
                                 "press ModeSelectionMenu.SelectMode 2\n"
                                 "expect-menu ENVIORNMENT_SELECTION\n"
                                 "press LevelSelectionMenuManager.onLevelClick 2\n"
                                 "expect-popup LEVEL_UNLOCK_POPUP\n"
                                 "key escape press\n"
                                 "frames 1\n"
                                 "expect-popup none\n"
                                 "expect-menu ENVIORNMENT_SELECTION\n"
                                 "press LevelSelectionMenuManager.onLevelClick 1\n"
                                 "frames 1\n"
                                 "expect-menu VEHICLE_MENU\n"
                                 "press MainMenuManager.openGameModesMenu\n"
                                 "expect-popup LOADING\n"
                                 "wait 0.5\n"
                                 "expect-scene Vardune2\n"
                                 "quit\n");
    EXPECT_EQ(report["mconstants"]["CurrentGameMode"], "LEVEL");
    // Level 1, not 2: the refused click must not remain as the chosen level.
    EXPECT_EQ(report["mconstants"]["CurrentLevelNumber"], 1);
    EXPECT_EQ(report["profile"]["CurrentEnvironment"], 1);
}

// A free ride in Red Canyon, environment 2, which only the environment screen reaches: bought
// with the keys' focus on its card, then ridden.
TEST(MenuFlowTest, AFreeRideInABoughtWorld) {
    test::TempDir dir;
    // Each key press gets a frame of its own, so the two moves right and the return are handled
    // one after another. Buying the world goes straight on to loading, with no second press to
    // select it.
    const auto report = run(dir, "press MainMenuManager.StartMenuDrive\n" +
                                     repeat("press ModeSelectionMenu.OnTestBuildUnlockClick", 51) +
                                     "press ModeSelectionMenu.SelectMode 1\n"
                                     "press MainMenuManager.openGameModesMenu\n"
                                     "expect-menu ENVIRONMENT_PICKER\n"
                                     "expect-hidden MenuCanvas/Screens/EnvironmentMenu/Worlds/World1/Lock\n"
                                     "expect-shown MenuCanvas/Screens/EnvironmentMenu/Worlds/World2/Lock\n"
                                     "wait 0.3\n"
                                     "key right press\nframes 1\nkey right press\nframes 1\nkey return press\nframes 1\n"
                                     "expect-popup ENV_UNLOCK_POPUP\n"
                                     "press EnviornmentSelectionMenu.UnlockEnviornment\n"
                                     "expect-popup LOADING\n"
                                     "wait 0.5\n"
                                     "expect-scene Vardune2\n"
                                     "quit\n");
    const auto& profile = report["profile"];
    EXPECT_EQ(profile["CurrentEnvironment"], 2);
    // Index 1 is environment 2, as the list counts from 0.
    EXPECT_EQ(profile["envioronmentList"][1]["isLocked"], false);
    EXPECT_EQ(profile["PlayerGold"], 50000 - profile["envioronmentList"][1]["UnlockPrice"].get<int>());
    EXPECT_EQ(report["mconstants"]["CurrentGameMode"], "FREE");
    // Only the two world events are kept, in the order they were logged. Selecting the locked card
    // comes before buying it, and a second select event after the purchase would fail the
    // comparison.
    std::vector<std::string> worldEvents;
    for (const auto& e : report["analytics"])
        if (e["name"] == "UnlockEnviroment" || e["name"] == "SelectEnviroment")
            worldEvents.push_back(e["name"].get<std::string>() + " " + e["parameters"]["Enviroment"].get<std::string>());
    EXPECT_EQ(worldEvents, (std::vector<std::string>{"SelectEnviroment 2", "UnlockEnviroment 2"}));
}

TEST(MenuFlowTest, FreeGoldForAWatchedVideo) {
    test::TempDir dir;
    // The reward is claimed by a press of its own once the congratulations popup is up, so the
    // waits must be long enough for the video to load and then to play out.
    const auto report = run(dir, "wait 2\n" // the first loads
                                 "press MainMenuManager.AdGold\n"
                                 "expect-popup FREE_GOLD_POPUP\n"
                                 "press FreeGoldPopup.WatchVideo\n"
                                 "wait 8\n"
                                 "expect-popup CONGRATS_POPUP\n"
                                 "press CongratsPopup.giveReward\n"
                                 "expect-popup none\n"
                                 "quit\n",
                            {"--ads", "always"});
    // A new profile's 500 gold plus 200 for the video.
    EXPECT_EQ(report["profile"]["PlayerGold"], 500 + 200);
    bool video = false;
    // Other ads may be listed as well, so one finished rewarded video anywhere in the list is
    // enough.
    for (const auto& ad : report["ads"]) video = video || (ad["kind"] == "rewarded_video" && ad["outcome"] == "finished");
    EXPECT_TRUE(video) << report["ads"];
}

TEST(MenuFlowTest, TheTestModeMarkerShowsOnlyInTestMode) {
    test::TempDir dir;
    // The reports are ignored: the expect lines in the scripts do the checking, and run tests the
    // exit code. The two runs share a data folder and differ in the --ads value and the expected
    // state of the marker.
    run(dir, "frames 2\nexpect-shown MenuCanvas/TestMode\nquit\n", {"--ads", "test"});
    run(dir, "frames 2\nexpect-hidden MenuCanvas/TestMode\nquit\n", {"--ads", "always"});
}

} // namespace
} // namespace vd
