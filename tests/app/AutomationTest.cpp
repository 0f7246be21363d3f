/*
 * Tests scripts in two ways: given straight to ScriptRunner::parse, with no game running, and
 * through headless runs of the program, judged by exit code, error text and report. A script is
 * parsed whole before the game starts, so a malformed line or an unreadable file ends with exit
 * code 2. A check that fails during the run, or one the run never reached, ends with 1. Scripts,
 * data and reports are kept in a temporary folder made by the test, so the results do not depend
 * on a profile from elsewhere.
 */
#include "platform/automation/ScriptRunner.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace vd {
namespace {

TEST(ScriptParseTest, RejectsBadLinesBeforeAnythingRuns) {
    const struct {
        const char* script;
        const char* expected; // part of the error
    } cases[] = {
        {"wait 1\nfly away\n", "s.txt:2: fly away: unknown command 'fly'"},
        {"wait\n", "s.txt:1: wait: usage: wait <seconds>"},
        {"wait soon\n", "s.txt:1: wait soon: must be a number from 0 to 3600, not 'soon'"},
        {"wait nan\n", "must be a number from 0 to 3600, not 'nan'"},
        {"wait inf\n", "must be a number from 0 to 3600, not 'inf'"},
        {"wait -1\n", "must be a number from 0 to 3600"},
        {"frames 1e300\n", "must be a whole number from 0 to 100000000, not '1e300'"},
        {"frames nan\n", "must be a whole number from 0 to 100000000"},
        {"frames 2.5\n", "must be a whole number"},
        {"# comment\n\nkey space sideways\n", "s.txt:3: key space sideways: the action must be down, up or press"},
        {"quit now\n", "usage: quit"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ScriptRunner::parse(c.script, "s.txt", error)) << c.script;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    // A huge line is quoted back cut, in one line.
    std::string error;
    EXPECT_FALSE(ScriptRunner::parse("key " + std::string(1 << 20, 'a') + " sideways\n", "s.txt", error));
    // The line is over a million characters long, yet the message keeps only its start, then three
    // dots, then the whole reason.
    EXPECT_LT(error.size(), 500u);
    EXPECT_NE(error.find("s.txt:1: key aaaa"), std::string::npos) << error;
    EXPECT_NE(error.find("...: the action must be down, up or press"), std::string::npos) << error;

    // error still holds the last message here, so success is read from the returned value. The
    // trailing comment goes together with the space before it, which leaves "wait 0.5" as the
    // first line's text.
    const auto lines = ScriptRunner::parse("wait 0.5 # half a second\nframes 3\nexpect-scene UIScene\n", "s.txt", error);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 3u);
    EXPECT_EQ((*lines)[0].text, "wait 0.5");
}

TEST(HeadlessRunTest, ReportCountsFramesAndFixedSteps) {
    test::TempDir dir;
    const auto result = test::runVardune(
        {"--headless", "--frames", "600", "--report", dir.file("r.json"), "--data-dir", dir.file("data")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto report = nlohmann::json::parse(test::readFile(dir.file("r.json")));
    EXPECT_EQ(report["frames"], 600);
    // Headless frames last 1/60 s of game time each, so 600 frames are 10 s, and at 50 fixed steps
    // a second that makes 500 however fast the machine is.
    EXPECT_EQ(report["fixed_steps"], 500);
    EXPECT_EQ(report["scene"], "UIScene");
    // Timings differ from run to run, so only their type is checked.
    for (const char* key : {"wall_seconds", "frame_ms_median", "frame_ms_p99"}) EXPECT_TRUE(report[key].is_number()) << key;
}

TEST(HeadlessRunTest, FailedExpectationExitsNonZeroNamingItsLine) {
    test::TempDir dir;
    const std::string script = dir.write("s.txt", "frames 2\nexpect-scene UIScene\nexpect-scene Vardune2\nquit\n");
    const auto result = test::runVardune({"--headless", "--script", script, "--data-dir", dir.file("data")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("s.txt:3: expect-scene Vardune2: the active scene is UIScene"), std::string::npos)
        << result.err;
}

TEST(HeadlessRunTest, ScriptEndsTheRunAndChecksObjects) {
    test::TempDir dir;
    // With no quit line, the run ends when the script does. A missing object fails expect-hidden
    // instead of counting as hidden, so a mistyped path cannot pass unnoticed.
    const std::string script = dir.write("s.txt", "wait 0.5\nexpect-shown MenuCanvas\nexpect-hidden Nowhere/Else\n");
    const auto result = test::runVardune({"--headless", "--script", script, "--data-dir", dir.file("data"),
                                          "--report", dir.file("r.json")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("s.txt:3: expect-hidden Nowhere/Else: no object at 'Nowhere/Else'"), std::string::npos)
        << result.err;
    // Half a second is 30 frames, and the run takes just one more.
    EXPECT_EQ(nlohmann::json::parse(test::readFile(dir.file("r.json")))["frames"], 31);
}

// However the run ends, a line left that acts or checks fails the script, naming the first; waits
// left (the one running, cut short, and any after it) have nothing to do.
TEST(HeadlessRunTest, LinesLeftWhenTheRunEndsFailTheScriptNamingTheFirst) {
    const struct {
        const char* what;
        std::vector<std::string> args;
        const char* script;
        const char* failure; // nullptr: the run passes
    } cases[] = {
        {"the results end an autopilot run", {"--mode", "level", "--level", "1", "--autopilot"},
         "wait 200\nexpect-hidden RaceCanvas/PauseMenu\n", "s.txt:2: expect-hidden RaceCanvas/PauseMenu: not run: the run ended before it"},
        {"the script quits", {}, "frames 2\nquit\nwait 1\nexpect-scene UIScene\n", "s.txt:4: expect-scene UIScene: not run: the run ended before it"},
        {"the script quits before its last wait", {}, "quit\nwait 10\n", nullptr},
        {"--frames ends the run", {"--frames", "5"}, "frames 10\nexpect-scene UIScene\n",
         "s.txt:2: expect-scene UIScene: not run: the run ended before it"},
        {"--frames cuts the last wait short", {"--frames", "5"}, "expect-scene UIScene\nframes 10\n", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        std::vector<std::string> args{"--headless", "--script", dir.write("s.txt", c.script), "--data-dir", dir.file("data")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto result = test::runVardune(args);
        // The passing cases have a null failure, which must not reach the text search below.
        if (!c.failure) {
            EXPECT_EQ(result.exitCode, 0) << result.err;
            continue;
        }
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find(c.failure), std::string::npos) << result.err;
    }
}

TEST(HeadlessRunTest, UnknownCommandFailsBeforeTheGameStarts) {
    test::TempDir dir;
    const std::string script = dir.write("s.txt", "frames 1\nteleport\n");
    const auto result = test::runVardune({"--headless", "--script", script, "--data-dir", dir.file("data"),
                                          "--report", dir.file("r.json")});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("unknown command 'teleport'"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("r.json"))) << "nothing ran";
}

// A script that is not a readable file is refused at once, naming it: a folder, a FIFO (which
// would block the start for ever if it were opened for reading), a missing file.
TEST(HeadlessRunTest, AScriptThatIsNotARegularFileIsRefusedNamingIt) {
    test::TempDir dir;
    const std::string fifo = dir.file("fifo.txt");
    // This has to stop the test on failure: without the pipe, the second case would be one more
    // missing file.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        const char* why;
    } cases[] = {
        {dir.path().string(), "it is a folder, not a regular file"},
        {fifo, "it is a pipe (FIFO), not a regular file"},
        {dir.file("missing.txt"), "no such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto result = test::runVardune({"--headless", "--script", c.path, "--data-dir", dir.file("data")});
        EXPECT_EQ(result.exitCode, 2);
        // The whole error text is compared, so an extra line of output fails as well.
        EXPECT_EQ(result.err, "error: " + c.path + ": cannot read the script: " + c.why + "\n");
    }
}

} // namespace
} // namespace vd
