/*
 * Starts the game binary with and without a window and judges it from outside, by exit code, error
 * text, PNG size and report. The windowed runs use whatever video driver the environment offers,
 * so they need one that SDL can open; the environment is state the tests share, and the first one
 * changes it for its own run. Refused command lines and a missing display are expected to end with
 * exit code 2, a script that fails while running with 1. Each test keeps its files in its own
 * TempDir.
 */
#include "render/PngSize.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace vd {
namespace {

TEST(WindowTest, WithoutADisplayItSaysSoInOneLineAndHowToRunHeadless) {
    test::TempDir data;
    // The values are copied into strings because a pointer from getenv may not outlive a change to
    // the environment. An unset variable gives null, which a std::string cannot be built from,
    // hence the fallback.
    const std::string driver = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    // The game is to inherit an environment with none of the three, as any one left set could
    // still lead SDL to a display.
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    const test::RunResult run = test::runVardune({"--frames", "5", "--data-dir", data.path().string()});
    // Put back as soon as the run is over and before the checks, because later tests in this
    // process open windows. A variable that was empty counts as unset.
    if (!driver.empty()) setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
    // The first newline must also be the last character: "abc\n" has it at 3 with size 4. Empty
    // text would pass, as both sides wrap to npos, so the searches above are needed too.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
}

TEST(WindowTest, ScreenshotOfTheLastFrameAtTheWindowSize) {
    test::TempDir data;
    const std::string shot = data.file("shot.png");
    const test::RunResult run = test::runVardune({"--frames", "3", "--screenshot", shot, "--data-dir", data.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(test::pngSize(test::readFile(shot)), glm::ivec2(1280, 720));
}

TEST(WindowTest, ScriptScreenshotsInTheWindowAndFailsHeadless) {
    test::TempDir data;
    // The same script serves both runs below. The PNG is checked before the headless run, so it
    // can only come from the windowed one.
    const std::string script = data.write("shot.script", "frames 2\nscreenshot " + data.file("scripted.png") + "\nquit\n");
    const test::RunResult windowed = test::runVardune({"--script", script, "--data-dir", data.path().string()});
    ASSERT_EQ(windowed.exitCode, 0) << windowed.err;
    EXPECT_EQ(test::pngSize(test::readFile(data.file("scripted.png"))), glm::ivec2(1280, 720));
    const test::RunResult headless = test::runVardune({"--headless", "--script", script, "--data-dir", data.path().string()});
    EXPECT_EQ(headless.exitCode, 1);
    EXPECT_NE(headless.err.find("screenshots need the window"), std::string::npos) << headless.err;
}

TEST(WindowTest, AScriptResizesTheWindowAndTheMenuIsDrawnAtTheNewSize) {
    test::TempDir data;
    const std::string script = data.write("resize.script", "window-size 1024 600\nscreenshot " + data.file("small.png") + "\nquit\n");
    const test::RunResult windowed = test::runVardune({"--script", script, "--data-dir", data.path().string()});
    ASSERT_EQ(windowed.exitCode, 0) << windowed.err;
    EXPECT_EQ(test::pngSize(test::readFile(data.file("small.png"))), glm::ivec2(1024, 600));
    const test::RunResult headless = test::runVardune({"--headless", "--script", script, "--data-dir", data.path().string()});
    EXPECT_EQ(headless.exitCode, 1);
    EXPECT_NE(headless.err.find("resizing needs the window"), std::string::npos) << headless.err;
    // The limit on growing is checked only under the offscreen driver. The pointer is tested
    // before it becomes a string, since the variable may be unset.
    if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver && std::string(driver) == "offscreen") {
        const std::string grow = data.write("grow.script", "window-size 1600 900\n");
        const test::RunResult grown = test::runVardune({"--script", grow, "--data-dir", data.path().string()});
        EXPECT_NE(grown.err.find("cannot grow the window past 1280x720"), std::string::npos) << grown.err;
    }
    // The height of 6 is under the minimum of 64. The run is headless, where even a good size is
    // refused, yet the message expected is the one about the size.
    const std::string tiny = data.write("tiny.script", "window-size 1024 6\n");
    EXPECT_NE(test::runVardune({"--headless", "--script", tiny, "--data-dir", data.path().string()}).err.find("each 64 or more"),
              std::string::npos);
}

TEST(WindowTest, RideInTheWindowDrawsTheGroundAndReportsFrameTimes) {
    test::TempDir data;
    const test::RunResult run = test::runVardune({"ride", "--window", "--throttle", "0.8", "--seconds", "1", "--screenshot",
                                                  data.file("ride.png"), "--report", data.file("report.json")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"speed_kmh\""), std::string::npos) << "samples still go to stdout";
    EXPECT_EQ(test::pngSize(test::readFile(data.file("ride.png"))), glm::ivec2(1280, 720));
    const auto report = nlohmann::json::parse(test::readFile(data.file("report.json")));
    // Frame times depend on the machine, so the median only has to be above zero.
    EXPECT_GT(report["frame_ms_median"].get<double>(), 0.0);
    EXPECT_GT(report["render"]["triangles"].get<int>(), 5000) << "ground, scenery, bicycle and rider";
    EXPECT_EQ(report["render"]["quality"], 5);
}

TEST(WindowTest, HeadlessRunsRefuseScreenshots) {
    test::TempDir data;
    const test::RunResult run =
        test::runVardune({"--headless", "--frames", "3", "--screenshot", data.file("x.png"), "--data-dir", data.path().string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--screenshot needs the window"), std::string::npos) << run.err;
}

} // namespace
} // namespace vd
