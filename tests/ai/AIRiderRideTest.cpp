// AI riders on real bicycles under the real physics world, on a flat level with its navigation
// mesh: riding a route round a wall and through a brake zone, lap after lap, and standing back up
// after falls.
#include "AIRiderFixture.h"

#include <algorithm>
#include <cmath>

namespace vd::test {
namespace {

float yawTowards(glm::vec3 from, glm::vec3 to) { return wrapDegrees(glm::degrees(std::atan2(to.x - from.x, to.z - from.z))); }
float angleGap(float a, float b) { return std::abs(wrapDegrees(a - b + 180.0f) - 180.0f); }

TEST_F(AIRiderTest, RidesItsRouteRoundAWallAndThroughABrakeZoneLapAfterLap) {
    GameObject& root = level(160);
    wall({0, 1, 15}, {8, 2, 0.5f}, 0, &root.transform()); // square across the first leg
    brakeZone({15, 1, 30}, {6, 2, 8}, 12.0f);
    auto& path = route({{0, 0, 30}, {30, 0, 30}, {30, 0, 0}, {0, 0, 0}});
    auto& ai = realRider({0, 0, -6}, 0.0f, &path);
    ai.nextWaypointPassRadius = 5;
    const controlHub& hub = hubOf(ai);

    bool sawZone = false;
    float longestStuck = 0.0f, topSpeed = 0.0f;
    for (int step = 0; step < 5000 && ai.lap < 2; ++step) {
        steps(1);
        sawZone = sawZone || ai.inBrakeZone;
        longestStuck = std::max(longestStuck, ai.resetTime);
        topSpeed = std::max(topSpeed, hub.speed);
        if (ai.inBrakeZone) {
            EXPECT_EQ(ai.maximumSpeedInBrakeZone, 12.0f);
        }
    }
    EXPECT_EQ(ai.lap, 2);
    EXPECT_EQ(ai.totalWaypointPassed, 8);
    EXPECT_EQ(ai.currentWaypoint, 0);
    EXPECT_TRUE(sawZone);
    EXPECT_FALSE(ai.inBrakeZone);
    EXPECT_EQ(ai.maximumSpeedInBrakeZone, 12.0f); // kept after the zone, never 0
    EXPECT_LT(longestStuck, 3.0f);                 // never had to back off
    EXPECT_EQ(ai.resetTime1, 0.0f);                // never fell
    EXPECT_GT(topSpeed, 15.0f);
    EXPECT_TRUE(ai.enabled());
}

TEST_F(AIRiderTest, FallsAddUpUntilTheRiderStandsBackUpOnThePathAtHalfSpeed) {
    level(120);
    auto& path = route({{30, 0, 30}});
    auto& ai = realRider({0, 0, 0}, 0.0f, &path);
    ai.nextWaypointPassRadius = 3;
    Transform& bike = ai.transform();
    Rigidbody& body = *ai.rigid;
    // The low centre of mass rights a bicycle left lying, so a fall is held down step by step.
    const auto lieFor = [&](float s) {
        for (int i = 0; i < static_cast<int>(s / kStep + 0.5f); ++i) {
            bike.setPositionAndRotation({bike.position().x, 0.35f, bike.position().z}, quatFromEuler({0, 0, 90}));
            body.setVelocity(glm::vec3(0.0f));
            body.setAngularVelocity(glm::vec3(0.0f));
            steps(1);
        }
    };
    seconds(0.5f);

    lieFor(1.2f);
    EXPECT_NEAR(ai.resetTime1, 1.2f, 0.03f);
    // Picked up by hand: upright time does not clear the count.
    bike.setPositionAndRotation({bike.position().x, 0.4f, bike.position().z}, quatFromEuler({0, 0, 0}));
    seconds(0.6f);
    EXPECT_NEAR(ai.resetTime1, 1.2f, 0.03f);
    EXPECT_EQ(ai.maximumSpeed, 100.0f);

    lieFor(0.7f);
    EXPECT_GT(ai.resetTime1, 1.8f); // 1.9 s down in all: still lying
    glm::vec3 lying = bike.position();
    int guard = 0;
    while (ai.resetTime1 > 0.0f && guard++ < 20) {
        lying = bike.position();
        lieFor(kStep);
    }
    ASSERT_EQ(ai.resetTime1, 0.0f);
    EXPECT_LE(guard, 7); // stood up as the count passed 2 s
    const glm::vec3 e = bike.eulerAngles();
    EXPECT_LT(angleGap(e.z, 0.0f), 3.0f);
    EXPECT_LT(angleGap(e.x, 0.0f), 3.0f);
    EXPECT_LT(angleGap(e.y, yawTowards(lying, ai.navigator->steeringTarget())), 5.0f); // facing the path
    EXPECT_NEAR(bike.position().x, ai.navigator->nextPosition().x, 0.3f);
    EXPECT_NEAR(bike.position().z, ai.navigator->nextPosition().z, 0.3f);
    EXPECT_EQ(ai.maximumSpeed, 50.0f);
    EXPECT_EQ(ai.resets, 1);

    seconds(2.1f);
    EXPECT_EQ(ai.maximumSpeed, 100.0f);
    const glm::vec3 after = bike.eulerAngles();
    EXPECT_LT(angleGap(after.z, 0.0f), 20.0f); // riding on, upright
    EXPECT_GT(glm::distance(bike.position(), lying), 1.0f);
}

} // namespace
} // namespace vd::test
