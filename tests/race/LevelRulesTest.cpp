// The rules a level that reads must keep, as the game and `vardune levels validate` check them:
// a table of broken levels, each with the message it is refused with.
#include "scenes/LevelFile.h"
#include "scenes/LevelRules.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

// A small race level that keeps every rule: a straight with a river gap bridged at z = 40..50.
const std::string kRace = R"({
  "name": "Rules",
  "mission": {"kind": "untimed", "time": 60, "text": "Beat them."},
  "start": {"position": [0, 0, 0]},
  "track": [{"kind": "ground", "position": [0, 0, 15], "size": [60, 1, 50]},
            {"kind": "bridge", "position": [0, 0, 45], "size": [5, 0.6, 14]},
            {"kind": "ground", "position": [0, 0, 80], "size": [60, 1, 60]}],
  "checkpoints": [{"position": [0, 0, 20]}, {"position": [0, 0, 90]}],
  "coins": [[0, 0, 45]],
  "fallZones": [{"position": [0, -3, 45], "size": [60, 4, 9]}],
  "routes": [{"name": "a", "waypoints": [[-1, 0, 0], [-1, 0, 30], [0, 0, 45], [-1, 0, 90]]},
             {"name": "b", "waypoints": [[1, 0, 0], [1, 0, 30], [0, 0, 45], [1, 0, 90]]}],
  "aiRiders": [{"start": {"position": [-2, 0, -3]}, "route": "a"}, {"start": {"position": [2, 0, -3]}, "route": "b"}]
})";

