// A player's run with advertisements and analytics, headless: from the main menu into a free ride,
// pausing (the pause shows the video network's video when one is ready), resuming. The events the
// flow raises are in analytics.jsonl and in the report, exactly and in order.
#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace vd {
namespace {

// The pause holds the race at a thousandth of its speed, so the video (5 s of unscaled time) is
// waited out in frames.
const char* const kPauseDuringAFreeRide = "frames 2\n"
                                          "press MainMenuManager.StartMenuDrive\n"
                                          "press ModeSelectionMenu.SelectMode 1\n"
                                          "press MainMenuManager.openGameModesMenu\n"
                                          "press EnviornmentSelectionMenu.SelectEnviornMent 1\n"
                                          "wait 2.5\n"
                                          "expect-scene Vardune2\n"
                                          "press Velk_Demo.PauseGame\n"
                                          "frames 310\n"
                                          "expect-hidden AdCanvas/FullScreen\n"
                                          "press HudMenuManager.Resume\n"
                                          "frames 2\n"
                                          "quit\n";

nlohmann::json eventsInTheFile(const std::string& path) {
    nlohmann::json events = nlohmann::json::array();
    std::istringstream lines(test::readFile(path));
    for (std::string line; std::getline(lines, line);) {
        const auto event = nlohmann::json::parse(line);
        events.push_back({{"name", event["name"]}, {"parameters", event["parameters"]}});
    }
    return events;
}

TEST(AdsFlowTest, TheFlowsEventsAreInTheFileAndTheReportAndThePauseShowsWhatIsReady) {
    const nlohmann::json raised = nlohmann::json::parse(R"([
        {"name": "MainMenuPlay", "parameters": {}},
        {"name": "SelectMode", "parameters": {"GameMode": "1"}},
        {"name": "SelectEnviroment", "parameters": {"Enviroment": "1"}},
        {"name": "PauseResume", "parameters": {}}])");
    const struct {
        const char* choice;
        std::vector<std::string> fullScreen; // kind/network/outcome of each full-screen advertisement
    } cases[] = {
        {"always", {"video/video_network/finished"}},
        {"never", {}},
        {"test", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        test::TempDir dir;
        const auto run = test::runVardune({"--headless", "--seed", "3", "--ads", c.choice, "--script",
                                           dir.write("s.txt", kPauseDuringAFreeRide), "--data-dir", dir.file("data"),
                                           "--report", dir.file("r.json")});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto report = nlohmann::json::parse(test::readFile(dir.file("r.json")));
        EXPECT_EQ(report["analytics"], raised);
        EXPECT_EQ(eventsInTheFile(dir.file("data/analytics.jsonl")), raised);
        std::vector<std::string> fullScreen;
        for (const auto& ad : report["ads"])
            if (ad["kind"] != "banner")
                fullScreen.push_back(ad["kind"].get<std::string>() + "/" + ad["network"].get<std::string>() + "/" +
                                     ad["outcome"].get<std::string>());
        EXPECT_EQ(fullScreen, c.fullScreen) << report["ads"];
        if (std::string(c.choice) == "test") {
            EXPECT_TRUE(report["ads"].empty()) << "not even a banner";
        }
    }
}

// The main menu's free gold: a coin video watched to the end opens the congratulation popup, a
// skipped one leaves the offer as it was, and with no video ready the no-video popup says so.
TEST(AdsFlowTest, AFreeGoldVideoPaysOnlyWhenWatchedToTheEnd) {
    const struct {
        const char* choice;
        const char* outcome;
        const char* popup; // once the video is over
    } cases[] = {
        {"always", "finished", "CONGRATS_POPUP"},
        {"always", "skipped", "FREE_GOLD_POPUP"},
        {"never", "finished", "NO_VIDEO_POPUP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.choice) + " " + c.outcome);
        test::TempDir dir;
        const std::string script = std::string("frames 2\n"
                                               "wait 2\n" // the first loads are in
                                               "press MainMenuManager.AdGold\n"
                                               "expect-popup FREE_GOLD_POPUP\n"
                                               "press FreeGoldPopup.WatchVideo\n"
                                               "wait 5.2\n"
                                               "expect-popup ") +
                                   c.popup + "\nquit\n";
        const auto run = test::runVardune({"--headless", "--seed", "3", "--ads", c.choice, "--ads-outcome", c.outcome,
                                           "--script", dir.write("s.txt", script), "--data-dir", dir.file("data"),
                                           "--report", dir.file("r.json")});
        EXPECT_EQ(run.exitCode, 0) << run.err;
    }
}

} // namespace
} // namespace vd
