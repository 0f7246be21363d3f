// `vardune levels validate`: every shipped level passes; a broken file is reported line by line
// and fails the run, the good files beside it still pass.
#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

TEST(LevelsCommandTest, EveryShippedLevelPasses) {
    const auto result = test::runVardune({"levels", "validate"});
    EXPECT_EQ(result.exitCode, 0) << result.out;
    // The total is written out, so shipping another level means changing it here.
    EXPECT_NE(result.out.find("60 of 60 level files pass"), std::string::npos) << result.out;
}

TEST(LevelsCommandTest, EachProblemIsOneLineAndAnyFailedFileFailsTheRun) {
    test::TempDir dir;
    // Well-formed JSON that breaks three rules at once: no mission text, a single checkpoint and
    // no AI riders. Each gives its own line below.
    dir.write("race-01.json", R"({"name": "Lone", "mission": {"kind": "timed", "time": 30},
      "start": {"position": [0, 0, 0]}, "track": [{"kind": "ground", "position": [0, 0, 0], "size": [20, 1, 20]}],
      "checkpoints": [{"position": [0, 0, 5]}]})");
    dir.write("story-01.json", "{");
    // none.json is never written, which covers a path that cannot be read.
    const auto result = test::runVardune({"levels", "validate", dir.file("race-01.json"), dir.file("story-01.json"), dir.file("none.json")});
    EXPECT_EQ(result.exitCode, 1);
    // The whole output is compared, so problems must come in argument order under bare file names,
    // without the temporary folder. The last line counts files, not problems: five problems, three
    // files, none passing.
    EXPECT_EQ(result.out, "race-01.json: mission.text: a timed or survival mission needs its text for the mission panel\n"
                          "race-01.json: checkpoints: the chain needs a start gate and a finish, at least 2 gates\n"
                          "race-01.json: aiRiders: a race level needs 2 AI riders, it has 0\n"
                          "story-01.json: (top): not valid JSON\n"
                          "none.json: (top): cannot be read: no such file\n"
                          "0 of 3 level files pass\n");
}

} // namespace
} // namespace vd