// Builds a broken level from kRace by swapping one piece of its text and leaves kRace itself as it
// was. The match is exact, spaces included, and only the first occurrence changes, so `from` must
// be long enough to hit the intended place. For example, [0, 0, 45] first turns up in the track,
// so an edit to route b's third waypoint also names the waypoint before it, [1, 0, 30], which
// route a does not have.
std::string with(const std::string& from, const std::string& to) {
    std::string text = kRace;
    const auto at = text.find(from);
    // This records the missing text but does not stop the test; replace then throws
    // std::out_of_range on npos, so a stale pattern cannot pass as an unbroken level.
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// Gathers the messages for one level text in a fixed order: the reader's, or else the level rules'
// followed by the navigation mesh's. An empty result means the level is accepted.
std::vector<std::string> problems(const std::string& text, LevelList list, bool navigation) {
    std::string error;
    const auto level = parseLevel(text, "l.json", error);
    // The rules need a parsed level, so a text the reader refuses gives its one message and
    // nothing after it.
    if (!level) return {error};
    std::vector<std::string> out = checkLevelRules(*level, list);
    if (navigation)
        for (std::string& p : checkNavigation(*level)) out.push_back(std::move(p));
    return out;
}

TEST(LevelRulesTest, ABrokenRuleIsReportedWithTheFileTheFieldAndWhy) {
    // The unedited level must come out with no message, or a message in the table below could not
    // be put down to its row's edit.
    EXPECT_TRUE(problems(kRace, LevelList::Race, true).empty());
    // The first gate is at z = 20, so z = 25 leaves a gap of exactly 5 m: the limit itself passes,
    // while the table's 24.9 leaves 4.9 m and is refused.
    EXPECT_TRUE(problems(with(R"("position": [0, 0, 90])", R"("position": [0, 0, 25])"), LevelList::Race, true).empty())
        << "a gate 5 m from the one before is far enough";

    const struct {
        std::string text;
        LevelList list;
        // The complete list in the order problems() returns it. The waypoint lowered to y = -5.5
        // breaks two rules, so its fall zone message stands before its mesh message.
        std::vector<std::string> messages;
    } cases[] = {
        {with(R"({"position": [0, 0, 20]}, )", ""), LevelList::Race, {"l.json: checkpoints: the chain needs a start gate and a finish, at least 2 gates"}},
        {with(R"("position": [0, 0, 90])", R"("position": [0, 0, 22])"), LevelList::Race, {"l.json: checkpoints[1].position: closer than 5 m to the gate before it"}},
        {with(R"("position": [0, 0, 90])", R"("position": [0, 0, 24.9])"), LevelList::Race, {"l.json: checkpoints[1].position: closer than 5 m to the gate before it"}},
        {with(R"("position": [0, 0, 90])", R"("position": [0, 0, 300])"), LevelList::Race, {"l.json: checkpoints[1].position: not on any piece of track"}},
        {with(R"("start": {"position": [0, 0, 0]})", R"("start": {"position": [0, 9, 0]})"), LevelList::Race, {"l.json: start.position: not on any piece of track"}},
        {with(R"("start": {"position": [0, 0, 0]})", R"("start": {"position": [0, 0, 0]}, "startTape": {"position": [0, 0, 200]})"), LevelList::Race,
         {"l.json: startTape.position: not on any piece of track"}},
        {with(R"("kind": "untimed", "time": 60, "text": "Beat them.")", R"("kind": "timed", "time": 60)"), LevelList::Race,
         {"l.json: mission.text: a timed or survival mission needs its text for the mission panel"}},
        {with(R"(, {"start": {"position": [2, 0, -3]}, "route": "b"})", ""), LevelList::Race, {"l.json: aiRiders: a race level needs 2 AI riders, it has 1"}},
        {with(R"("coins": [[0, 0, 45]])", R"("coins": [[0, -2, 45]])"), LevelList::Race, {"l.json: coins[0]: below the top of fallZones[0]"}},
        {with(R"([1, 0, 30], [0, 0, 45])", R"([1, 0, 30], [0, -5.5, 45])"), LevelList::Race,
         {"l.json: routes[1].waypoints[2]: below the top of fallZones[0]", "l.json: routes[1].waypoints[2]: not on the navigation mesh"}},
        // A waypoint over the water beside the bridge is off the mesh the riders ride.
        {with(R"([1, 0, 30], [0, 0, 45])", R"([1, 0, 30], [12, 0, 45])"), LevelList::Race, {"l.json: routes[1].waypoints[2]: not on the navigation mesh"}},
        {with(R"("start": {"position": [2, 0, -3]})", R"("start": {"position": [2, 0, -30]})"), LevelList::Race,
         {"l.json: aiRiders[1].start.position: not on the navigation mesh"}},
        // The reader's own checks come first, with the same form.
        {with(R"("route": "b")", R"("route": "c")"), LevelList::Race, {"l.json: aiRiders[1].route: no route named \"c\" in routes"}},
        {with(R"("start": {"position": [0, 0, 0]})", R"("start": [{"position": [0, 0, 0]}, {"position": [0, 0, 5]}])"), LevelList::Race,
         {"l.json: start: exactly one start marker, an object"}},
    };
    for (const auto& c : cases) {
        // Names the failing row by its first message, so a row needs at least one.
        SCOPED_TRACE(c.messages.front());
        // Comparing whole lists also fails a row whose edit sets off a further message, so each
        // edit must break only what its row names.
        EXPECT_EQ(problems(c.text, c.list, true), c.messages);
    }
}

TEST(LevelRulesTest, StoryLevelsNeedNoRidersButRaceLevelsDo) {
    // Only the riders go; routes a and b stay in the file with nobody on them, which neither list
    // objects to.
    const std::string story = with(R"("aiRiders": [{"start": {"position": [-2, 0, -3]}, "route": "a"}, {"start": {"position": [2, 0, -3]}, "route": "b"}])",
                                   R"("aiRiders": [])");
    EXPECT_TRUE(problems(story, LevelList::Story, true).empty());
    // The same text is refused here, so the list a level is checked for decides the rider rule,
    // not anything in the file.
    EXPECT_EQ(problems(story, LevelList::Race, true), std::vector<std::string>{"l.json: aiRiders: a race level needs 2 AI riders, it has 0"});
}

} // namespace
} // namespace vd
