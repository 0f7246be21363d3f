// `vardune profile dump|copy|encode` and the stores in a real run of the game binary.
#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <sys/stat.h>

namespace vd::test {
namespace {

// Runs the built game binary, first as a profile tool and then as the game itself, and judges it
// by exit code, output and the files it leaves. The profile commands are held to a byte-exact
// round trip on fixture files and to one precise error line on bad input. The headless runs then
// follow a profile in a data folder through a first start, a restart, a folder that cannot be
// written and a file cut short. Each test works in its own TempDir, so no state passes between
// tests.
std::string fixture(const std::string& name) { return std::string(VARDUNE_FIXTURE_DIR) + "/nrbf/" + name; }

TEST(ProfileCommandTest, DumpCopyAndEncodeRoundTrip) {
    TempDir dir;
    // Both passes write to the same names in one TempDir, so the second also needs copy and encode
    // to replace a file that is already there.
    for (const char* name : {"played_profile.Gd", "promotions.Gd"}) {
        SCOPED_TRACE(name);
        const RunResult dump = runVardune({"profile", "dump", fixture(name)});
        ASSERT_EQ(dump.exitCode, 0) << dump.err;
        const auto json = nlohmann::ordered_json::parse(dump.out);
        EXPECT_TRUE(json["$class"] == "PlayerDataSerializeable" || json["$class"] == "PromoDataSrialized");

        const RunResult copy = runVardune({"profile", "copy", fixture(name), dir.file("copy.Gd")});
        ASSERT_EQ(copy.exitCode, 0) << copy.err;
        EXPECT_EQ(readFile(dir.file("copy.Gd")), readFile(fixture(name)));

        // The raw output goes back in, not the parsed json, so nothing but the two commands can
        // change the text on the way.
        dir.write("dump.json", dump.out);
        const RunResult encode = runVardune({"profile", "encode", dir.file("dump.json"), dir.file("encoded.Gd")});
        ASSERT_EQ(encode.exitCode, 0) << encode.err;
        EXPECT_EQ(readFile(dir.file("encoded.Gd")), readFile(fixture(name)));
    }
}

TEST(ProfileCommandTest, ABadFileIsOneErrorLineAndExitCodeOne) {
    TempDir dir;
    const std::string played = readFile(fixture("played_profile.Gd"));
    // The cut leaves bytes 0 to 499. A 13-byte string reported at byte 497 has at most three bytes
    // left, hence the message expected below.
    dir.write("cut.Gd", played.substr(0, 500));
    dir.write("bad.json", R"({"$class": "PlayerDataSerializeable", "PlayerGold": "lots"})");
    // A repair tool takes only a whole profile the game would read.
    const auto playedDump = nlohmann::ordered_json::parse(runVardune({"profile", "dump", fixture("played_profile.Gd")}).out);
    // Each call edits its own copy of the dump, so the faults do not add up. ordered_json keeps
    // the members in the dump's order, where plain json would sort them.
    const auto edited = [&](const std::string& name, const auto& edit) {
        nlohmann::ordered_json json = playedDump;
        edit(json);
        return dir.write(name, json.dump());
    };
    // This profile has two faults, an unknown member and a missing one; the message expected is
    // the one for the unknown name.
    const std::string typo = edited("typo.json", [](auto& j) {
        j["PlayerGlod"] = j["PlayerGold"];
        j.erase("PlayerGold");
    });
    // The dump holds the list's capacity and version under dotted keys beside it. They go too, so
    // that the null list is the only thing left to refuse.
    const std::string noCars = edited("no_cars.json", [](auto& j) {
        j["CarsList"] = nullptr;
        j.erase("CarsList._capacity");
        j.erase("CarsList._version");
    });
    const std::string carMember = edited("car_member.json", [](auto& j) { j["CarsList"][0].erase("N2O"); });
    dir.write("bare.json", R"({"$class": "PlayerDataSerializeable"})");
    // Opening a FIFO for reading normally waits for a writer, and none comes here. The command has
    // to look at the file's type first, or this case hangs instead of failing.
    const std::string fifo = dir.file("fifo.Gd");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("folder"));
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"profile", "dump", dir.file("cut.Gd")}, "cut.Gd: byte 497: a string of 13 bytes runs past the end"},
        {{"profile", "copy", dir.file("cut.Gd"), dir.file("out.Gd")}, "cut.Gd: byte 497:"},
        {{"profile", "dump", dir.file("missing.Gd")}, "no such file"},
        {{"profile", "encode", dir.file("bad.json"), dir.file("out.Gd")}, "bad.json: \"PlayerGold\" must be a whole number"},
        {{"profile", "encode", typo, dir.file("out.Gd")}, "typo.json: \"PlayerGlod\" is not a member of PlayerDataSerializeable"},
        {{"profile", "encode", dir.file("bare.json"), dir.file("out.Gd")}, "bare.json: \"PlayerGold\" is missing"},
        {{"profile", "encode", carMember, dir.file("out.Gd")}, "\"CarsList[0].N2O\" is missing"},
        {{"profile", "encode", noCars, dir.file("out.Gd")}, "no_cars.json: the game would not read it: the profile has no CarsList"},
        {{"profile", "dump", fifo}, "fifo.Gd: it is a pipe (FIFO), not a regular file"},
        {{"profile", "copy", fixture("played_profile.Gd"), dir.file("folder")}, "folder: it is a folder; name the file to write"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const RunResult run = runVardune(c.args);
        EXPECT_EQ(run.exitCode, 1);
        // rfind from position 0 can match only at the very start, so this is a prefix test.
        EXPECT_EQ(run.err.rfind("error: ", 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // Every failing case that names out.Gd shares it, so one look after the loop shows that none
    // of them left a partial file.
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.Gd")));
    // A refused copy must not leave a temporary file inside the folder either.
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("folder")));
}

