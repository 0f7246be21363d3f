// Level files: the shipped ones all read, and a faulty one is refused with the file, the field
// and the reason.
#include "scenes/LevelCatalogue.h"
#include "scenes/LevelFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

// A small level that reads; each case below breaks one thing of it.
const std::string kGood = R"({
  "name": "Good",
  "mission": {"kind": "timed", "time": 30},
  "start": {"position": [0, 0, 0]},
  "track": [{"kind": "ground", "position": [0, 0, 0], "size": [10, 1, 10]}],
  "checkpoints": [{"position": [0, 0, 5]}],
  "cameras": [{"name": "side", "position": [5, 2, 0], "lookAt": [0, 0, 0]}],
  "rampCuts": [{"trigger": {"position": [0, 1, 2], "size": [4, 2, 1]}, "camera": "side"}],
  "routes": [{"name": "line", "waypoints": [[0, 0, 0], [0, 0, 9]]}],
  "aiRiders": [{"start": {"position": [2, 0, 0]}, "route": "line"}]
})";

// Returns a copy of kGood with the first occurrence of `from` replaced, leaving kGood itself
// unchanged. Choose a pattern whose first match is the intended place. A pattern that does not
// occur fails the expectation with its text, and replace then throws std::out_of_range, so a case
// cannot quietly run on the unbroken level.
std::string with(const std::string& from, const std::string& to) {
    std::string text = kGood;
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(LevelFileTest, AFaultyLevelIsRefusedNamingFileFieldAndReason) {
    std::string error;
    // The base text has to read first; otherwise the refusals below could come from a fault in it
    // and not from the one thing each case changes.
    ASSERT_TRUE(parseLevel(kGood, "good.json", error)) << error;

    // Each edit leaves valid JSON, apart from the last case, so the refusal comes from the level's
    // rules and not from the JSON parser. Removing the name therefore takes its comma along, and a
    // case that adds a list puts it in front of "routes": and repeats that key at the end of the
    // replacement.
    const struct {
        std::string text, message;
    } cases[] = {
        {with(R"("camera": "side")", R"("camera": "top")"), "l.json: rampCuts[0].camera: no camera named \"top\" in cameras"},
        {with(R"("route": "line")", R"("route": "lane")"), "l.json: aiRiders[0].route: no route named \"lane\" in routes"},
        {with(R"("route": "line")", R"("route": "line", "maximumSpeed": 0)"), "l.json: aiRiders[0].maximumSpeed: must be greater than 0"},
        {with(R"("name": "Good",)", ""), "l.json: name: missing"},
        {with(R"("time": 30)", R"("time": 0)"), "l.json: mission.time: must be greater than 0"},
        {with(R"("kind": "timed")", R"("kind": "race")"), "l.json: mission.kind: expected untimed, timed, survival or stunt, not \"race\""},
        {with(R"("position": [0, 0, 5])", R"("position": [0, 5])"), "l.json: checkpoints[0].position: expected 3 numbers [x, y, z]"},
        {with(R"("position": [0, 0, 5])", R"("position": [0, "up", 5])"), "l.json: checkpoints[0].position[1]: expected a finite number"},
        {with(R"([{"position": [0, 0, 5]}])", "[]"), "l.json: checkpoints: a level needs at least the finish checkpoint"},
        {with(R"("kind": "ground")", R"("kind": "lava")"), "l.json: track[0].kind: expected ground, ramp, wall, bridge, kicker, tabletop, hip or quarterPipe, not \"lava\""},
        {with(R"("size": [10, 1, 10])", R"("size": [10, -1, 10])"), "l.json: track[0].size: every side must be greater than 0"},
        {with(R"([[0, 0, 0], [0, 0, 9]])", R"([[0, 0, 0]])"), "l.json: routes[0].waypoints: a route needs at least 2 waypoints"},
        {with(R"("start": {"position": [0, 0, 0]},)", R"("start": 3,)"), "l.json: start: expected an object"},
        {with(R"("routes":)", R"("animated": [{"kind": "plane", "position": [0, 9, 0]}], "routes":)"),
         "l.json: animated[0].kind: expected bird, sign, water or car, not \"plane\""},
        {with(R"("routes":)", R"("animated": [{"kind": "car", "position": [3, 0, 0], "trigger": {"position": [0, 1, 0], "size": [4, 2, 1]}}], "routes":)"),
         "l.json: animated[0].to: missing"},
        {with(R"("routes":)", R"("animated": [{"kind": "water", "position": [3, 0, 0], "size": [4, 0]}], "routes":)"),
         "l.json: animated[0].size: every side must be greater than 0"},
        {with(R"("routes":)", R"("ballDrops": [{"trigger": {"position": [0, 1, 0], "size": [4, 2, 1]}, "balls": []}], "routes":)"),
         "l.json: ballDrops[0].balls: a ball drop needs at least one ball"},
        {"{\"name\": ", "l.json: (top): not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Cleared so that a refusal which writes no message shows up as an empty one, not as the
        // text of the case before.
        error.clear();
        EXPECT_FALSE(parseLevel(c.text, "l.json", error));
        EXPECT_EQ(error, c.message);
    }
}

// A refused file keeps its number, so the levels after it keep theirs; a level that reads but
// breaks a rule is refused as well, with every problem.
// A lap race runs 1 to 99 laps, counted in whole laps.
TEST(LevelFileTest, TheLapCountIsAWholeNumberFrom1To99) {
    // The count is spliced in as raw JSON text and not passed as an int, so that 2.5 can be tried
    // too. The laps object goes in just before the routes.
    const auto withLaps = [](const std::string& count) {
        return with(R"("routes":)", R"("laps": {"count": )" + count +
                                        R"(, "line": {"position": [0, 1, 8], "size": [8, 2, 1]}, "checker": {"position": [0, 1, 6], "size": [8, 2, 1]}}, "routes":)");
    };
    std::string error;
    for (const int count : {1, 99}) {
        const std::optional<LevelData> level = parseLevel(withLaps(std::to_string(count)), "l.json", error);
        // Both the level and its optional laps are checked before the count is read through them.
        ASSERT_TRUE(level && level->laps) << error;
        EXPECT_EQ(level->laps->count, count);
    }
    // One step outside each end of the range, then a fraction inside it. 2.5 would pass a plain
    // range check, and would pass as 2 if it were truncated, so it tests the whole-number rule by
    // itself.
    for (const char* count : {"0", "100", "2.5"}) {
        SCOPED_TRACE(count);
        error.clear();
        EXPECT_FALSE(parseLevel(withLaps(count), "l.json", error));
        EXPECT_EQ(error, "l.json: laps.count: expected a whole number from 1 to 99");
    }
}

TEST(LevelFileTest, ARefusedFileKeepsItsPlaceAndTheRestOfTheFolderReads) {
    // The shared text gets two checkpoints and a mission text. The empty refusals expected for
    // story-01 and story-03 show that in this form it meets the catalogue's rules for a story
    // level.
    std::string story = with(R"([{"position": [0, 0, 5]}])", R"([{"position": [0, 0, -4]}, {"position": [0, 0, 4]}])");
    // The 10 is the length of the searched text, "time": 30 with its quotes; change the two
    // together.
    story.replace(story.find(R"("time": 30)"), 10, R"("time": 30, "text": "Go.")");
    test::TempDir dir;
    dir.write("story-01.json", story);
    // This one already fails in the parser, on a camera name that no camera has, while race-01
    // below reads and fails a rule of the catalogue. Both kinds of refusal have to end up in the
    // same fields.
    dir.write("story-02.json", with(R"("camera": "side")", R"("camera": "top")"));
    dir.write("story-03.json", story);
    // The same text that passes as a story level is refused here, so the rule applied depends on
    // the file's name.
    dir.write("race-01.json", story); // one AI rider, and a race needs two
    dir.write("notes.txt", "not a level");
    const LevelCatalogue catalogue = LevelCatalogue::load(dir.path().string());
    // The refused story-02 still fills index 1, which leaves story-03 at index 2. Were it dropped,
    // the third level would be played as the second.
    ASSERT_EQ(catalogue.story.size(), 3u);
    EXPECT_EQ(catalogue.story[0].refusal, "");
    EXPECT_EQ(catalogue.story[1].refusal, "story-02.json: rampCuts[0].camera: no camera named \"top\" in cameras");
    EXPECT_EQ(catalogue.story[2].file, "story-03.json");
    EXPECT_EQ(catalogue.story[2].refusal, "");
    ASSERT_EQ(catalogue.race.size(), 1u);
    EXPECT_EQ(catalogue.race[0].refusal, "race-01.json: aiRiders: a race level needs 2 AI riders, it has 1");
    // Comparing the whole list also shows that notes.txt adds no error, and that each entry is the
    // same text as the level's own refusal.
    EXPECT_EQ(catalogue.errors, (std::vector<std::string>{catalogue.race[0].refusal, catalogue.story[1].refusal})); // in file order
}

TEST(LevelFileTest, EveryShippedLevelReads) {
    const LevelCatalogue& shipped = LevelCatalogue::shipped();
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(shipped.errors.empty()) << shipped.errors.front();
    // An empty catalogue would have no errors either, so at least one story level must be there
    // for the check above to mean anything.
    EXPECT_GE(shipped.story.size(), 1u);
}

} // namespace
} // namespace vd
