// The AI rider's throttle rules as tables: the command from speed, path and rays, and what the
// hub gets with and without the speed limit.
#include "ai/AIThrottle.h"

#include <gtest/gtest.h>

namespace vd::test {
namespace {

// The rows pin down a small formula. On the straight at speed the command is 1 less a tenth of
// what the path steers beyond the rays, capped at 1. In a brake zone or a sharp turn it is 1 less
// speed over reference, never below 0.
TEST(AIThrottleTest, CommandFollowsSpeedPathAndZones) {
    struct Case {
        const char* what;
        // The size of n counts, not its sign: -0.7 costs 0.07 and leaves 0.93. A ray steering of
        // -0.3 against an n of 0.5 leaves 0.2 to pay for, so 0.98; at 0.1 against -0.5 the sum
        // would be 1.04, hence the cap.
        float speed, n, rayInput;
        bool inBrakeZone;
        // The divisor of the braking rule: 15 over 20 leaves 0.25, and 30 over 10 would go
        // negative, so it stops at 0. With speed and reference both 0 the quotient has no value,
        // and the row asks for 0.
        float reference;
        float gas;
    } cases[] = {
        {"slow on the straight: full", 9.9f, 0.3f, 0.0f, false, 10.0f, 1.0f},
        {"at speed, straight path and rays", 40.0f, 0.0f, 0.0f, false, 10.0f, 1.0f},
        {"at speed, turning 0.5: a little off", 40.0f, 0.5f, 0.0f, false, 10.0f, 0.95f},
        {"the rays' steering gives back what the path took", 40.0f, 0.5f, -0.3f, false, 10.0f, 0.98f},
        {"the rays steering more than the path: capped at full", 40.0f, 0.1f, -0.5f, false, 10.0f, 1.0f},
        {"turning 0.7, just short of sharp", 40.0f, -0.7f, 0.0f, false, 10.0f, 0.93f},
        {"sharp turn at a standstill: full", 0.0f, 0.8f, 0.0f, false, 10.0f, 1.0f},
        {"sharp turn at half the reference", 5.0f, -0.8f, 0.0f, false, 10.0f, 0.5f},
        {"sharp turn past the reference: none", 30.0f, 0.8f, 0.0f, false, 10.0f, 0.0f},
        {"in a 20 km/h zone at 15", 15.0f, 0.0f, 0.0f, true, 20.0f, 0.25f},
        // After a zone its speed stays the reference: the sharp-turn rule still has a figure.
        {"sharp turn after a 20 km/h zone, at 10", 10.0f, 0.9f, 0.0f, false, 20.0f, 0.5f},
        {"a zone of 0 km/h at a standstill: none, and a number", 0.0f, 0.0f, 0.0f, true, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A NaN is near nothing, so this comparison also fails if the zero reference is ever
        // divided by.
        EXPECT_NEAR(AIThrottle::gas(c.speed, c.n, c.rayInput, c.inBrakeZone, c.reference), c.gas, 1e-5f);
    }
}

TEST(AIThrottleTest, HubThrottleWithAndWithoutTheSpeedLimit) {
    struct Case {
        const char* what;
        float gas, steer, speed;
        bool forward, limitSpeed;
        // Full gas comes out as 0.8. Under the limit the last 10 before it fade the throttle, so
        // 95 gives 0.8 * 0.5 = 0.4, and hard steering at 20 halves it too; both together give 0.2.
        // The first row has hard steering at 150 and still gets 0.8, so both cuts belong to the
        // limit.
        float vertical;
    } cases[] = {
        {"no limit: the command, scaled", 1.0f, 0.9f, 150.0f, true, false, 0.8f},
        {"backing off: nothing", 1.0f, 0.0f, 0.0f, false, false, 0.0f},
        {"backing off under the limit: nothing", 1.0f, 0.0f, 0.0f, false, true, 0.0f},
        {"limit 100, at 90: untouched", 1.0f, 0.0f, 90.0f, true, true, 0.8f},
        {"limit 100, at 95: half", 1.0f, 0.0f, 95.0f, true, true, 0.4f},
        {"limit 100, at 100: none", 1.0f, 0.0f, 100.0f, true, true, 0.0f},
        {"limit 100, at 120: none", 1.0f, 0.0f, 120.0f, true, true, 0.0f},
        {"steering 0.7 at 20: halved", 1.0f, 0.7f, 20.0f, true, true, 0.4f},
        {"steering 0.7 at 15: not yet", 1.0f, -0.7f, 15.0f, true, true, 0.8f},
        {"steering 0.7 at 95: halved, then halved again", 1.0f, 0.7f, 95.0f, true, true, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(AIThrottle::vertical(c.gas, c.steer, c.speed, c.forward, c.limitSpeed, 100.0f), c.vertical, 1e-5f);
    }
}

} // namespace
} // namespace vd::test
