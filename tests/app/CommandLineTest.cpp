// Command lines that cannot be used: each is refused before anything runs, with one "error: "
// line naming the option and what it takes, and exit code 2.
#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vd {
namespace {

TEST(CommandLineTest, BadOptionsAreOneLineNamingTheOptionAndItsValues) {
    // Each message is the part of the error that must appear, and some stop early on purpose. The
    // throttle of 100000 nines ends after four of them with no closing quote, because the program
    // cuts what it quotes. The seed's upper limit, 4294967295, is the largest unsigned 32-bit
    // number.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--frames", "-1"}, "--frames: must be a whole number from 0 to 100000000, not '-1'"},
        {{"--frames", "1e300"}, "--frames: must be a whole number from 0 to 100000000"},
        {{"--seed", "-5"}, "--seed: must be a whole number from 0 to 4294967295, not '-5'"},
        {{"ride", "--throttle", "nan"}, "--throttle: must be a number from -1 to 1, not 'nan'"},
        {{"ride", "--steer", "1.5"}, "--steer: must be a number from -1 to 1"},
        {{"ride", "--start-roll", "inf"}, "--start-roll: must be a number from -360 to 360, not 'inf'"},
        {{"ride", "--start-roll", "nan"}, "--start-roll: must be a number"},
        {{"ride", "--seconds", "nan"}, "--seconds: must be a number from 0 to 3600, not 'nan'"},
        {{"ride", "--every", "nan"}, "--every: must be a number from 0 to 3600"},
        {{"ride", "--brake-at", "-inf"}, "--brake-at: must be a number from 0 to 3600"},
        {{"ride", "--release-at", "soon"}, "--release-at: must be a number from 0 to 3600, not 'soon'"},
        {{"ride", "--vehicle", "9"}, "--vehicle: must be a whole number from 1 to 5, not '9'"},
        {{"ride", "--key", "inf:space:down"}, "--key: expected TIME:KEY:down or TIME:KEY:up with TIME a number from 0 to 3600"},
        {{"ride", "--screenshot", "ride.png"}, "--screenshot requires --window"},
        {{"ride", "--quality", "3"}, "--quality requires --window"},
        {{"ride", "--throttle", std::string(100000, '9')}, "--throttle: must be a number from -1 to 1, not '9999"},
        // An empty path is no path: not the home data folder, not "no script", not "no report".
        {{"--headless", "--data-dir", ""}, "--data-dir: must not be empty"},
        {{"--headless", "--script", ""}, "--script: must not be empty"},
        {{"--headless", "--report", ""}, "--report: must not be empty"},
        {{"--headless", "--screenshot", ""}, "--screenshot: must not be empty"},
        // Past the last level the ride would play the last one and pay for one that is not there.
        {{"--headless", "--mode", "level", "--level", "31"}, "--level: the level mode has 30 levels, not 31"},
        {{"--headless", "--mode", "cartoon", "--level", "99"}, "--level: the cartoon mode has 30 levels, not 99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const test::RunResult run = test::runVardune(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty());
        // Searching backwards from position 0 can only match at the very start, so this is a test
        // for the prefix.
        EXPECT_EQ(run.err.rfind("error: ", 0), 0u) << run.err;
        // One newline in the whole output means one line, even where the value typed was huge.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_LT(run.err.size(), 400u) << "what was typed is cut";
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST(CommandLineTest, AFailedScriptStepSaysWhyOnceAndHelpListsEveryExitCode) {
    test::TempDir dir;
    // A scene name is not checked against a list when the script is parsed, so this one fails only
    // when the step runs, with exit code 1 and not 2.
    const std::string script = dir.write("s.txt", "expect-scene Nowhere\n");
    const test::RunResult run = test::runVardune({"--headless", "--script", script, "--data-dir", dir.file("data")});
    EXPECT_EQ(run.exitCode, 1);
    const std::string why = "s.txt:1: expect-scene Nowhere: the active scene is UIScene";
    const std::size_t first = run.err.find(why);
    // This must stop the test when nothing is found: npos + 1 wraps to 0, and the second search
    // would then start again from the beginning.
    ASSERT_NE(first, std::string::npos) << run.err;
    // Starting one character past the first match finds a second copy of the message wherever it
    // stands, for instance once from the script and once from the end of the run.
    EXPECT_EQ(run.err.find(why, first + 1), std::string::npos) << "said twice: " << run.err;

    const test::RunResult help = test::runVardune({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // The spaces around each number tie it to the column of exit codes, so a digit elsewhere in
    // the help does not match. Codes 3 and 4 must also name the option they belong to.
    for (const char* code : {"  0  ", "  1  ", "  2  ", "  3  the --report", "  4  the --screenshot"})
        EXPECT_NE(help.out.find(code), std::string::npos) << code;
}

} // namespace
} // namespace vd
