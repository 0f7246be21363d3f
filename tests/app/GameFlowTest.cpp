// The game as a player starts it: the main menu, through mode and garage into a free ride on the
// endless track, the pause menu back to the menu, and out through the exit popup.
#include "render/PngSize.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace vd {
namespace {

// Runs a script that must succeed and returns its report; out, when given, receives what the
// program printed. The data folder lies inside dir, so a profile put there beforehand is the one
// the run uses.
nlohmann::json runScript(const test::TempDir& dir, const std::string& script, std::string* out = nullptr) {
    const auto result = test::runVardune({"--headless", "--script", dir.write("s.txt", script), "--data-dir",
                                          dir.file("data"), "--report", dir.file("r.json")});
    // EXPECT is needed because GoogleTest's ASSERT macros return without a value and do not
    // compile in a function that returns one.
    EXPECT_EQ(result.exitCode, 0) << result.err;
    if (out) *out = result.out;
    return nlohmann::json::parse(test::readFile(dir.file("r.json")));
}

// Main menu, mode screen's free ride, the garage's ride control, the first world, then pedal (W
// held through the 3 s countdown, riding from GO).
const char* const kToTheFreeRide = "press MainMenuManager.StartMenuDrive\n"
                                   "expect-menu MODE_SELCT_MENU\n"
                                   "press ModeSelectionMenu.SelectMode 1\n"
                                   "expect-menu VEHICLE_MENU\n"
                                   "press MainMenuManager.openGameModesMenu\n"
                                   "expect-menu ENVIRONMENT_PICKER\n"
                                   "press EnviornmentSelectionMenu.SelectEnviornMent 1\n"
                                   "expect-popup LOADING\n";

TEST(GameFlowTest, FromTheMainMenuIntoAFreeRideAndPedalAway) {
    test::TempDir dir;
    std::string shown;
    // The key goes down and is never released, so W stays held until quit. Of the 7 s waited after
    // it, about 3 go to the countdown, which leaves around 4 s of riding to pass the modest limits
    // on distance and speed below.
    const auto report = runScript(dir, std::string("frames 2\nexpect-scene UIScene\nexpect-menu MAIN_MENU\nexpect-popup none\ndump-ui\n") +
                                           kToTheFreeRide + "wait 0.5\nexpect-scene Vardune2\nkey w down\nwait 7\nquit\n",
                                  &shown);
    // dump-ui prints a control's path and then the name that press takes, and this pair is the
    // first press of the route.
    EXPECT_NE(shown.find("MenuCanvas/Screens/MainMenu/Play  MainMenuManager.StartMenuDrive"), std::string::npos) << shown;
    EXPECT_EQ(report["scene"], "Vardune2");
    EXPECT_TRUE(report["menu"].is_null()) << "no navigator off the menu";
    EXPECT_EQ(report["mconstants"]["CurrentGameMode"], "FREE");
    EXPECT_EQ(report["profile"]["CurrentEnvironment"], 1) << "the world chosen";
    EXPECT_EQ(report["ride"]["vehicle"], 1) << "a fresh profile rides the first bicycle";
    EXPECT_GT(report["ride"]["distance_m"].get<double>(), 5.0) << report["ride"];
    EXPECT_GT(report["ride"]["speed_kmh"].get<double>(), 10.0) << report["ride"];
    EXPECT_EQ(report["ride"]["crashed"], false);
}

TEST(GameFlowTest, EscapeOpensThePauseMenuWhichLeadsBackToTheMainMenuAndTheExitPopupQuits) {
    test::TempDir dir;
    // The menu and ride round trip is made twice, with the pause opened by Escape the first time
    // and by the pause control the second. This shows that the menu still works after a return
    // from a ride. On the main menu the same Escape key opens the exit popup instead.
    const auto report = runScript(dir, std::string(kToTheFreeRide) +
                                           "wait 0.5\n"
                                           "key escape press\n"
                                           "frames 1\n"
                                           "expect-shown RaceCanvas/PauseMenu\n"
                                           "press HudMenuManager.Continue\n"
                                           "frames 2\n"
                                           "expect-scene UIScene\n"
                                           "expect-menu MAIN_MENU\n"
                                           "press MainMenuManager.StartMenuDrive\n"
                                           "press ModeSelectionMenu.SelectMode 1\n"
                                           "press MainMenuManager.openGameModesMenu\n"
                                           "press EnviornmentSelectionMenu.SelectEnviornMent 1\n"
                                           "wait 0.5\n"
                                           "press Velk_Demo.PauseGame\n"
                                           "press HudMenuManager.Continue\n"
                                           "frames 2\n"
                                           "expect-menu MAIN_MENU\n"
                                           "key escape press\n"
                                           "frames 1\n"
                                           "expect-shown MenuCanvas/ExitPopup\n"
                                           "press MainMenuManager.QuitGame\n"
                                           "wait 10\n");
    EXPECT_EQ(report["scene"], "UIScene");
    // After two returns from a ride the stack holds one screen, so the mode, garage and world
    // screens passed on the way have not piled up.
    EXPECT_EQ(report["menu"]["stack"], nlohmann::json::array({"MAIN_MENU"}));
    EXPECT_TRUE(report["menu"]["popup"].is_null());
    EXPECT_TRUE(report["ride"].is_null()) << "no bicycle off the ride";
    // The wait of 10 s after QuitGame would alone take 600 frames, so fewer than 200 shows that
    // the press cut it short. A wait left over does not fail the script.
    EXPECT_LT(report["frames"].get<int>(), 200) << "Quit ends the run at once";
}

// The profile's selected bicycle rides; a number that names no bicycle falls back to the first.
TEST(GameFlowTest, TheFreeRideTakesTheProfilesBicycle) {
    // The bicycles are numbered from 1 to 5. 3 and 5 are ridden as chosen, while 9, 0 and -2 lie
    // outside that range on either side and give 1.
    const struct {
        int selected, ridden;
    } cases[] = {{3, 3}, {5, 5}, {9, 1}, {0, 1}, {-2, 1}};
    for (const auto& c : cases) {
        test::TempDir dir;
        // A single frame is enough for the game to write a fresh profile, which is then dumped as
        // JSON, changed and encoded back over the same file.
        ASSERT_EQ(test::runVardune({"--headless", "--frames", "1", "--data-dir", dir.file("data")}).exitCode, 0);
        const std::string profile = dir.file("data") + "/GameState.Gd";
        const auto dumped = test::runVardune({"profile", "dump", profile});
        ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
        auto json = nlohmann::json::parse(dumped.out);
        json["CurrentSelectedVehicle"] = c.selected;
        // Unlocking them keeps a lock from affecting which bicycle is ridden, so only the selected
        // number decides.
        for (auto& bike : json["CarsList"]) bike["isLocked"] = false;
        ASSERT_EQ(test::runVardune({"profile", "encode", dir.write("p.json", json.dump()), profile}).exitCode, 0);
        // The same dir must be used here, since it holds the profile just encoded.
        const auto report = runScript(dir, std::string(kToTheFreeRide) + "wait 0.5\nexpect-scene Vardune2\nquit\n");
        EXPECT_EQ(report["ride"]["vehicle"], c.ridden) << "selected " << c.selected;
    }
}

// A ride with the keyboard alone: Enter starts it from the mission panel, the pause menu resumes,
// and after a loss the results screen leads back to the menu; while riding the arrows only steer.
// Started from the command line, the first key shows the focus; from then on every panel opens
// with the focus on its main control, so one Enter uses it.
TEST(GameFlowTest, TheKeyboardAloneGetsThroughTheRidesPanels) {
    test::TempDir dir;
    // The first Enter only shows the focus and the second starts the ride. Up, Left and Enter are
    // then pressed while riding, and the pause menu must stay hidden, since the arrows must not
    // move a focus that Enter would use. Nobody pedals after that, so by the end of the 95 s wait
    // the level is lost and its results are up.
    const std::string script = dir.write("s.txt",
                                         "frames 3\nexpect-shown RaceCanvas/MissionInfo\n"
                                         "key return press\nframes 1\nkey return press\nframes 2\n"
                                         "expect-hidden RaceCanvas/MissionInfo\n"
                                         "key up press\nkey left press\nkey return press\nframes 2\n"
                                         "expect-hidden RaceCanvas/PauseMenu\n"
                                         "key escape press\nframes 1\nexpect-shown RaceCanvas/PauseMenu\n"
                                         "key return press\nframes 2\n"
                                         "expect-hidden RaceCanvas/PauseMenu\n"
                                         "wait 95\nexpect-shown RaceCanvas/GameOverMenu\n"
                                         "key return press\nframes 3\n"
                                         "expect-scene UIScene\nexpect-menu MAIN_MENU\n");
    // No video is ever ready with this choice, so none can come between the keys and the panels.
    const auto result = test::runVardune({"--headless", "--mode", "level", "--level", "1", "--ads", "never", "--script",
                                          script, "--data-dir", dir.file("data")});
    // The checks are all in the script, so the exit code is the whole verdict, and the error text
    // names the line that failed.
    EXPECT_EQ(result.exitCode, 0) << result.err;
}

TEST(GameFlowTest, AFailedMenuExpectationNamesWhatIsShown) {
    test::TempDir dir;
    // VEHICLE_MENU is a real screen that is not showing, so the script is accepted and fails only
    // when the line runs, with exit code 1. The line before it checks that none matches when no
    // popup is open.
    const std::string script = dir.write("s.txt", "frames 2\nexpect-popup none\nexpect-menu VEHICLE_MENU\n");
    auto result = test::runVardune({"--headless", "--script", script, "--data-dir", dir.file("data")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("s.txt:3: expect-menu VEHICLE_MENU: the screen is MAIN_MENU"), std::string::npos) << result.err;

    const std::string popup = dir.write("p.txt", "press MainMenuManager.openSettings\nexpect-popup LOADING\n");
    result = test::runVardune({"--headless", "--script", popup, "--data-dir", dir.file("data")});
    EXPECT_NE(result.err.find("expect-popup LOADING: the popup is SETTING_MENU"), std::string::npos) << result.err;

    // show-popup opens a popup by name without the controls that lead to it, so the check can also
    // be seen to pass.
    const std::string shown = dir.write("o.txt", "show-popup LEVEL_UP\nexpect-popup LEVEL_UP\n");
    EXPECT_EQ(test::runVardune({"--headless", "--script", shown, "--data-dir", dir.file("data")}).exitCode, 0);

    // GARAGE names no screen, so this is caught while parsing, with exit code 2, and the message
    // lists the names that can be used.
    const std::string typo = dir.write("t.txt", "expect-menu GARAGE\n");
    result = test::runVardune({"--headless", "--script", typo, "--data-dir", dir.file("data")});
    EXPECT_EQ(result.exitCode, 2) << "checked before anything runs";
    EXPECT_NE(result.err.find("the screen must be one of MAIN_MENU, MODE_SELCT_MENU"), std::string::npos) << result.err;
}

TEST(GameFlowTest, TheWholeFlowDrawsInTheWindow) {
    test::TempDir dir;
    // The second screenshot is taken one second after W goes down, still within the 3 s countdown,
    // so it shows the ride's scene before GO.
    const std::string script =
        dir.write("s.txt", "frames 3\nscreenshot " + dir.file("menu.png") + "\n" + kToTheFreeRide +
                               "frames 10\nexpect-scene Vardune2\nkey w down\nwait 1\nscreenshot " + dir.file("ride.png") +
                               "\nkey escape press\nframes 1\npress HudMenuManager.Continue\nframes 2\nexpect-scene UIScene\nquit\n");
    // There is no --headless here: this run opens a real window and draws, so it needs a machine
    // that can do both.
    const auto result = test::runVardune({"--script", script, "--data-dir", dir.file("data"), "--report", dir.file("r.json")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Reading the size from the PNG data shows that each file is a full window picture of 1280 by
    // 720, though not what is in it.
    for (const char* shot : {"menu.png", "ride.png"})
        EXPECT_EQ(test::pngSize(test::readFile(dir.file(shot))), glm::ivec2(1280, 720)) << shot;
    // The script ends back in UIScene, and the limit is low on purpose: it tells a drawn showroom
    // from an empty one and does not fix the detail of its models.
    EXPECT_GT(nlohmann::json::parse(test::readFile(dir.file("r.json")))["render"]["triangles"].get<int>(), 1000)
        << "the showroom and its bicycle are drawn";
}

} // namespace
} // namespace vd
