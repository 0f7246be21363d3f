// `vardune edit FILE --script S`: a level built from nothing, checked, saved and won by the
// autopilot; undo and redo in a script; the lines it refuses.
#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vd {
namespace {

namespace fs = std::filesystem;

// The level's path is taken inside the temporary folder and need not exist yet, in which case
// editing starts from an empty level. The script goes to edit.txt, the name that script errors
// begin with, and saved levels go to data/levels. Nothing is checked here: callers judge the exit
// code and output themselves.
test::RunResult edit(const test::TempDir& dir, const std::string& file, const std::string& script) {
    return test::runVardune({"edit", dir.file(file), "--script", dir.write("edit.txt", script), "--data-dir", dir.file("data")});
}

// Start, four pieces of ground with a ramp between them, three gates, coins.
constexpr const char* kSmallLevel = R"(# a small level from nothing
name First Try
mission timed 90 Ride it to the finish
grid 1
place start 0 0 0
place track ground 0 0 20 size 10 1 50
place track ramp after size 6 1 8
place track ground after size 10 1 30
place track ground after size 10 1 40
place track ground after size 10 1 20 surface dirt
place gate 0 0 12
place gate 0 0 40
place gate 0 0 110
place coin 0 0 6
place coin 0 0 30.4
validate
)";

