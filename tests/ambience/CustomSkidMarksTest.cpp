/*
 * Puts the skid-mark feeder on the rear wheel of a rolling cart and compares the strip it lays
 * with a count kept by the test. Before each step the test reads the same wheel contact the feeder
 * is about to read, and from it predicts a section and perhaps a join. From the feeder's first
 * step on, every step of the jump test must go through that counter, or the two tallies drift
 * apart.
 */
#include "WheelSceneFixture.h"
#include "ambience/CustomSkidMarks.h"
#include "platform/core/Log.h"

namespace vd {
namespace {

class CustomSkidMarksTest : public test::WheelSceneTest {
protected:
    // Steps once; the feeder reads the contact the step before left.
    void stepCounting() {
        const bool grounded = rear->isGrounded();
        if (grounded) ++expectedSections;
        // A join needs two grounded steps in a row. Three grounded steps, one in the air and two
        // more grounded give 5 sections but 2 + 1 = 3 joins.
        if (grounded && wasGrounded) ++expectedJoins;
        wasGrounded = grounded;
        steps(1);
    }
    int expectedSections = 0, expectedJoins = 0;
    bool wasGrounded = false;
};

TEST_F(CustomSkidMarksTest, LaysAJoinedStripWhileGroundedAndStartsAfreshAfterAJump) {
    roll(5.0f);
    steps(2); // rolling, so that no two sections share a place
    // The builder must exist before the feeder starts; without one the feeder stays idle, as the
    // other test shows.
    auto& strips = object("Skidmarks").addComponent<SkidmarkStrips>();
    auto& feeder = rear->gameObject().addComponent<CustomSkidMarks>();
    stepCounting(); // the feeder starts and lays its first section
    for (int i = 0; i < 10; ++i) stepCounting();
    ASSERT_GT(expectedSections, 5) << "the cart rolls on its wheels";
    EXPECT_EQ(strips.sectionsAdded(), expectedSections) << "a section every grounded step, slipping or not";
    // A join is one quad, drawn as two triangles with six indices.
    EXPECT_EQ(strips.indices().size() / 6, static_cast<std::size_t>(expectedJoins));
    EXPECT_NEAR(strips.vertices().front().color.a, 0.9f, 1e-5f);

    jump();
    // The step limit lets a cart that never lifts fail the assertion below instead of looping for
    // ever.
    for (int i = 0; i < 100 && rear->isGrounded(); ++i) stepCounting();
    ASSERT_FALSE(rear->isGrounded());
    // The loop ends as soon as the wheel is off the ground, before the feeder has read that; this
    // step shows it the lost contact.
    stepCounting();
    EXPECT_EQ(feeder.lastSkidmark, -1) << "off the ground the strip ends";
    for (int i = 0; i < 200 && !rear->isGrounded(); ++i) stepCounting();
    ASSERT_TRUE(rear->isGrounded());
    for (int i = 0; i < 3; ++i) stepCounting();
    EXPECT_EQ(strips.sectionsAdded(), expectedSections) << "none while off the ground";
    EXPECT_EQ(strips.indices().size() / 6, static_cast<std::size_t>(expectedJoins)) << "no join across the jump";
    for (const SkidmarkVertex& v : strips.vertices()) EXPECT_LT(v.position.y, 0.2f) << "nothing hangs in the air";
}

TEST_F(CustomSkidMarksTest, WithoutABuilderItSaysSoAndStaysIdle) {
    Log::Capture log;
    auto& feeder = rear->gameObject().addComponent<CustomSkidMarks>();
    roll(5.0f);
    steps(5);
    EXPECT_TRUE(log.contains("no skid-mark object found"));
    EXPECT_EQ(feeder.lastSkidmark, -1);
}

} // namespace
} // namespace vd
