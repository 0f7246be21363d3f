/*
 * Checks that cutting holes out of a rectangle leaves pieces that cover the rest exactly once.
 * Each case is sampled on a fine grid, and the number of pieces is compared too where it is fixed.
 */
#include "platform/core/ScreenRect.h"

#include <gtest/gtest.h>

namespace vd::test {
namespace {

// Points on an edge count as outside, so samples must stay off the edges.
bool inside(const ScreenRect& r, glm::vec2 p) { return p.x > r.min.x && p.x < r.max.x && p.y > r.min.y && p.y < r.max.y; }

struct Case {
    const char* name;
    std::vector<ScreenRect> holes;
    int pieces; // -1: any number
};

// Every point of the area not in a hole lies in exactly one piece, and no point of a hole in any.
TEST(ScreenRect, PiecesTileTheAreaRoundTheHoles) {
    const ScreenRect area{{0, 0}, {20, 12}};
    // The four tiles give nine pieces: three full-width strips above, between and below them, and
    // three gaps in each of the two rows.
    const std::vector<Case> cases{
        {"no holes", {}, 1},
        {"a hole in the middle", {{{5, 4}, {9, 8}}}, 4},
        {"a hole across the whole width", {{{-2, 3}, {25, 6}}}, 2},
        {"a hole outside", {{{21, 0}, {30, 5}}}, 1},
        {"a hole over an edge", {{{15, -3}, {22, 5}}}, 2},
        {"two by two tiles", {{{2, 2}, {6, 5}}, {{8, 2}, {12, 5}}, {{2, 7}, {6, 10}}, {{8, 7}, {12, 10}}}, 9},
        {"a cross of two overlapping holes", {{{4, 5}, {16, 7}}, {{9, 1}, {11, 11}}}, -1},
        {"holes of different heights side by side", {{{1, 1}, {4, 9}}, {{4, 3}, {8, 6}}, {{10, 2}, {19, 11}}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ScreenRect> pieces = areaAroundHoles(area, c.holes);
        if (c.pieces >= 0) {
            EXPECT_EQ(static_cast<int>(pieces.size()), c.pieces);
        }
        // Edges lie on whole numbers and samples start at 0.125 in steps of 0.25, so none falls on
        // an edge.
        for (float y = area.min.y + 0.125f; y < area.max.y; y += 0.25f)
            for (float x = area.min.x + 0.125f; x < area.max.x; x += 0.25f) {
                const glm::vec2 p(x, y);
                bool holed = false;
                for (const ScreenRect& h : c.holes) holed = holed || inside(h, p);
                int covering = 0;
                for (const ScreenRect& piece : pieces) covering += inside(piece, p) ? 1 : 0;
                // A count of 0 outside a hole means a gap, and 2 means overlapping pieces.
                ASSERT_EQ(covering, holed ? 0 : 1) << "at " << x << ", " << y;
            }
    }
}

} // namespace
} // namespace vd::test
