// The level being made: every kind of edit, undone and redone back to the same file; snapping;
// refused edits; the rules' findings after each change.
#include "editor/LevelWriter.h"
#include "EditorFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace vd {
namespace {

using test::gateAt;
using test::trackPiece;
// A short name for the function, not a shared level: each call builds a new document with its own
// undo steps.
const auto straight = test::straightLevel;

using Edit = std::function<std::string(LevelDocument&)>;

// One change of every kind the editor makes, on every kind of piece.
const std::vector<std::pair<const char*, Edit>>& everyKindOfChange() {
    // The order matters, because each edit works on what the ones before it left. The stunt goal
    // needs the stunt mission, the move needs the coin, the delete needs the hazard, and clearing
    // the laps needs them set. An edit returns an empty string when it is accepted, or else the
    // reason it was refused.
    static const std::vector<std::pair<const char*, Edit>> edits{
        {"name", [](LevelDocument& d) { return d.setName("Renamed"); }},
        {"mission", [](LevelDocument& d) { return d.setMission(MissionKind::Timed, 45, "Be quick"); }},
        {"stunt mission", [](LevelDocument& d) { return d.setMission(MissionKind::Stunt, 120, "Land a flip"); }},
        {"stunt goal", [](LevelDocument& d) { return d.setStuntGoal(500, {"Back Flip", "180"}); }},
        {"start", [](LevelDocument& d) { return d.setStart({{0, 0, 2}, 5}); }},
        {"track", [](LevelDocument& d) { return d.placeTrack(trackPiece(TrackPiece::Kind::Ramp, {}, {6, 1, 8}), true); }},
        {"stunt piece", [](LevelDocument& d) { return d.placeTrack(trackPiece(TrackPiece::Kind::Kicker, {0, 0, 70}, {4, 1, 3}), false); }},
        {"gate", [](LevelDocument& d) { return d.placeGate(gateAt({0, 0, 40}, 10), 1); }},
        {"coin", [](LevelDocument& d) { return d.placeCoin({0, 0, 10}); }},
        {"health kit", [](LevelDocument& d) { return d.placeHealthKit({{3, 0, 30}, 50}); }},
        {"fall zone", [](LevelDocument& d) { return d.placeFallZone({{40, 1, 40}, {10, 4, 10}, 0}); }},
        {"prop", [](LevelDocument& d) { return d.placeProp({"tree", {{8, 0, 30}, 0}, true}); }},
        {"hazard", [](LevelDocument& d) { return d.placeHazard({{5, 0, 50}, 0}); }},
        {"laps", [](LevelDocument& d) { return d.setLaps(3); }},
        {"move", [](LevelDocument& d) { return d.move({PieceKind::Coin, 0}, {1, 0, 12}); }},
        {"rotate", [](LevelDocument& d) { return d.rotate({PieceKind::Prop, 0}, 45); }},
        {"resize track", [](LevelDocument& d) { return d.resize({PieceKind::Track, 0}, {14, 1, 100}); }},
        {"resize gate", [](LevelDocument& d) { return d.resize({PieceKind::Gate, 0}, glm::vec3(6)); }},
        {"delete", [](LevelDocument& d) { return d.remove({PieceKind::Hazard, 0}); }},
        {"no laps", [](LevelDocument& d) { return d.setLaps(std::nullopt); }},
    };
    return edits;
}

// Levels are compared as the text they would be saved as, so a difference in any written field
// shows up.
TEST(LevelDocumentTest, UndoingEveryKindOfChangeGivesBackTheSameFileAndRedoingThemTheChangedOne) {
    LevelDocument doc = straight();
    const std::string before = writeLevel(doc.level());
    for (const auto& [what, edit] : everyKindOfChange()) ASSERT_EQ(edit(doc), "") << what;
    const std::string after = writeLevel(doc.level());
    ASSERT_NE(after, before);
    // One undo for each edit, so each must have left exactly one step. The straight's own three
    // edits lie beneath: an edit without a step would make this loop eat into them, and an edit
    // with two would leave part of itself behind. Either way the comparison with the first file
    // fails.
    for (std::size_t i = 0; i < everyKindOfChange().size(); ++i) ASSERT_TRUE(doc.undo()) << i;
    EXPECT_EQ(writeLevel(doc.level()), before);
    for (std::size_t i = 0; i < everyKindOfChange().size(); ++i) ASSERT_TRUE(doc.redo()) << i;
    EXPECT_EQ(writeLevel(doc.level()), after);
    // As many redos as undos use up everything that was undone.
    EXPECT_FALSE(doc.canRedo());
}

TEST(LevelDocumentTest, EachChangeUndoesAloneAndANewChangeDropsWhatWasUndone) {
    LevelDocument doc = straight();
    for (const auto& [what, edit] : everyKindOfChange()) {
        const std::string before = writeLevel(doc.level());
        ASSERT_EQ(edit(doc), "") << what;
        const std::string after = writeLevel(doc.level());
        // Makes sure the edit is visible in the file; otherwise the undo and redo checks would
        // pass without proving anything.
        EXPECT_NE(after, before) << what << " changed nothing";
        doc.undo();
        EXPECT_EQ(writeLevel(doc.level()), before) << what;
        doc.redo();
        EXPECT_EQ(writeLevel(doc.level()), after) << what;
    }
    // The loop ended on a redo, so this undo leaves one step that could be redone. Placing the
    // coin then has to discard it.
    doc.undo();
    ASSERT_EQ(doc.placeCoin({0, 0, 30}), "");
    EXPECT_FALSE(doc.canRedo());
}

TEST(LevelDocumentTest, HundredsOfStepsUndoBackToTheStart) {
    LevelDocument doc = straight();
    const std::string before = writeLevel(doc.level());
    // The positions repeat after 90 coins, so some coins share a place; each still counts as a
    // step of its own.
    for (int i = 0; i < 250; ++i) ASSERT_EQ(doc.placeCoin({0, 0, static_cast<float>(i % 90)}), "");
    for (int i = 0; i < 250; ++i) ASSERT_TRUE(doc.undo()) << i;
    EXPECT_EQ(writeLevel(doc.level()), before);
    // Under the coins, the straight's own three edits, back to the blank level.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(doc.undo()) << i;
    // With no steps left undo returns false and the level stays blank.
    EXPECT_FALSE(doc.undo());
    EXPECT_EQ(writeLevel(doc.level()), writeLevel(LevelDocument::blank("straight").level()));
}

TEST(LevelDocumentTest, ARefusedEditChangesNothingAndLeavesNoStep) {
    LevelDocument doc = straight();
    const std::string before = writeLevel(doc.level());
    // The reasons rely on what the straight holds: one piece of track, two gates, no coins, no
    // laps and a mission that is not a stunt. Indices count from 0, so track 3 and gate place 7
    // are both past the end.
    const std::vector<std::pair<Edit, const char*>> refused{
        {[](LevelDocument& d) { return d.move({PieceKind::Coin, 0}, {0, 0, 0}); }, "no coin 0 (the level has 0 coins)"},
        {[](LevelDocument& d) { return d.rotate({PieceKind::Track, 3}, 10); }, "no track 3 (the level has 1 track)"},
        {[](LevelDocument& d) { return d.remove({PieceKind::Start}); }, "the start cannot be deleted: move it"},
        {[](LevelDocument& d) { return d.resize({PieceKind::Start}, glm::vec3(1)); }, "a start has no size to change"},
        {[](LevelDocument& d) { return d.resize({PieceKind::Track, 0}, {0, 1, 1}); }, "every side is more than 0 m and at most 1500 m"},
        {[](LevelDocument& d) { return d.placeGate(gateAt({0, 0, 5}), 7); }, "no place 7 in the 2 gates"},
        {[](LevelDocument& d) { return d.placeCoin({0, 0, 800}); }, "a position lies within 750 m of the origin"},
        {[](LevelDocument& d) { return d.placeProp({"piano", {}, true}); }, "no prop of the kind \"piano\""},
        {[](LevelDocument& d) { return d.setLaps(std::nullopt); }, "the level has no laps"},
        {[](LevelDocument& d) { return d.setName(""); }, "a level needs a name"},
        {[](LevelDocument& d) { return d.setStuntGoal(100, {}); }, "the mission is not a stunt mission"},
    };
    for (const auto& [edit, why] : refused) EXPECT_EQ(edit(doc), why);
    EXPECT_EQ(writeLevel(doc.level()), before);
    // If a refused edit had left a step, this undo would take back that one and both gates would
    // remain.
    doc.undo();
    EXPECT_EQ(doc.level().checkpoints.size(), 1u) << "the last step undone is the straight's last gate";
}

TEST(LevelDocumentTest, PiecesSnapToTheGridAndToTheEndOfTheTrackBefore) {
    LevelDocument doc = LevelDocument::blank("snap");
    // Positions go to the nearest multiple of 2 m: x 0.9 becomes 0 and z 9.2 becomes 10.
    doc.grid = 2.0f;
    doc.placeTrack(trackPiece(TrackPiece::Kind::Ground, {0.9f, 0.25f, 9.2f}, {10, 1, 20}, 90), false);
    EXPECT_EQ(doc.level().track[0].position, glm::vec3(0, 0.25f, 10)) << "across the ground only: heights stay as given";
    // Facing +x (yaw 90): the next piece starts where the first ends, 10 m + 4 m further along x.
    doc.placeTrack(trackPiece(TrackPiece::Kind::Ramp, {99, 99, 99}, {6, 1, 8}), true);
    // The 99s and the default yaw of 0 passed in are ignored: position, height and heading all
    // come from the piece before. Its centre is at x 0 and it is 20 m long, the ramp 8 m, so the
    // ramp's centre lands at 0 + 10 + 4 = 14.
    const TrackPiece& ramp = doc.level().track[1];
    EXPECT_NEAR(ramp.position.x, 14.0f, 1e-4f);
    EXPECT_NEAR(ramp.position.z, 10.0f, 1e-4f);
    EXPECT_EQ(ramp.position.y, 0.25f);
    EXPECT_EQ(ramp.yaw, 90.0f);
    // A move snaps to the grid as well, 15.1 to 16 and 3.1 to 4, and frees the piece from the one
    // before. The height is taken as given, here 0.
    doc.move({PieceKind::Track, 1}, {15.1f, 0, 3.1f});
    EXPECT_EQ(doc.level().track[1].position, glm::vec3(16, 0, 4));
    // A grid of 0 turns snapping off, so the coin keeps its fractions.
    doc.grid = 0.0f;
    doc.placeCoin({1.3f, 0, 2.7f});
    EXPECT_EQ(doc.level().coins[0], glm::vec3(1.3f, 0, 2.7f));
}

TEST(LevelDocumentTest, TheRulesAreCheckedAfterEveryChangeNamingThePiece) {
    LevelDocument doc = LevelDocument::blank("mine");
    // A blank level has no gates either, but that is reported only once there is some track.
    ASSERT_EQ(doc.findings().size(), 1u);
    EXPECT_EQ(doc.findings()[0], "mine.json: track: a level needs at least one piece of track");
    doc.placeTrack(trackPiece(TrackPiece::Kind::Ground, {0, 0, 40}, {12, 1, 100}), false);
    EXPECT_EQ(doc.findings()[0], "mine.json: checkpoints: a level needs at least the finish checkpoint");
    doc.placeGate(gateAt({0, 0, 20}), std::nullopt);
    // Two gates 2 m apart break a rule, yet the edit is accepted. Broken rules appear as findings
    // and make the level unpublishable; they do not refuse the change. The finding names the
    // second gate, index 1.
    doc.placeGate(gateAt({0, 0, 22}), std::nullopt);
    ASSERT_FALSE(doc.publishable());
    EXPECT_NE(doc.findings()[0].find("checkpoints[1]"), std::string::npos) << doc.findings()[0];
    doc.move({PieceKind::Gate, 1}, {0, 0, 60});
    EXPECT_TRUE(doc.publishable()) << doc.findings()[0];
    doc.placeCoin({0, 0, 30});
    doc.placeFallZone({{0, 1, 30}, {4, 4, 4}, 0});
    ASSERT_FALSE(doc.publishable());
    // The fall zone is placed around the coin's spot, and the finding names the coin although the
    // zone was added last.
    EXPECT_NE(doc.findings()[0].find("coins[0]"), std::string::npos) << doc.findings()[0];
    // Takes the zone away again; the findings must follow an undo just as they follow an edit.
    doc.undo();
    EXPECT_TRUE(doc.publishable());
    // A stunt piece out of its shape's limits is named by the format's own check.
    doc.placeTrack(trackPiece(TrackPiece::Kind::Kicker, {0, 0, 70}, {4, 2, 1}), false);
    ASSERT_FALSE(doc.publishable());
    EXPECT_NE(doc.findings()[0].find("track[1].size"), std::string::npos) << doc.findings()[0];
}

TEST(LevelDocumentTest, TheLapLineGoesAcrossTheLastGateWithItsCheckerBefore) {
    LevelDocument doc = straight();
    ASSERT_EQ(doc.setLaps(2), "");
    // The laps name no gate, so line and checker are derived from the last one, at z 60 and 8 m
    // wide. The line stands there 2 m up and takes the gate's width; the checker sits 3 m earlier
    // on the way, at z 57.
    const LevelLaps& laps = *doc.level().laps;
    EXPECT_EQ(laps.count, 2);
    EXPECT_EQ(laps.line.position, glm::vec3(0, 2, 60));
    EXPECT_EQ(laps.checker.position, glm::vec3(0, 2, 57));
    EXPECT_EQ(laps.line.size.x, 8.0f);
}

} // namespace
} // namespace vd
