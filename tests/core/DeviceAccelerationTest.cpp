/*
 * Checks that the accelerometer reading is kept when a new frame begins and goes back to zero only
 * when input is reset.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

TEST(DeviceAccelerationTest, LastReadingHoldsAcrossFramesUntilReset) {
    Input::setAcceleration({0.25f, -1.0f, 0.0f});
    Input::beginFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0.25f) << "a frame does not clear the sensor's reading";
    Input::reset();
    EXPECT_EQ(Input::acceleration(), glm::vec3(0.0f));
}

} // namespace
} // namespace vd
