#include "PhysicsFixture.h"

#include "platform/physics/WheelCollider.h"

#include <cmath>
#include <vector>

namespace vd {
namespace {

constexpr float kG = 9.81f;

class WheelTest : public test::PhysicsTest {
protected:
    static constexpr float kCartMass = 400.0f; // kg

    // A box on four wheels at its corners, origin at `height`.
    Rigidbody& cart(float height, float mass = kCartMass) {
        GameObject& body = object("Cart");
        body.transform().setPosition({0, height, 0});
        auto& rb = body.addComponent<Rigidbody>();
        rb.mass = mass;
        body.addComponent<BoxCollider>().setSize({1.0f, 0.3f, 2.0f});
        for (glm::vec3 at : {glm::vec3(-0.5f, -0.1f, 0.8f), glm::vec3(0.5f, -0.1f, 0.8f), glm::vec3(-0.5f, -0.1f, -0.8f),
                             glm::vec3(0.5f, -0.1f, -0.8f)}) {
            GameObject& w = object("Wheel", &body.transform());
            w.transform().setLocalPosition(at);
            wheels.push_back(&w.addComponent<WheelCollider>());
        }
        return rb;
    }
    // One wheel under a body that only moves where the test puts it.
    WheelCollider& heldWheel(float height) {
        GameObject& body = object("Held");
        body.transform().setPosition({0, height, 0});
        body.addComponent<Rigidbody>().isKinematic = true;
        return object("Wheel", &body.transform()).addComponent<WheelCollider>();
    }
    std::vector<WheelCollider*> wheels;
};

TEST(WheelFrictionCurveTest, RisesToTheExtremumAndSettlesOnTheAsymptote) {
    const WheelFrictionCurve curve{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    struct Case {
        float slip, expected;
    };
    const Case cases[] = {
        {0.0f, 0.0f}, {0.2f, 0.75f}, {-0.2f, 0.75f}, {0.4f, 1.0f}, {0.6f, 0.75f}, {0.8f, 0.5f}, {3.0f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(curve.evaluate(c.slip), c.expected, 1e-5f) << c.slip;
    WheelFrictionCurve soft = curve;
    soft.stiffness = 0.4f;
    EXPECT_NEAR(soft.evaluate(0.4f), 0.4f, 1e-6f);
}

TEST_F(WheelTest, SuspensionAndSlipForcesMatchTheHandFigures) {
    ground();
    // Top of travel 0.45 m up: the ray meets the ground at 0.45 of its 0.5 m, compressing 0.05 m.
    WheelCollider& wheel = heldWheel(0.45f);
    wheel.brakeTorque = 1e6f; // locked
    Rigidbody& held = *wheel.gameObject().transform().parent()->gameObject().getComponent<Rigidbody>();
    steps(2);
    WheelHit hit;
    ASSERT_TRUE(wheel.getGroundHit(hit));
    EXPECT_EQ(hit.force, 0.0f) << "a spring above its rest point would pull, and a suspension never pulls";

    // Lower it to 0.35 m: 0.15 m of travel, 0.05 m past the rest point.
    held.transform().setPosition({0, 0.35f, 0});
    steps(1); // moving 0.1 m in one step: the damper adds 4500 · 0.1 / 0.02
    ASSERT_TRUE(wheel.getGroundHit(hit));
    EXPECT_NEAR(hit.force, 35000.0f * 0.05f + 4500.0f * 0.1f / kStep, 1.0f);
    steps(1);
    ASSERT_TRUE(wheel.getGroundHit(hit));
    const float rest = 35000.0f * 0.05f;
    EXPECT_NEAR(hit.force, rest, 0.5f);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);

    // Sliding forward at 5 m/s on a locked wheel: slip -1, the asymptote's 0.5 of the load.
    for (int i = 0; i < 3; ++i) {
        held.transform().setPosition(held.transform().position() + glm::vec3(0, 0, 5.0f * kStep));
        steps(1);
    }
    ASSERT_TRUE(wheel.getGroundHit(hit));
    EXPECT_NEAR(hit.forwardSlip, -1.0f, 1e-3f);
    EXPECT_NEAR(hit.forwardForce, -0.5f * rest, 1.0f);
    EXPECT_EQ(wheel.spin(), 0.0f);

    // Rolling free at 5 m/s while drifting right at 1 m/s: the tyre spins up to the ground and
    // the side force is the sideways curve at atan(1/5) against the drift.
    wheel.brakeTorque = 0.0f;
    for (int i = 0; i < 10; ++i) {
        held.transform().setPosition(held.transform().position() + glm::vec3(1.0f * kStep, 0, 5.0f * kStep));
        steps(1);
    }
    ASSERT_TRUE(wheel.getGroundHit(hit));
    const float slipAngle = std::atan2(1.0f, 5.0f);
    EXPECT_NEAR(hit.sidewaysSlip, slipAngle, 1e-3f);
    EXPECT_NEAR(hit.forwardSlip, 0.0f, 1e-3f);
    EXPECT_NEAR(wheel.spin() * wheel.radius, 5.0f, 5e-3f);
    EXPECT_NEAR(hit.sidewaysForce, -wheel.sidewaysFriction.evaluate(slipAngle) * rest, 1.0f);
}

TEST_F(WheelTest, CartSettlesAtTheSpringsCompressionAndStaysPut) {
    ground();
    Rigidbody& body = cart(0.6f);
    steps(150);
    const float expected = 0.5f * 0.2f + kCartMass * kG / (4.0f * 35000.0f);
    for (WheelCollider* w : wheels) EXPECT_NEAR(w->compression(), expected, 2e-3f);
    const glm::vec3 parked = body.transform().position();
    steps(250);
    EXPECT_LT(glm::length(body.transform().position() - parked), 1e-3f);
    EXPECT_LT(glm::length(body.velocity()), 1e-3f);
    for (WheelCollider* w : wheels) EXPECT_FALSE(std::isnan(w->rpm()));
}

TEST_F(WheelTest, MotorTorqueAcceleratesByTheHandFigure) {
    ground();
    Rigidbody& body = cart(0.5f);
    steps(100);
    const float torque = 240.0f; // N·m on one rear wheel
    wheels[2]->motorTorque = torque;
    steps(100); // 2 s
    // Rolling: the body's mass and every wheel's spin inertia share the push.
    const float wheelMass = 0.5f * 20.0f; // I / r² of one wheel
    const float expected = torque / 0.3f / (kCartMass + 4.0f * wheelMass) * 2.0f;
    EXPECT_NEAR(body.velocity().z, expected, 0.1f * expected);
    WheelHit hit;
    ASSERT_TRUE(wheels[2]->getGroundHit(hit));
    EXPECT_GT(hit.forwardSlip, 0.0f);
    EXPECT_LT(hit.forwardSlip, wheels[2]->forwardFriction.extremumSlip);
}

TEST_F(WheelTest, LowSidewaysStiffnessLetsThePushSlide) {
    // Rolling at 5 m/s, pushed sideways at 0.6 of its weight for two seconds: full grip settles
    // at a small slip angle, weak grip keeps sliding faster.
    float slide[2];
    const float stiffness[2] = {1.0f, 0.4f};
    for (int i = 0; i < 2; ++i) {
        ground();
        Rigidbody& body = cart(0.5f);
        steps(50);
        body.setVelocity({0, 0, 5});
        for (WheelCollider* w : wheels) w->sidewaysFriction.stiffness = stiffness[i];
        for (int s = 0; s < 100; ++s) {
            body.addForce({0.6f * kCartMass * kG, 0, 0});
            steps(1);
        }
        slide[i] = body.velocity().x;
        engine.scenes().loadSceneNow("Empty");
        wheels.clear();
    }
    EXPECT_LT(slide[0], 1.0f);
    EXPECT_GT(slide[1], 3.0f);
}

// A locked wheel sliding sideways: the brake's pull and the sideways grip together stay within
// the larger of the two grips at these slips, instead of each taking its own full share.
TEST_F(WheelTest, BrakingAndSidewaysGripShareOneLimit) {
    ground();
    Rigidbody& body = cart(0.5f);
    steps(50);
    for (WheelCollider* w : wheels) w->brakeTorque = 1e6f;
    body.setVelocity({4, 0, 6});
    steps(1);
    for (const WheelCollider* w : wheels) {
        WheelHit hit;
        ASSERT_TRUE(w->getGroundHit(hit));
        const float braking = w->forwardFriction.evaluate(std::abs(hit.forwardSlip)) * hit.force;
        const float cornering = w->sidewaysFriction.evaluate(hit.sidewaysSlip) * hit.force;
        ASSERT_GT(std::min(braking, cornering), 0.0f) << "the tyre slides both ways";
        EXPECT_GT(std::abs(hit.forwardForce), 0.2f * braking);
        EXPECT_GT(std::abs(hit.sidewaysForce), 0.2f * cornering);
        EXPECT_LE(std::hypot(hit.forwardForce, hit.sidewaysForce), 1.02f * std::max(braking, cornering));
    }
}

TEST_F(WheelTest, BrakingToStandstillNeverReversesTheSpin) {
    ground();
    Rigidbody& body = cart(0.5f);
    steps(50);
    body.setVelocity({0, 0, 6});
    for (WheelCollider* w : wheels) w->brakeTorque = 1200.0f;
    for (int i = 0; i < 200; ++i) {
        steps(1);
        for (WheelCollider* w : wheels) ASSERT_GE(w->spin(), 0.0f);
    }
    EXPECT_LT(glm::length(body.velocity()), 0.05f);
}

TEST_F(WheelTest, SuspensionWithoutASpringRidesOnItsEndStop) {
    ground();
    Rigidbody& body = cart(0.5f);
    for (WheelCollider* w : wheels) w->suspensionSpring.spring = 0.0f; // a fork whose spring restarts from zero
    steps(100);
    for (WheelCollider* w : wheels) EXPECT_NEAR(w->compression(), w->suspensionDistance, 1e-3f);
    // Bottomed out, not sunk: the end stop gives a few centimetres under a 400 kg cart's corner.
    EXPECT_NEAR(body.transform().position().y - 0.1f, wheels[0]->radius, 0.05f);
    EXPECT_LT(std::abs(body.velocity().y), 0.01f);
}

TEST_F(WheelTest, WheelStandsOnlyOnWhatItsLayerCollidesWith) {
    ground();
    GameObject& plank = object("Plank");
    plank.setLayer(12);
    plank.transform().setPosition({0, 0.1f, 0});
    plank.addComponent<BoxCollider>().setSize({4, 0.2f, 4});
    WheelCollider& wheel = heldWheel(0.45f);
    wheel.gameObject().setLayer(11);
    steps(1);
    WheelHit hit;
    ASSERT_TRUE(wheel.getGroundHit(hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Plank");
    world.ignoreLayerCollision(11, 12);
    steps(1);
    ASSERT_TRUE(wheel.getGroundHit(hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ground");
}

TEST_F(WheelTest, WheelInTheAirSpinsFreelyAndReportsNoHit) {
    WheelCollider& wheel = heldWheel(5.0f);
    wheel.motorTorque = 9.0f;
    steps(10);
    WheelHit hit;
    EXPECT_FALSE(wheel.getGroundHit(hit));
    EXPECT_FALSE(wheel.isGrounded());
    const float inertia = 0.5f * 20.0f * 0.3f * 0.3f;
    EXPECT_NEAR(wheel.spin(), 9.0f / inertia * 10.0f * kStep, 1e-3f);
    glm::vec3 position;
    glm::quat rotation;
    wheel.getWorldPose(position, rotation);
    EXPECT_NEAR(position.y, 5.0f - wheel.suspensionDistance, 1e-4f);
}

} // namespace
} // namespace vd
