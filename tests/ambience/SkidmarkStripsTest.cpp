/*
 * Checks the builder that turns single skid points into a drawn strip. Adding a point returns its
 * running number, and handing that number to the next call joins the two; -1 begins a new strip. A
 * rebuild, asked for or run late in a frame, makes one quad for each join whose two sections are
 * still kept. The fixture keeps only four sections, so that a few additions already push old ones
 * out.
 */
#include "platform/services/SkidmarkStrips.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <glm/gtc/epsilon.hpp>

namespace vd {
namespace {

class SkidmarkStripsTest : public test::EngineTest {
protected:
    // The strips member is declared further down, but members are set up before this body runs.
    SkidmarkStripsTest() { strips.maxSections = 4; }
    // Lays a straight strip of `count` sections along +z, 0.5 m apart, starting at z0.
    int lay(int count, float z0 = 0.0f, int last = -1) {
        // Each returned number is passed to the next call, which makes the strip continuous; the
        // caller gets the last one to carry on from.
        for (int i = 0; i < count; ++i) last = strips.addSkidMark({0, 0, z0 + 0.5f * static_cast<float>(i)}, {0, 1, 0}, 0.9f, last);
        return last;
    }
    std::size_t quads() const { return strips.indices().size() / 6; }

    SkidmarkStrips& strips = object("Skidmarks").addComponent<SkidmarkStrips>();
};

TEST_F(SkidmarkStripsTest, JoinedSectionsMakeQuadsOfTheMarkWidthJustAboveTheGround) {
    const int first = strips.addSkidMark({0, 0, 0}, {0, 1, 0}, 2.0f, -1);
    EXPECT_EQ(first, 0);
    strips.rebuild();
    EXPECT_EQ(quads(), 0u) << "a lone section draws nothing";
    // The normal has length 2 on purpose: the height and width checked below must not grow with
    // it.
    EXPECT_EQ(strips.addSkidMark({0, 0, 1}, {0, 2, 0}, 0.5f, first), 1);
    strips.rebuild();
    ASSERT_EQ(quads(), 1u);
    const auto& v = strips.vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(glm::distance(v[0].position, v[1].position), strips.markWidth, 1e-5f);
    EXPECT_NEAR(glm::distance(v[2].position, v[3].position), strips.markWidth, 1e-5f);
    for (const SkidmarkVertex& vertex : v) EXPECT_FLOAT_EQ(vertex.position.y, strips.groundOffset);
    // Vertices 0 and 1 belong to the first section, 2 and 3 to the second, so each pair carries
    // its own section's intensity.
    EXPECT_FLOAT_EQ(v[0].color.a, 1.0f) << "intensity is capped at 1";
    EXPECT_FLOAT_EQ(v[2].color.a, 0.5f);
    for (std::uint32_t i : strips.indices()) EXPECT_LT(i, v.size());
}

TEST_F(SkidmarkStripsTest, MinusOneStartsAStripAndTheRingDropsTheOldest) {
    lay(2);
    lay(2, 10.0f); // a second strip, not joined to the first
    strips.rebuild();
    EXPECT_EQ(quads(), 2u);

    // Sections 6 to 9 are left, joined as 6-7, 7-8 and 8-9. The returned number keeps counting
    // past the ring's size, hence 9.
    const int last = lay(6, 20.0f, -1); // ten sections in a ring of four
    strips.rebuild();
    EXPECT_EQ(strips.sectionsAdded(), 10);
    EXPECT_EQ(quads(), 3u) << "four sections alive, three joins";
    EXPECT_EQ(last, 9);
    // This adds section 10 and pushes out 6, leaving the joins 7-8 and 8-9. A number as old as 5
    // must not be taken for a newer section.
    strips.addSkidMark({0, 0, 30}, {0, 1, 0}, 0.9f, 5); // section 5 has left the ring
    strips.rebuild();
    EXPECT_EQ(quads(), 2u) << "joining a dropped section starts a new strip";
}

TEST_F(SkidmarkStripsTest, BadInputAddsNothingAndAStandstillKeepsTheStripFinite) {
    // Three inputs are refused: a place that is not a number, a normal without a direction and a
    // negative intensity. A refusal uses up no number.
    EXPECT_EQ(strips.addSkidMark({NAN, 0, 0}, {0, 1, 0}, 0.9f, -1), -1);
    EXPECT_EQ(strips.addSkidMark({0, 0, 0}, {0, 0, 0}, 0.9f, -1), -1);
    EXPECT_EQ(strips.addSkidMark({0, 0, 0}, {0, 1, 0}, -0.1f, -1), -1);
    EXPECT_EQ(strips.sectionsAdded(), 0);

    int last = lay(2);
    // Two sections in one place give no direction to lay the width across; the join still counts
    // as a quad, but its corners must be real numbers.
    last = strips.addSkidMark({0, 0, 0.5f}, {0, 1, 0}, 0.9f, last); // the same point again
    strips.rebuild();
    EXPECT_EQ(quads(), 2u);
    for (const SkidmarkVertex& v : strips.vertices())
        EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.z));
}

TEST_F(SkidmarkStripsTest, RebuildsLateInAFrameOnlyAfterAdditions) {
    frames(1);
    const auto version = strips.meshVersion();
    lay(3);
    // The quads are those of the last rebuild, so additions don't show until the frame has run.
    EXPECT_EQ(quads(), 0u) << "not before the late-frame rebuild";
    frames(1);
    // Three additions in one frame cost a single rebuild, and the quiet frames below cost none.
    EXPECT_EQ(strips.meshVersion(), version + 1);
    EXPECT_EQ(quads(), 2u);
    frames(3);
    EXPECT_EQ(strips.meshVersion(), version + 1);
}

} // namespace
} // namespace vd
