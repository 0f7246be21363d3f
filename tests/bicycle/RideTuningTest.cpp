// The speed curves behind the player's steering and legs, against the figures they stand for.
#include "bicycle/RideTuning.h"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

namespace vd {
namespace {

TEST(RideTuningTest, SteerLimitGivesTheSameTurnRateAtEveryRidingSpeed) {
    constexpr float wheelbase = 1.0f, rate = 70.0f, most = 20.0f;
    const AnimationCurve limit = evenTurnRateSteerLimit(wheelbase, rate, 0.0f, most);
    // Below about 12 km/h the full 20 degrees turn slower than 70 degrees a second: the cap holds.
    EXPECT_FLOAT_EQ(limit.evaluate(0.0f), most);
    EXPECT_FLOAT_EQ(limit.evaluate(10.0f), most);
    for (float kmh : {15.0f, 20.0f, 24.0f, 32.0f, 35.0f, 42.0f}) {
        SCOPED_TRACE(kmh);
        // A wheel steered by d turns a bicycle at v · tan(d) / wheelbase.
        const float turn = glm::degrees(kmh / 3.6f * std::tan(glm::radians(limit.evaluate(kmh))) / wheelbase);
        EXPECT_NEAR(turn, rate, 0.01f * rate);
    }
    // A longer wheelbase needs more lock for the same turn.
    EXPECT_GT(evenTurnRateSteerLimit(1.05f, rate, 0.0f, most).evaluate(30.0f), limit.evaluate(30.0f));
    // The understeer allowance adds its degrees per m/s² of cornering: at 36 km/h and 70 degrees a
    // second, 10 m/s · 1.22 rad/s = 12.2 m/s², 0.3 × 12.2 = 3.7 degrees more.
    EXPECT_NEAR(evenTurnRateSteerLimit(wheelbase, rate, 0.3f, most).evaluate(36.0f) - limit.evaluate(36.0f), 3.67f, 0.05f);
}

TEST(RideTuningTest, LegsGiveAFixedPowerPastTheirStrongestPush) {
    const AnimationCurve legs = powerLimitedLegs(1.6f, 41.0f);
    EXPECT_FLOAT_EQ(legs.evaluate(0.0f), 1.6f);
    EXPECT_NEAR(legs.evaluate(20.0f), 1.6f, 1e-3f) << "all the push up to 41 / 1.6 = 25.6 km/h";
    EXPECT_NEAR(legs.evaluate(41.0f), 1.0f, 1e-3f);
    // Past the knee the push times the speed (the power) holds.
    for (float kmh : {30.0f, 35.0f, 45.0f, 60.0f}) EXPECT_NEAR(legs.evaluate(kmh) * kmh, 41.0f, 0.01f * 41.0f) << kmh;
}

} // namespace
} // namespace vd
