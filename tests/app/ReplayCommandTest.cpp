// Replays end to end: a headless ride of level 1 keeps its replay, `vardune replay` rides it again
// to the same finish clock, checkpoints and final state; a golden digest of that fixed run says
// when a change breaks every replay; bad replay files are refused and set aside, never blocking
// the level.
#include "replay/ReplayFile.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <cinttypes>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vd {
namespace {

// The final state of the autopilot's level 1 with seed 7. When the physics or the riding changes
// on purpose, every kept replay rides differently: raise kPhysicsRevision and take the new digest
// here, and say so in the commit.
constexpr std::uint64_t kGoldenLevelOneDigest = 0x1c4804143456206aull;

struct Ride {
    test::RunResult run;
    nlohmann::json report;
};

Ride rideLevelOne(const test::TempDir& dir) {
    Ride ride;
    ride.run = test::runVardune({"--headless", "--mode", "level", "--level", "1", "--autopilot", "--seed", "7", "--max-seconds", "120",
                                 "--data-dir", dir.file("data"), "--report", dir.file("r.json")});
    EXPECT_EQ(ride.run.exitCode, 0) << ride.run.err;
    ride.report = nlohmann::json::parse(test::readFile(dir.file("r.json")));
    return ride;
}

std::string bestFile(const test::TempDir& dir) { return dir.file("data/replays/story-01.best"); }

TEST(ReplayCommandTest, LevelOneRidesAgainToTheSameFinishCheckpointsAndFinalState) {
    test::TempDir dir;
    const Ride ride = rideLevelOne(dir);
    std::string why;
    const std::optional<Replay> kept = ReplayFile::read(bestFile(dir), why);
    ASSERT_TRUE(kept) << why;
    EXPECT_TRUE(kept->outcome.won);
    EXPECT_NEAR(kept->outcome.clock, ride.report["race"]["clock"].get<double>(), 0.01);
    EXPECT_EQ(kept->outcome.checkpoints, ride.report["race"]["checkpoints_passed"]);
    EXPECT_EQ(kept->header.level, 1);
    EXPECT_EQ(kept->header.seed, 7u);

    const test::RunResult replay = test::runVardune({"replay", bestFile(dir)});
    EXPECT_EQ(replay.exitCode, 0) << replay.out << replay.err;
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016" PRIx64, kept->outcome.stateDigest);
    char clock[32];
    std::snprintf(clock, sizeof clock, "%.3f s", static_cast<double>(kept->outcome.clock));
    for (const std::string& line : {std::string("finish clock         ") + clock + "\n",
                                   "checkpoints          " + std::to_string(kept->outcome.checkpoints) + "\n",
                                   std::string("final state digest   ") + digest + "\n", std::string("reproduced           yes\n")})
        EXPECT_NE(replay.out.find(line), std::string::npos) << line << " in\n" << replay.out;
    EXPECT_TRUE(replay.err.empty()) << replay.err;
}

TEST(ReplayCommandTest, TheFixedLevelOneRunEndsInTheGoldenDigest) {
    test::TempDir dir;
    rideLevelOne(dir);
    std::string why;
    const std::optional<Replay> kept = ReplayFile::read(bestFile(dir), why);
    ASSERT_TRUE(kept) << why;
    EXPECT_EQ(kept->outcome.stateDigest, kGoldenLevelOneDigest) << std::hex << kept->outcome.stateDigest;
}

TEST(ReplayCommandTest, ABadReplayFileIsRefusedInOneLineNamingIt) {
    test::TempDir dir;
    const std::string foreign = dir.write("notes.best", "VDREPLAY but nothing after it");
    const std::string cases[][2] = {{foreign, "format version"}, {dir.file("missing.best"), "no such file"}, {dir.path().string(), "regular file"}};
    for (const auto& [file, reason] : cases) {
        SCOPED_TRACE(file);
        const test::RunResult replay = test::runVardune({"replay", file});
        EXPECT_EQ(replay.exitCode, 2);
        EXPECT_TRUE(replay.out.empty()) << replay.out;
        EXPECT_EQ(replay.err.find("error: replay " + file + " refused: "), 0u) << replay.err;
        EXPECT_NE(replay.err.find(reason), std::string::npos) << replay.err;
        EXPECT_EQ(std::count(replay.err.begin(), replay.err.end(), '\n'), 1) << replay.err;
    }
}

TEST(ReplayCommandTest, ADamagedBestRunIsSetAsideWhileTheLevelPlaysAndKeepsItsNewBest) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "data" / "replays");
    dir.write("data/replays/story-01.best", "not a replay at all");
    const Ride ride = rideLevelOne(dir);
    EXPECT_EQ(ride.report["race"]["outcome"], "won");
    std::string why;
    EXPECT_TRUE(ReplayFile::read(bestFile(dir), why)) << why;
    int setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "data" / "replays"))
        setAside += entry.path().filename().string().starts_with("story-01.best.damaged-") ? 1 : 0;
    EXPECT_EQ(setAside, 1);
    const std::string log = test::readFile(dir.file("data/vardune.log"));
    EXPECT_NE(log.find("story-01.best (not a replay file"), std::string::npos) << log;
}

} // namespace
} // namespace vd