// The game writes both files on its first start, reports the profile, and reads it back later.
TEST(ProfileCommandTest, TheGameKeepsItsProfileBetweenRuns) {
    TempDir dir;
    // The report lies in the data folder and the second run gets the same arguments, so the first
    // report is read before that run starts.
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
    // Equal bytes do not tell how they got there; a file set aside on the second start would show
    // by its name.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos) << entry.path();

    // The log: each run begins with a header naming the version and the options; lines are timed.
    std::istringstream log(readFile(dir.file("vardune.log")));
    int headers = 0;
    for (std::string line; std::getline(log, line);) {
        // The pattern is tied to the line start and tried on each line, so a message that spills
        // onto a second line fails here.
        EXPECT_TRUE(std::regex_search(line, std::regex(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[\w+\] )"))) << line;
        if (line.find("] ==== vardune ") != std::string::npos) {
            ++headers;
            EXPECT_NE(line.find("options: --headless --frames 3 --data-dir " + dir.path().string()), std::string::npos) << line;
        }
    }
    // Two runs, two headers: the second run must append to the log, not start it afresh.
    EXPECT_EQ(headers, 2);
}

// Progress that cannot be saved (the data folder is a file): the game still runs, and a headless
// run ends with exit code 1 and the reason.
TEST(ProfileCommandTest, AHeadlessRunThatCannotSaveExitsWithOne) {
    TempDir dir;
    const std::string notAFolder = dir.write("data", "a file");
    const RunResult run = runVardune({"--headless", "--frames", "3", "--data-dir", notAFolder, "--report", dir.file("r.json")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("error: Could not save " + notAFolder + "/GameState.Gd"), std::string::npos) << run.err;
    // The report is written beside the blocked data path, not under it, so it can still be read
    // after the failed save.
    const auto report = nlohmann::json::parse(readFile(dir.file("r.json")));
    EXPECT_EQ(report["frames"], 3) << "the game ran";
    // A first save that failed is no damaged file: the fresh profile, not the generous one.
    EXPECT_EQ(report["profile"]["PlayerGold"], 500);
    EXPECT_EQ(report["profile"]["LastUnlockedLevel"], 1);
    // The report is const, and [] on a const json needs the key to exist; contains may ask for an
    // absent one.
    EXPECT_FALSE(report["profile"].contains("damaged_file"));
}

// A profile cut short: one line says where it is kept, and so does the report.
TEST(ProfileCommandTest, AHeadlessRunNamesTheCopyOfADamagedProfileOnceAndInTheReport) {
    TempDir dir;
    const std::string data = dir.file("data");
    std::filesystem::create_directory(data);
    const std::string cut = readFile(VARDUNE_FIXTURE_DIR "/nrbf/played_profile.Gd").substr(0, 200);
    dir.write("data/GameState.Gd", cut);
    const RunResult run = runVardune({"--headless", "--frames", "3", "--data-dir", data, "--report", dir.file("r.json")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // [] on the unnamed, non-const parse result turns a missing key into null, which the next
    // check catches. The value is copied out because the parsed report is gone after this
    // statement.
    const auto damaged = nlohmann::json::parse(readFile(dir.file("r.json")))["profile"]["damaged_file"];
    ASSERT_TRUE(damaged.is_object());
    EXPECT_EQ(damaged["path"], data + "/GameState.Gd");
    const std::string copy = damaged["kept_as"];
    EXPECT_EQ(readFile(copy), cut);
    const std::size_t said = run.err.find("kept it as " + copy);
    ASSERT_NE(said, std::string::npos) << run.err;
    // The search resumes past the start of the first mention, so it cannot find that one again.
    // With a 60-character path, the mention starts at said + 11, after "kept it as ", and the
    // search at said + 60. This holds for a path longer than those 11 characters.
    EXPECT_EQ(run.err.find(copy, said + copy.size()), std::string::npos) << "said once: " << run.err;
}

} // namespace
} // namespace vd::test
