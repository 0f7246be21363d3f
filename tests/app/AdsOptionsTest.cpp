// The run's advertisement options: each --ads choice starts the game and its networks behave as
// chosen, and the report carries the ads and analytics sections.
#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vd {
namespace {

TEST(AdsOptionsTest, EachAdsChoiceRunsWithItsNetworksAsChosen) {
    const struct {
        const char* choice;
        const char* logLine; // in vardune.log once the first loads are over
    } cases[] = {
        {"always", "HandleInterstitialLoaded event received."},
        {"never", "HandleInterstitialFailedToLoad event received with message: No fill"},
        {"test", "TestModeTrue"},
        {"random", "TestModeFalse"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        test::TempDir dir;
        // 2 s of frames: the loads of 1.5 s are over.
        const auto run = test::runVardune({"--headless", "--frames", "120", "--seed", "7", "--ads", c.choice,
                                           "--ads-outcome", "skipped", "--data-dir", dir.file("data"), "--report",
                                           dir.file("r.json")});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(test::readFile(dir.file("data/vardune.log")).find(c.logLine), std::string::npos);
        const auto report = nlohmann::json::parse(test::readFile(dir.file("r.json")));
        EXPECT_EQ(report["ads"], nlohmann::json::array()) << "nothing asked for an advertisement";
        EXPECT_EQ(report["analytics"], nlohmann::json::array());
    }
}

TEST(AdsOptionsTest, AnUnknownChoiceIsRefusedWithOneLine) {
    for (const auto& args : {std::vector<std::string>{"--ads", "sometimes"}, {"--ads-outcome", "watched"}}) {
        auto all = args;
        all.insert(all.begin(), {"--headless", "--frames", "1"});
        const auto run = test::runVardune(all);
        EXPECT_EQ(run.exitCode, 2) << args[0];
        EXPECT_NE(run.err.find(args[0]), std::string::npos) << run.err;
    }
}

} // namespace
} // namespace vd
