// The AI-car kit's car along its route, and Call, the controller that only navigates.
#include "ai/Call.h"
#include "AIRiderFixture.h"
#include "platform/core/Time.h"
#include "platform/services/AiCarKitCar.h"

namespace vd::test {
namespace {

TEST_F(AIRiderTest, KitCarGlidesAlongItsRouteAndStampsItsStart) {
    auto& path = route({{0, 0, 10}, {10, 0, 10}});
    GameObject& g = object("KitCar");
    g.setActive(false);
    auto& car = g.addComponent<AiCarKitCar>();
    car.route = &path;
    car.maximumSpeed = 36.0f; // 10 m/s
    car.brakeZoneSpeed = 18.0f;
    seconds(1.0f);
    g.setActive(true); // as the level's staggered start enables it
    EXPECT_FLOAT_EQ(car.startTime, static_cast<float>(Time::time()));

    seconds(0.5f);
    EXPECT_NEAR(g.transform().position().z, 5.0f, 0.05f);
    EXPECT_NEAR(glm::dot(g.transform().forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-3f); // facing the waypoint
    car.inBrakeZone = true;
    seconds(0.5f);
    EXPECT_NEAR(g.transform().position().z, 7.5f, 0.05f);
    car.inBrakeZone = false;
    seconds(0.8f); // past the first waypoint, on toward the second
    EXPECT_EQ(car.currentWaypoint, 1);
    EXPECT_GT(g.transform().position().x, 1.0f);
    EXPECT_EQ(car.lap, 0); // laps are the finish line's to count
}

TEST_F(AIRiderTest, CallNavigatesAndCountsButNeverDrives) {
    level(60);
    auto& path = route({{0, 0, 10}, {0, 0, 20}});
    auto& call = bareRider<Call>({0, 0, 0}, &path);
    call.nextWaypointPassRadius = 3;
    controlHub& hub = hubOf(call);
    hub.Vertical = 0.3f;
    hub.Horizontal = -0.2f;
    hub.direction = 0.0f;
    brakeZone({0, 1, 20}, {4, 2, 4}, 12.0f);
    const auto moveTo = [&](glm::vec3 p) {
        call.transform().setPosition(p);
        steps(2);
    };
    moveTo({0, 0, 1});
    EXPECT_EQ(call.navigator->destination(), glm::vec3(0, 0, 10));
    EXPECT_EQ(call.totalWaypointPassed, 0);
    moveTo({0, 0, 8});
    EXPECT_EQ(call.currentWaypoint, 1);
    EXPECT_EQ(call.navigator->destination(), glm::vec3(0, 0, 20));
    call.inBrakeZone = true; // counting waits while it is in a brake zone
    moveTo({0, 0, 19});
    EXPECT_EQ(call.currentWaypoint, 1);
    call.inBrakeZone = false;
    steps(1);
    EXPECT_EQ(call.currentWaypoint, 0);
    EXPECT_EQ(call.lap, 1);
    EXPECT_EQ(call.totalWaypointPassed, 2);
    // Standing in the zone changed nothing, and the hub is as it was left.
    EXPECT_FALSE(call.inBrakeZone);
    EXPECT_EQ(call.maximumSpeedInBrakeZone, 10.0f);
    EXPECT_EQ(hub.Vertical, 0.3f);
    EXPECT_EQ(hub.Horizontal, -0.2f);
    EXPECT_EQ(hub.direction, 0.0f);
}

} // namespace
} // namespace vd::test