TEST(EditCommandTest, ALevelBuiltFromNothingIsCheckedSavedAndWonByTheAutopilot) {
    test::TempDir dir;
    // A save without a name uses the edited file's own, so first.json ends up in the data folder's
    // levels.
    const test::RunResult run = edit(dir, "first.json", std::string(kSmallLevel) + "save\ntest-ride 90\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string saved = dir.file("data") + "/levels/first.json";
    // All the text before the test ride is compared at once, so one extra finding or message fails
    // it.
    EXPECT_EQ(run.out.substr(0, run.out.find("test ride: ")), "validate: 0 findings\nsaved: " + saved + "\n");
    EXPECT_EQ(run.out.find("test ride: finished in "), run.out.find("test ride: ")) << run.out;
    // The coin was placed at z 30.4 on a grid of 1, so the file must hold 30.0.
    EXPECT_NE(test::readFile(saved).find("    [0.0, 0.0, 30.0]\n"), std::string::npos) << "the coin snapped to the metre grid";
    EXPECT_FALSE(fs::exists(dir.file("data") + "/GameState.Gd")) << "a test ride leaves the player's profile alone";

    // A separate process reads the saved file back, which checks what was written and not just
    // what the editor held in memory.
    const test::RunResult check = test::runVardune({"levels", "validate", saved});
    EXPECT_EQ(check.out, "1 of 1 level files pass\n") << check.out;
}

TEST(EditCommandTest, AnUnfinishableLevelSaysWhereTheAutopilotGotStuck) {
    test::TempDir dir;
    // The last gate stands on an island 60 m off the straight.
    const test::RunResult run = edit(dir, "island.json", R"(place track ground 0 0 20 size 10 1 50
place track ground 60 0 30 size 10 1 10
place gate 0 0 12
place gate 0 0 30
place gate 60 0 30
test-ride 20
)");
    // An unfinished test ride is a result and not an error, so the script still ends with 0 and
    // the outcome is read from the output.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("test ride: not finished after "), std::string::npos) << run.out;
    // Gates are numbered from 0: with 2 of 3 passed, gates 0 and 1 are behind the rider and gate
    // 2, on the island, is the one named.
    EXPECT_NE(run.out.find(": 2 of 3 gates passed, stuck before gate 2 at [60, 0, 30]\n"), std::string::npos) << run.out;
}

TEST(EditCommandTest, UndoingAndRedoingAScriptsChangesSavesTheSameBytes) {
    test::TempDir dir;
    // These lines are 15 changes, one undo step each, and the undo 15 and redo 15 below rely on
    // that number. Adding or removing a line here means changing both counts.
    const std::string changes = R"(place healthKit 3 0 30 heal 50
place fallZone 40 1 40 size 10 4 10
place prop crate 8 0 30 yaw 20 solid false
place hazard 5 0 50
place track kicker 0 0 70 size 4 1 3
place gate 0 0 40 at 1
laps 2
move coin 0 1 0 12
rotate prop 0 45
resize track 0 14 1 50
resize gate 0 6
delete coin 1
laps off
mission stunt 120 Land a back flip
stunt-goal 400 Back Flip, 180
)";
    ASSERT_EQ(edit(dir, "first.json", std::string(kSmallLevel) + "save\n").exitCode, 0);
    const std::string saved = dir.file("data") + "/levels/first.json";
    const std::string before = test::readFile(saved);
    // Opened from its file, changed, saved as another level, undone, saved, redone, saved.
    const test::RunResult run = edit(dir, "data/levels/first.json",
                                     changes + "save changed\nundo 15\nsave undone\nredo 15\nsave redone\nundo\nundo\nvalidate\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string levels = dir.file("data") + "/levels/";
    EXPECT_EQ(test::readFile(levels + "undone.json"), before);
    EXPECT_EQ(test::readFile(levels + "redone.json"), test::readFile(levels + "changed.json"));
    // Without this, changes that did nothing would pass both comparisons above.
    EXPECT_NE(test::readFile(levels + "changed.json"), before);
}

TEST(EditCommandTest, ABadLineOrANameThatIsNoFileNameStopsTheScriptSayingWhere) {
    test::TempDir dir;
    const struct {
        const char* script;
        const char* err;
    } cases[] = {
        {"place coin 0 0\n", ":1: missing z\n"},
        {"place coin 0 0 x\n", ":1: z must be a number from -1000000 to 1000000, not \"x\"\n"},
        {"\nfly away\n", ":2: no command \"fly\"\n"},
        {"delete start\n", ":1: the start cannot be deleted: move it\n"},
        {"move gate 0 1 2 3\n", ":1: no gate 0 (the level has 0 gates)\n"},
        {"undo\n", ":1: nothing to undo after 0 of 1 steps\n"},
        {"place track loop 0 0 0 size 1 1 1\n", ":1: no track piece of the kind \"loop\" (ground, ramp, wall, bridge, kicker, tabletop, hip, quarterPipe)\n"},
        {"place track ground 0 0 0\n", ":1: a track piece needs its size (size W H L)\n"},
        {"save ../../escape\n", ":1: not saved: \"../../escape\": a level's name has no / or \\\n"},
        {"save .hidden\n", ":1: not saved: \".hidden\": a level's name does not start with a dot\n"},
        {"test-ride\n", ":1: the level has findings to fix before it can be ridden (validate lists them)\n"},
    };
    for (const auto& c : cases) {
        const test::RunResult run = edit(dir, "bad.json", c.script);
        EXPECT_EQ(run.exitCode, 1) << c.script;
        EXPECT_EQ(run.err, dir.file("edit.txt") + c.err) << c.script;
    }
    // From data/levels, the name ../../escape would lead up two folders to this very path.
    EXPECT_FALSE(fs::exists(dir.file("escape.json")));
    EXPECT_FALSE(fs::exists(dir.file("data") + "/levels")) << "nothing was saved";
}

TEST(EditCommandTest, ABrokenLevelFileOrAMissingScriptIsRefusedInOneLine) {
    test::TempDir dir;
    dir.write("broken.json", "{");
    const test::RunResult broken = edit(dir, "broken.json", "validate\n");
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_EQ(broken.err, "error: broken.json: (top): not valid JSON\n");
    EXPECT_EQ(test::readFile(dir.file("broken.json")), "{") << "the file is left as it was";

    // The helper always writes a script, so the program is called directly to name one that does
    // not exist.
    const test::RunResult noScript = test::runVardune({"edit", dir.file("new.json"), "--script", dir.file("none.txt"), "--data-dir", dir.file("data")});
    EXPECT_EQ(noScript.exitCode, 2);
    EXPECT_EQ(noScript.err, "error: " + dir.file("none.txt") + ": cannot be read: no such file\n");
}

} // namespace
} // namespace vd
