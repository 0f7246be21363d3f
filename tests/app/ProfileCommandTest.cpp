// `vardune profile dump|copy|encode` and the stores in a real run of the game binary.
#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vd::test {
namespace {

std::string fixture(const std::string& name) { return std::string(VARDUNE_FIXTURE_DIR) + "/nrbf/" + name; }

TEST(ProfileCommandTest, DumpCopyAndEncodeRoundTrip) {
    TempDir dir;
    for (const char* name : {"played_profile.Gd", "promotions.Gd"}) {
        SCOPED_TRACE(name);
        const RunResult dump = runVardune({"profile", "dump", fixture(name)});
        ASSERT_EQ(dump.exitCode, 0) << dump.err;
        const auto json = nlohmann::ordered_json::parse(dump.out);
        EXPECT_TRUE(json["$class"] == "PlayerDataSerializeable" || json["$class"] == "PromoDataSrialized");

        const RunResult copy = runVardune({"profile", "copy", fixture(name), dir.file("copy.Gd")});
        ASSERT_EQ(copy.exitCode, 0) << copy.err;
        EXPECT_EQ(readFile(dir.file("copy.Gd")), readFile(fixture(name)));

        dir.write("dump.json", dump.out);
        const RunResult encode = runVardune({"profile", "encode", dir.file("dump.json"), dir.file("encoded.Gd")});
        ASSERT_EQ(encode.exitCode, 0) << encode.err;
        EXPECT_EQ(readFile(dir.file("encoded.Gd")), readFile(fixture(name)));
    }
}

TEST(ProfileCommandTest, ABadFileIsOneErrorLineAndExitCodeOne) {
    TempDir dir;
    const std::string played = readFile(fixture("played_profile.Gd"));
    dir.write("cut.Gd", played.substr(0, 500));
    dir.write("bad.json", R"({"$class": "PlayerDataSerializeable", "PlayerGold": "lots"})");
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"profile", "dump", dir.file("cut.Gd")}, "cut.Gd: byte 497: a string of 13 bytes runs past the end"},
        {{"profile", "copy", dir.file("cut.Gd"), dir.file("out.Gd")}, "cut.Gd: byte 497:"},
        {{"profile", "dump", dir.file("missing.Gd")}, "no such file"},
        {{"profile", "encode", dir.file("bad.json"), dir.file("out.Gd")}, "\"PlayerGold\" must be a whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const RunResult run = runVardune(c.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.rfind("error: ", 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.Gd")));
}

// The game writes both files on its first start, reports the profile, and reads it back later.
TEST(ProfileCommandTest, TheGameKeepsItsProfileBetweenRuns) {
    TempDir dir;
    const std::vector<std::string> run = {"--headless", "--frames", "3", "--data-dir", dir.path().string(), "--report",
                                          dir.file("report.json")};
    ASSERT_EQ(runVardune(run).exitCode, 0);
    const std::string first = readFile(dir.file("GameState.Gd"));
    EXPECT_FALSE(first.empty());
    EXPECT_FALSE(readFile(dir.file("Promodata.Gd")).empty());
    const auto report = nlohmann::json::parse(readFile(dir.file("report.json")));
    EXPECT_EQ(report["profile"]["$class"], "PlayerDataSerializeable");
    EXPECT_EQ(report["profile"]["StarsList"].size(), 30u);

    ASSERT_EQ(runVardune(run).exitCode, 0);
    EXPECT_EQ(readFile(dir.file("GameState.Gd")), first);
    EXPECT_FALSE(std::filesystem::exists(dir.file("GameState.Gd.damaged")));
}

} // namespace
} // namespace vd::test
