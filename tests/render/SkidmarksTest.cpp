/*
 * Checks the mesh made from a wheel's sections. Each new section names the one before it, a join
 * between two becomes a quad, and the sections live in a ring of limited size. The tests add
 * sections first, then run a frame before reading the mesh.
 */
#include "platform/render/Skidmarks.h"
#include "support/EngineFixture.h"

namespace vd::test {
namespace {

class SkidmarksTest : public EngineTest {
protected:
    Skidmarks& marks = object("Skidmarks").addComponent<Skidmarks>();
};

TEST_F(SkidmarksTest, JoinedSectionsMakeOneQuadEach) {
    int last = Skidmarks::kNoSection;
    for (int i = 0; i < 5; ++i) last = marks.addSkidMark({0, 0, i * 0.5f}, {0, 1, 0}, 0.9f, last);
    EXPECT_EQ(last, 4);
    frames(1);
    EXPECT_EQ(marks.mesh().triangleCount(), 8u) << "four joins, two triangles each";
    const Bounds& b = marks.mesh().bounds();
    EXPECT_NEAR(b.max.x - b.min.x, marks.markWidth, 1e-5f) << "as wide as the tyre, across the travel";
    EXPECT_NEAR(b.min.y, marks.groundOffset, 1e-5f) << "lifted off the ground";
}

TEST_F(SkidmarksTest, NewStripsAndPointsTooCloseAddNoJoin) {
    const int a = marks.addSkidMark({0, 0, 0}, {0, 1, 0}, 1.0f, Skidmarks::kNoSection);
    // The 0.01 step gives back the old index, so a caller can keep passing on the result and still
    // join the next section that is far enough away.
    EXPECT_EQ(marks.addSkidMark({0, 0, 0.01f}, {0, 1, 0}, 1.0f, a), a) << "too close to be worth a section";
    marks.addSkidMark({5, 0, 0}, {0, 1, 0}, 1.0f, Skidmarks::kNoSection); // another wheel starts
    frames(1);
    EXPECT_EQ(marks.sectionCount(), 2);
    EXPECT_EQ(marks.mesh().triangleCount(), 0u);
}

TEST_F(SkidmarksTest, TheRingIsBoundedAndDropsJoinsToOverwrittenSections) {
    marks.maxMarks = 8;
    int last = Skidmarks::kNoSection;
    for (int i = 0; i < 20; ++i) last = marks.addSkidMark({0, 0, i * 0.5f}, {0, 1, 0}, 1.0f, last);
    frames(1);
    EXPECT_EQ(marks.sectionCount(), 8);
    EXPECT_EQ(last, 19 % 8);
    // Sections 12 to 19 remain. Section 12 joined 11, whose slot 3 now holds 19, so seven joins of
    // two triangles are left.
    EXPECT_EQ(marks.mesh().triangleCount(), 14u) << "the oldest kept section lost its join";
}

} // namespace
} // namespace vd::test
