// The results screen's figures against the save, as a player would check them: the profile dumped
// before and after a ride, the screen's texts from the run's report. A won story level and a lost
// one (the clock runs out) each show the gold the profile gained, the coins' part of it, the cash
// it gained, the finishing time on the report's clock and the best time the data folder keeps.
#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace vd {
namespace {

nlohmann::json dump(const test::TempDir& dir) {
    const auto dumped = test::runVardune({"profile", "dump", dir.file("data") + "/GameState.Gd"});
    EXPECT_EQ(dumped.exitCode, 0) << dumped.err;
    return nlohmann::json::parse(dumped.out);
}

// "TIME 1:12.45..." as seconds.
double shownSeconds(const std::string& line) {
    int minutes = 0, seconds = 0, hundredths = 0;
    EXPECT_EQ(std::sscanf(line.c_str(), "TIME %d:%d.%d", &minutes, &seconds, &hundredths), 3) << line;
    return minutes * 60.0 + seconds + hundredths / 100.0;
}

TEST(ResultsFiguresTest, TheResultsScreensFiguresAreWhatTheSaveGained) {
    test::TempDir dir;
    ASSERT_EQ(test::runVardune({"--headless", "--frames", "1", "--data-dir", dir.file("data")}).exitCode, 0);
    const std::string loss = dir.write("loss.txt", "frames 3\nkey return press\nframes 1\nkey return press\nframes 2\n"
                                                   "key w down\nwait 6\nkey w up\nwait 92\nexpect-shown RaceCanvas/GameOverMenu\n");
    const struct {
        const char* what;
        std::vector<std::string> ride;
        const char* outcome;
    } rides[] = {
        {"a win", {"--autopilot"}, "won"},
        {"a loss after coins", {"--script", loss}, "lost"},
    };
    for (const auto& r : rides) {
        SCOPED_TRACE(r.what);
        const nlohmann::json before = dump(dir);
        std::vector<std::string> args{"--headless", "--mode", "level", "--level", "1", "--ads", "never", "--seed", "3",
                                      "--data-dir", dir.file("data"), "--report", dir.file("r.json")};
        args.insert(args.end(), r.ride.begin(), r.ride.end());
        const auto run = test::runVardune(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const nlohmann::json after = dump(dir);
        const nlohmann::json race = nlohmann::json::parse(test::readFile(dir.file("r.json")))["race"];
        const nlohmann::json& screen = race["screen"];
        ASSERT_EQ(race["outcome"], r.outcome);

        const int coins = race["coins"];
        ASSERT_GT(coins, 0) << "the ride took coins";
        EXPECT_EQ(screen["GameOverMenu/Panel/GoldPaid"], "+" + std::to_string(after["PlayerGold"].get<int>() - before["PlayerGold"].get<int>()));
        EXPECT_EQ(screen["GameOverMenu/Panel/CoinsPart"], "(" + std::to_string(coins) + " COINS +" + std::to_string(coins * 5) + ")");
        EXPECT_EQ(screen["GameOverMenu/Panel/CashPaid"], "+" + std::to_string(after["PlayerCash"].get<int>() - before["PlayerCash"].get<int>()));
        const std::string times = screen["GameOverMenu/Panel/Times"];
        EXPECT_NEAR(shownSeconds(times), race["clock"].get<double>(), 0.011) << times;
        const nlohmann::json best = nlohmann::json::parse(test::readFile(dir.file("data") + "/BestTimes.json"));
        if (r.outcome == std::string("won")) {
            EXPECT_NE(times.find("NEW BEST!"), std::string::npos) << times;
            EXPECT_NEAR(best["story-01"].get<double>(), race["clock"].get<double>(), 0.011);
            EXPECT_EQ(screen["GameOverMenu/Panel/GoldReward"], "YOU HAVE GOT COINS :" +
                      std::to_string(after["PlayerGold"].get<int>() - before["PlayerGold"].get<int>() - coins * 5)) << "the Part's line keeps its text";
        } else {
            const std::string kept = times.substr(times.find("BEST ") + 5);
            EXPECT_NEAR(shownSeconds("TIME " + kept), best["story-01"].get<double>(), 0.011) << "the loss shows the best kept";
            EXPECT_EQ(screen["GameOverMenu/Panel/GoldReward"], "YOU HAVE GOT COINS :0");
        }
    }
}

} // namespace
} // namespace vd
