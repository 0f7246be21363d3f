// The AI rider's rules that need no riding, on the bare rider: the obstacle rays, the stuck
// timer, holding still, and the checks that disable a controller.
#include "ai/Call.h"
#include "AIRiderFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace vd::test {
namespace {

constexpr glm::vec3 kRayOrigin{0, 0.3f, 0}; // the bare rider's front wheel height, at its centre

class AIRiderRulesTest : public AIRiderTest {
protected:
    // A thin post whose near face lies `distance` m from the rays' origin along `degrees`
    // (+ right of straight ahead); `width` m across the ray.
    GameObject& post(float degrees, float distance, float width, Transform* parent) {
        const float r = glm::radians(degrees);
        const glm::vec3 along{std::sin(r), 0, std::cos(r)};
        return wall(kRayOrigin + along * (distance + 0.05f), {width, 1, 0.1f}, degrees, parent);
    }
};

TEST_F(AIRiderRulesTest, RaysPushTheSteeringAwayFromWhatTheySee) {
    auto& path = route({{0, 0, 500}});
    auto& ai = bareRider({0, 0, 0}, &path);
    ai.smoothedSteer = false;
    struct Case {
        const char* what;
        std::function<void(Transform&)> obstacles;
        float rayInput;
        bool raycasting, ignoreWaypoint, steering; // steering: the next step's is clamped rayInput
    } cases[] = {
        {"nothing about", [](Transform&) {}, 0.0f, false, false, false},
        {"a post just past 10 m out on the tight right ray (20 m): just under a half",
         [&](Transform& p) { post(5, 10.2f, 0.3f, &p); }, -0.49f, true, false, false},
        {"posts 5 m out on both tight rays", [&](Transform& p) {
             post(5, 5, 0.2f, &p);
             post(-5, 5, 0.2f, &p);
         }, 0.0f, true, false, false},
        {"a post 10 m out on the wide left ray", [&](Transform& p) { post(-10, 10, 0.3f, &p); }, 0.25f, true, false, false},
        {"a wall 1 m off the right side (3 m ray) and a post 0.5 m out on the tight right",
         [&](Transform& p) {
             post(90, 1, 2.0f, &p);
             post(5, 0.5f, 0.04f, &p);
         }, -2.0f / 3.0f - 0.975f, true, true, true},
        {"a trigger volume ahead is seen through, to the wall behind it", [&](Transform& p) {
             GameObject& zone = wall({0, 0.5f, 4}, {6, 2, 2}, 0, &p);
             zone.getComponent<BoxCollider>()->setIsTrigger(true);
             post(0, 12, 12, &p);
         }, 0.0f, true, false, false},
        {"the rider's own parts: its body and a loose piece of its own", [&](Transform&) {
             // A rag-doll limb of its own, on a body of its own under the rider.
             GameObject& limb = object("limb", &ai.transform());
             limb.transform().setLocalPosition({0.8f, 0.3f, 8});
             limb.addComponent<BoxCollider>().setSize({2, 1, 0.2f});
             limb.addComponent<Rigidbody>().isKinematic = true;
         }, 0.0f, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& obstacles = object("Obstacles");
        c.obstacles(obstacles.transform());
        steps(2);
        EXPECT_NEAR(ai.rayInput, c.rayInput, 0.02f);
        EXPECT_EQ(ai.raycasting, c.raycasting);
        EXPECT_EQ(ai.ignoreWaypointNow, c.ignoreWaypoint);
        if (c.steering) {
            EXPECT_FLOAT_EQ(ai.steerInput, -1.0f);
            EXPECT_FLOAT_EQ(hubOf(ai).Horizontal, -1.0f);
        }
        destroy(&obstacles);
        if (Transform* limb = ai.transform().find("limb")) destroy(&limb->gameObject());
        steps(1);
    }
}

TEST_F(AIRiderRulesTest, StuckRiderBacksOffAtThreeSecondsAndRidesOnAtFour) {
    auto& path = route({{0, 0, 500}});
    auto& ai = bareRider({0, 0, 0}, &path);
    ai.smoothedSteer = false;
    wall({1.05f, 0.3f, 0}, {0.1f, 1, 2}); // 1 m off the right side: the rays steer left
    controlHub& hub = hubOf(ai);
    struct Stage {
        const char* what;
        float speed, seconds; // hub speed held for that long; the body never moves
        float direction, resetTime;
    } stages[] = {
        {"standing 2 s", 0.0f, 2.0f, 1.0f, 2.0f},
        {"rolling slowly 1 s: the timer keeps what it had", 5.0f, 1.0f, 1.0f, 2.0f},
        {"standing again: 3.1 s in all, backing off", 0.0f, 1.1f, -1.0f, 3.1f},
        {"3.9 s in all, still backing off", 0.0f, 0.8f, -1.0f, 3.9f},
        {"past 4 s: riding on, the timer from zero", 0.0f, 0.2f, 1.0f, 0.1f},
        {"stuck past 3 s again", 0.0f, 3.1f, -1.0f, 3.2f},
        {"speed 25 ends it at once", 25.0f, 0.04f, 1.0f, 0.0f},
    };
    for (const Stage& s : stages) {
        SCOPED_TRACE(s.what);
        hub.speed = s.speed;
        seconds(s.seconds);
        EXPECT_EQ(hub.direction, s.direction);
        EXPECT_NEAR(ai.resetTime, s.resetTime, 0.03f);
        if (s.direction < 0) {
            EXPECT_EQ(hub.Vertical, 0.0f);                    // no throttle
            EXPECT_NEAR(hub.Horizontal, 2.0f / 3.0f, 0.02f); // steering mirrored: now to the right
        } else {
            EXPECT_NEAR(hub.Horizontal, -2.0f / 3.0f, 0.02f);
        }
    }
    // For the report: two back-offs, and the longest stop in a row ran from the third stage on.
    EXPECT_EQ(ai.resets, 2);
    EXPECT_NEAR(ai.longestStuckSeconds, 1.1f + 0.8f + 0.2f + 3.1f, 0.05f);
}

TEST_F(AIRiderRulesTest, HeldRaceOverOrSwitchedOffFeedsNothing) {
    auto& path = route({{0, 0, 500}});
    auto& ai = bareRider({0, 0, 0}, &path);
    controlHub& hub = hubOf(ai);
    steps(2);
    ASSERT_GT(hub.Vertical, 0.0f);
    struct Case {
        const char* what;
        bool toBeStopped, gameOver;
        float speed;
        bool rearBrakeAfter;
    } cases[] = {
        {"held, standing: brake let go", true, false, 0.0f, false},
        {"held, still rolling: brake kept", true, false, 12.0f, true},
        {"race over, standing", false, true, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ai.IsToBeStopped = c.toBeStopped;
        MConstants::isGameOver = c.gameOver;
        hub.speed = c.speed;
        hub.rearBrakeOn = true;
        hub.Horizontal = 0.5f;
        steps(1);
        EXPECT_EQ(hub.Vertical, 0.0f);
        EXPECT_EQ(hub.Horizontal, 0.0f);
        EXPECT_EQ(hub.rearBrakeOn, c.rearBrakeAfter);
        EXPECT_TRUE(ai.enabled());
    }
    // Switched off (the first rider home stops them all), it lets go of the bicycle at once.
    ai.IsToBeStopped = false;
    MConstants::isGameOver = false;
    steps(2);
    ASSERT_GT(hub.Vertical, 0.0f);
    ai.setEnabled(false);
    EXPECT_EQ(hub.Vertical, 0.0f);
    EXPECT_EQ(hub.Horizontal, 0.0f);
}

TEST_F(AIRiderRulesTest, FaultySettingsWriteTheirLineOnceAndDisableTheController) {
    using Type = AIRiderNavigation::AIType;
    struct Case {
        const char* what;
        bool call; // the navigating-only controller
        Type type;
        bool container, waypoints, chaseTarget;
        const char* message; // nullptr: it rides
    } cases[] = {
        {"no route in the scene", false, Type::FollowWaypoints, false, false, false, "Waypoints Container Couldn't Found!"},
        {"a route without waypoints", false, Type::FollowWaypoints, true, false, false,
         "Waypoints Container Doesn't Have Any Waypoints!"},
        {"chasing nothing", false, Type::ChasePlayer, false, false, false, "Target Chase Couldn't Found!"},
        {"chasing needs no route", false, Type::ChasePlayer, false, false, true, nullptr},
        {"Call: no route", true, Type::FollowWaypoints, false, false, false, "Waypoints Container Couldn't Found!"},
        {"Call: chasing nothing", true, Type::ChasePlayer, true, true, false, "Target Chase Couldn't Found!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CarKitWaypointContainer* path = nullptr;
        if (c.container) path = c.waypoints ? &route({{0, 0, 50}}) : &route({});
        Log::Capture log;
        AIRiderNavigation& ai = c.call ? static_cast<AIRiderNavigation&>(bareRider<Call>({0, 0, 0}, path))
                                       : bareRider({0, 0, 0}, path);
        ai._AIType = c.type;
        if (c.chaseTarget) ai.targetChase = &object("Player");
        steps(5);
        if (c.message) {
            EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), std::string(c.message)), 1)
                << "lines: " << log.lines().size();
            EXPECT_FALSE(ai.enabled());
        } else {
            EXPECT_TRUE(ai.enabled());
        }
        engine.scenes().unloadAll();
        engine.scenes().loadSceneNow("Empty");
    }
}

} // namespace
} // namespace vd::test
