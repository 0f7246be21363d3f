// The stunt pieces of the level format: the sizes a file may give them, the surface they are
// ridden on, and a marker standing on one as the level rules read it.
#include "scenes/LevelFile.h"
#include "scenes/LevelRules.h"
#include "scenes/StuntPieces.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

using Kind = TrackPiece::Kind;

// The piece goes in as the second track entry, after the ground, which is why the refusals below
// name track[1]. The second argument places only the second checkpoint, so a test can stand that
// marker on the piece.
std::string levelWith(const std::string& piece, const std::string& checkpoint = "[0, 0, 40]") {
    return R"({"name": "Park", "mission": {"kind": "untimed", "time": 60},
      "start": {"position": [0, 0, 0]},
      "track": [{"kind": "ground", "position": [0, 0, 30], "size": [60, 1, 100]}, )" +
           piece + R"(],
      "checkpoints": [{"position": [0, 0, 10]}, {"position": )" + checkpoint + "}]}";
}

// The sizes sit on either side of each limit. For a tabletop with a 2.5 m lip the least length is
// 6.4 × 2.5 + 1 = 17 m, so 17 is read and 16.9 refused; a quarter-pipe 2 m high needs 2 + 0.5 =
// 2.5 m.
TEST(StuntPiecesTest, AFileMayGiveEachPieceALipOfOneToTwoAndAHalfMetresAndRoomForItsShape) {
    const struct {
        const char* piece;
        const char* refusal; // "" when read
    } rows[] = {
        {R"({"kind": "kicker", "position": [0, 0, 30], "size": [3, 1.5, 3]})", ""},
        {R"({"kind": "kicker", "position": [0, 0, 30], "size": [3, 0.9, 3]})", "p.json: track[1].size: a stunt piece's lip is 1 to 2.5 m high"},
        {R"({"kind": "kicker", "position": [0, 0, 30], "size": [3, 2.6, 5]})", "p.json: track[1].size: a stunt piece's lip is 1 to 2.5 m high"},
        {R"({"kind": "kicker", "position": [0, 0, 30], "size": [3, 2, 2.9]})",
         "p.json: track[1].size: a kicker is at least 1.5 times as long as its lip is high"},
        {R"({"kind": "tabletop", "position": [0, 0, 30], "size": [4, 2.5, 17]})", ""},
        {R"({"kind": "tabletop", "position": [0, 0, 30], "size": [4, 2.5, 16.9]})",
         "p.json: track[1].size: a tabletop is at least 6.4 times as long as its lip is high, and 1 m for its deck"},
        {R"({"kind": "hip", "position": [0, 0, 30], "size": [6, 2, 6]})", ""},
        {R"({"kind": "quarterPipe", "position": [0, 0, 30], "size": [6, 2, 2.5]})", ""},
        {R"({"kind": "quarterPipe", "position": [0, 0, 30], "size": [6, 2, 2.4]})",
         "p.json: track[1].size: a quarter-pipe is at least its height and 0.5 m for its deck long"},
        {R"({"kind": "spine", "position": [0, 0, 30], "size": [6, 2, 6]})",
         "p.json: track[1].kind: expected ground, ramp, wall, bridge, kicker, tabletop, hip or quarterPipe, not \"spine\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.piece);
        std::string error;
        const auto level = parseLevel(levelWith(row.piece), "p.json", error);
        // An empty refusal starts with the terminating zero, so this expects a level exactly when
        // no refusal is listed.
        EXPECT_EQ(level.has_value(), !*row.refusal);
        EXPECT_EQ(error, row.refusal);
    }
}

TEST(StuntPiecesTest, TheSurfaceRisesToTheLipAsABmxParkShapesIt) {
    // Heights worked from the shapes: a kicker's arc of radius (L² + h²) / 2h, a tabletop's deck at
    // the lip's height from 2.8 h to 3.6 h before its back, a quarter-pipe's circle of radius h.
    const struct {
        const char* where;
        Kind kind;
        glm::vec3 size;
        // Measured from the middle of the piece: a kicker 3 m long has its foot at z = -1.5 and
        // its lip at z = 1.5.
        glm::vec2 at; // local x, z
        // For the kicker the radius is (9 + 2.25) / 3 = 3.75, and half way along the arc has risen
        // only about 0.31 m. The tabletop's deck runs from 7 to 8 m behind its front edge, so 7.5
        // is on it; the landing's last 9 m are at half height 4.5 m from the back.
        float height;
    } rows[] = {
        {"kicker foot", Kind::Kicker, {3, 1.5f, 3}, {0, -1.5f}, 0.0f},
        {"kicker half way", Kind::Kicker, {3, 1.5f, 3}, {0, 0.0f}, 3.75f - std::sqrt(3.75f * 3.75f - 1.5f * 1.5f)},
        {"kicker lip", Kind::Kicker, {3, 1.5f, 3}, {0, 1.5f}, 1.5f},
        {"tabletop deck", Kind::Tabletop, {4, 2.5f, 17}, {1, -8.5f + 7.5f}, 2.5f},
        {"tabletop landing half way", Kind::Tabletop, {4, 2.5f, 17}, {0, 8.5f - 4.5f}, 1.25f},
        {"quarter-pipe's vertical top", Kind::QuarterPipe, {6, 2, 3}, {0, -1.5f + 2.0f}, 2.0f},
        {"quarter-pipe deck", Kind::QuarterPipe, {6, 2, 3}, {0, 1.2f}, 2.0f},
        {"hip crest's high end", Kind::Hip, {6, 2, 6}, {-3, 3}, 2.0f},
        {"hip take-off face", Kind::Hip, {6, 2, 6}, {-3, 0}, 1.0f},
        {"hip landing face", Kind::Hip, {6, 2, 6}, {1.5f, 3}, 0.5f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.where);
        // A point that the function puts off the piece becomes -1, which is near none of the
        // expected heights, so the row fails.
        EXPECT_NEAR(stuntPieceHeight(row.kind, row.size, row.at).value_or(-1.0f), row.height, 0.03f);
    }
    // The lip is at 1.5, so 1.6 is just past the piece and has no height at all, rather than a
    // height of zero.
    EXPECT_FALSE(stuntPieceHeight(Kind::Kicker, {3, 1.5f, 3}, {0, 1.6f}));
}

TEST(StuntPiecesTest, EveryFaceIsWholeAndTheRidingSurfaceFacesUp) {
    for (Kind kind : {Kind::Kicker, Kind::Tabletop, Kind::Hip, Kind::QuarterPipe}) {
        // One size has to suit all four kinds: with a 2 m lip the tabletop needs the most length,
        // 6.4 × 2 + 1 = 13.8 m.
        const auto mesh = stuntPieceTriangles(kind, {4, 2, 14});
        ASSERT_GT(mesh->triangleCount(), 0u);
        int upward = 0;
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            const glm::vec3 a = mesh->vertices[mesh->indices[i]], b = mesh->vertices[mesh->indices[i + 1]], c = mesh->vertices[mesh->indices[i + 2]];
            const glm::vec3 n = glm::cross(b - a, c - a);
            // The cross product is twice the triangle's area in length, so a collapsed triangle is
            // caught here.
            ASSERT_GT(glm::length(n), 1e-6f);
            // Upright sides have a normal with y = 0, so the small margin allows for rounding.
            EXPECT_GE(n.y, -1e-4f) << "no face looks down into the ground";
            upward += n.y > 0.0f ? 1 : 0;
        }
        EXPECT_GE(upward, 2);
    }
}

TEST(StuntPiecesTest, AGateMayStandOnATabletopsDeck) {
    // Centred on z = 40 and 17 m long, the piece starts at 31.5 and its deck runs from 38.5 to
    // 39.5, so a marker at z = 39 and y = 2.5 stands on it.
    const std::string tabletop = R"({"kind": "tabletop", "position": [0, 0, 40], "size": [4, 2.5, 17]})";
    std::string error;
    const auto onDeck = parseLevel(levelWith(tabletop, "[0, 2.5, 39]"), "p.json", error);
    ASSERT_TRUE(onDeck) << error;
    EXPECT_TRUE(checkLevelRules(*onDeck, LevelList::Story).empty());
    const auto above = parseLevel(levelWith(tabletop, "[0, 5.0, 39]"), "p.json", error);
    // Only the marker's height differs from the level that passed, so the one complaint comes from
    // its standing 2.5 m above the deck.
    EXPECT_EQ(checkLevelRules(*above, LevelList::Story).size(), 1u);
}

} // namespace
} // namespace vd
