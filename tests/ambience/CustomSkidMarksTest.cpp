#include "WheelSceneFixture.h"
#include "ambience/CustomSkidMarks.h"
#include "platform/core/Log.h"

namespace vd {
namespace {

class CustomSkidMarksTest : public test::WheelSceneTest {};

TEST_F(CustomSkidMarksTest, LaysAJoinedStripWhileGroundedAndStartsAfreshAfterAJump) {
    auto& strips = object("Skidmarks").addComponent<SkidmarkStrips>();
    auto& feeder = rear->gameObject().addComponent<CustomSkidMarks>();
    roll(5.0f);
    steps(10);
    EXPECT_EQ(strips.sectionsAdded(), 10) << "a section every step, slipping or not";
    EXPECT_EQ(strips.indices().size() / 6, 9u) << "one joined strip";
    EXPECT_NEAR(strips.vertices().front().color.a, 0.9f, 1e-5f);

    jump();
    steps(4); // the feeder reads the contact of the step before
    ASSERT_FALSE(rear->isGrounded());
    EXPECT_EQ(feeder.lastSkidmark, -1);
    const int added = strips.sectionsAdded();
    const std::size_t quads = strips.indices().size() / 6;
    while (!rear->isGrounded()) steps(1);
    steps(3);
    EXPECT_EQ(strips.sectionsAdded(), added + 3) << "none while off the ground";
    EXPECT_EQ(strips.indices().size() / 6, quads + 2u) << "the new strip does not join across the jump";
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
