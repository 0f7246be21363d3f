// The gamepad's brake trigger holds the same brake control as the touch brake.
#include "RideFixture.h"

namespace vd {
namespace {

using test::RideTest;

TEST_F(RideTest, TheBrakeTriggerBrakesThenReversesAtAStandstill) {
    load(RideGroundOptions{});
    stick(1.0f); // the pedal trigger
    ride(8.0f);
    ASSERT_GT(bike->bikeSpeed, 20.0f);
    stick(-1.0f); // the brake trigger
    ride(0.5f);
    EXPECT_FALSE(bike->isReverseOn) << "rolling: it brakes";
    EXPECT_GT(bike->coll_frontWheel->brakeTorque, 0.0f);
    ride(6.0f);
    EXPECT_TRUE(bike->isReverseOn) << "stopped: it backs up";
    EXPECT_LT(bike->transform().inverseTransformDirection(body->velocity()).z, -0.1f);
    stick(0.0f);
    ride(0.5f);
    EXPECT_FALSE(bike->isReverseOn) << "let go";
}

} // namespace
} // namespace vd
