// The analytics reporter and the desktop analytics SDK: the events as the dashboards name them,
// one JSON line each in analytics.jsonl, a capped file, and a failed write that never stops the game.
#include "ads/AnalyticsEvents.h"
#include "ads/OrvoAnalyticsScript.h"
#include "platform/core/Log.h"
#include "platform/os/DataFolder.h"
#include "platform/services/AnalyticsSdk.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace vd::test {
namespace {

// Sends events through the reporter component or straight to the SDK, then reads the written file
// back as JSON and compares it with the SDK's own list for the run. Each test writes into its own
// temporary data folder, so files from one never reach another. The reporter's static calls depend
// on a component being present, while the SDK runs from the fixture's construction.
class AnalyticsTest : public EngineTest {
protected:
    // The folder is set after the SDK has started, so the SDK has to look the path up when it
    // writes rather than when it starts.
    AnalyticsTest() : sdk(AnalyticsSdk::start(engine)) { DataFolder::set(dir.path().string()); }
    // Runs before the members are destroyed, so the data folder no longer points at the temporary
    // directory when that goes.
    ~AnalyticsTest() override { DataFolder::set(""); }

    // Parsing throws on a line that is not complete JSON, so a torn or merged line fails the test
    // by itself.
    std::vector<nlohmann::json> fileLines(const std::string& name = AnalyticsSdk::kFileName) const {
        std::vector<nlohmann::json> out;
        std::istringstream in(readFile(dir.file(name)));
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }

    TempDir dir;
    AnalyticsSdk& sdk;
};

TEST_F(AnalyticsTest, EachEventIsOneLineWithItsTimeNameAndParameters) {
    // Had this call been kept for later, the file would hold three lines instead of the two
    // expected below.
    OrvoAnalyticsScript::report("MainMenuPlay"); // no reporter yet: skipped
    object("OrvoAnalytics").addComponent<OrvoAnalyticsScript>();
    OrvoAnalyticsScript::report(AnalyticsEvents::MainMenuPlay);
    OrvoAnalyticsScript::instance->AddOrvoEvent(AnalyticsEvents::levelChosenName(GAME_MODES::CAMPAIGN, 7),
                                                AnalyticsEvents::levelIndex(7));

    const auto lines = fileLines();
    // Fatal, because the checks below index into the lines.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "MainMenuPlay");
    EXPECT_TRUE(lines[0]["parameters"].empty());
    EXPECT_EQ(lines[1]["name"], "level_start_c7");
    // Parameter values are text: level 7 is written as the string "7", not as a number.
    EXPECT_EQ(lines[1]["parameters"], nlohmann::json({{"level_index", "7"}}));
    // The time differs on every run, so only its length is compared: 24 characters, with
    // milliseconds and a closing Z.
    EXPECT_EQ(lines[1]["time"].get<std::string>().size(), std::string("2026-12-24T10:30:00.250Z").size());
    ASSERT_EQ(sdk.eventsThisRun().size(), 2u);
    EXPECT_EQ(sdk.eventsThisRun()[1].name, "level_start_c7");
}

// Names and keys exactly as the dashboards know them, spelling included.
TEST_F(AnalyticsTest, TheVocabularyKeepsItsNamesAndKeys) {
    using namespace AnalyticsEvents;
    // Each pair holds what the code gives and then the literal expected. A cartoon level reads
    // level_start_c when chosen but level_start_f when retried, while campaign keeps c in both, so
    // the two functions cannot be merged.
    const std::pair<std::string, std::string> names[] = {
        {RateUs, "Rate Us"}, {MoreGames, "More Games"}, {Facebook, "FB"}, {SelectEnviroment, "SelectEnviroment"},
        {UnlockEnviroment, "UnlockEnviroment"}, {kEnviroment, "Enviroment"}, {kPositon, "Positon"},
        {kPosition, "position"}, {kWinOrLoose, "WinOrLoose"}, {kCarId, "CarId"}, {kControllerType, "ControllerType"},
        {levelChosenName(GAME_MODES::LEVEL, 3), "level_start3"},
        {levelChosenName(GAME_MODES::CAMPAIGN, 7), "level_start_c7"},
        {levelChosenName(GAME_MODES::CARTOON, 12), "level_start_c12"},
        {levelRetriedName(GAME_MODES::LEVEL, 3), "level_start3"},
        {levelRetriedName(GAME_MODES::FREE, 1), "level_start1"},
        {levelRetriedName(GAME_MODES::CAMPAIGN, 7), "level_start_c7"},
        {levelRetriedName(GAME_MODES::CARTOON, 7), "level_start_f7"},
        {levelResultName(GAME_MODES::FREE, true), "level_complete"},
        {levelResultName(GAME_MODES::FREE, false), ""}, // a lost free ride reports nothing
        {levelResultName(GAME_MODES::CARTOON, false), "level_fail"},
    };
    for (const auto& [name, expected] : names) EXPECT_EQ(name, expected);
    EXPECT_EQ(levelResult(9, false), (OrvoAnalyticsScript::Parameters{{"level_index", "9"}, {"WinOrLoose", "Lost"}}));
    EXPECT_EQ(levelResult(9, true).at("WinOrLoose"), "Won");
}

TEST_F(AnalyticsTest, TheFileMovesAsideBeforeItPassesAMegabyte) {
    const std::string file = dir.file(AnalyticsSdk::kFileName);
    {
        // The inner block closes the stream, so the whole file is on disk before the SDK looks at
        // its size.
        std::ofstream old(file);
        old << std::string(AnalyticsSdk::kRotateBytes - 10, 'x') << '\n';
    }
    sdk.LogEvent("PauseResume");
    // The old file holds kRotateBytes - 10 letters and a newline, which makes kRotateBytes - 9.
    // The event's line is longer than the 9 bytes left, so the file is moved whole before anything
    // is added.
    EXPECT_EQ(std::filesystem::file_size(file + ".1"), AnalyticsSdk::kRotateBytes - 9);
    ASSERT_EQ(fileLines().size(), 1u);
    EXPECT_EQ(fileLines()[0]["name"], "PauseResume");
    sdk.LogEvent("PauseRetry");
    EXPECT_EQ(fileLines().size(), 2u) << "a small file grows on";
}

TEST_F(AnalyticsTest, AFailedWriteIsLoggedOnceAndTheEventsStayInTheRun) {
    // A directory under the file's name makes opening it for writing fail.
    std::filesystem::create_directory(dir.file(AnalyticsSdk::kFileName)); // nothing can be written there
    Log::Capture log;
    sdk.LogEvent("PauseResume");
    // A second failing write, which must add an event to the run but no further warning.
    sdk.LogEvent("PauseExit", {{"reason", "test"}});
    const auto warnings = std::count_if(log.lines().begin(), log.lines().end(),
                                        [](const std::string& l) { return l.find("analytics: cannot write") != std::string::npos; });
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(sdk.eventsThisRun().size(), 2u);
}

} // namespace
} // namespace vd::test
