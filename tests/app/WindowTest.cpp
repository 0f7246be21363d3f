#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace vd {
namespace {

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const std::string& bytes) {
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    const auto be32 = [&](std::size_t at) {
        int v = 0;
        for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

TEST(WindowTest, WithoutADisplayItSaysSoInOneLineAndHowToRunHeadless) {
    test::TempDir data;
    const std::string driver = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    const test::RunResult run = test::runVardune({"--frames", "5", "--data-dir", data.path().string()});
    if (!driver.empty()) setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
}

TEST(WindowTest, ScreenshotOfTheLastFrameAtTheWindowSize) {
    test::TempDir data;
    const std::string shot = data.file("shot.png");
    const test::RunResult run = test::runVardune({"--frames", "3", "--screenshot", shot, "--data-dir", data.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(pngSize(test::readFile(shot)), std::make_pair(1280, 720));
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
