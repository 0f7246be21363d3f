/*
 * Drives the built bicycle through its hub's fields or by setting its body's velocity, steps the
 * physics, and reads back torques, steering, grip and the place of the weight. Each fixture test
 * starts from a bicycle already settled at a standstill. The controller works from the current
 * speed, so a test that needs rolling sets the velocity just before the step it checks. Many
 * expected values are worked out from the bicycle's own setup and fields, with the controller's
 * constants written out beside them.
 */
#include "BicycleFixture.h"

#include <cmath>

namespace vd {
namespace {

using test::BicycleTest;

TEST(BicycleSpeedTest, RoundsToTheTenthHalvesToEven) {
    // The first three lie exactly halfway and are exact in binary: 0.25 is 2.5 tenths and goes
    // down to 2, 0.75 is 7.5 tenths and goes up to 8.
    const struct {
        float kmh, expected;
    } cases[] = {{0.25f, 0.2f}, {0.75f, 0.8f}, {2.25f, 2.2f}, {12.34f, 12.3f}, {0.04f, 0.0f}, {99.96f, 100.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(bicycle_code::roundSpeed(c.kmh), c.expected) << c.kmh;
}

TEST_F(BicycleTest, SetUpScalesPowersAndKeepsTheAuthoredInertia) {
    const BicycleSpec& setup = playerBicycles().front();
    EXPECT_FLOAT_EQ(bike->frontBrakePower, setup.frontBrakePower * 30.0f);
    EXPECT_FLOAT_EQ(bike->LegsPower, setup.LegsPower * 20.0f);
    EXPECT_FLOAT_EQ(bike->baseDistance, setup.wheelbase);
    EXPECT_EQ(bike->normalFrontSuspSpring, static_cast<int>(setup.spring));
    EXPECT_EQ(body->interpolation, RigidbodyInterpolation::Interpolate);
    EXPECT_EQ(body->centerOfMass(), com());
    EXPECT_NEAR(body->inertiaTensor().x, setup.mass * 0.18f, 1e-3f);
    EXPECT_EQ(bike->outsideControls.get(), hub);
    EXPECT_EQ(bike->linkToStunt.get(), pedals);
}

TEST_F(BicycleTest, SteerLimitFallsWithSpeedAndTheTouchSumIsNotClamped) {
    EXPECT_FLOAT_EQ(bike->wheelbarRestrictCurve.evaluate(0.0f), 20.0f);
    EXPECT_LT(bike->wheelbarRestrictCurve.evaluate(35.0f), bike->wheelbarRestrictCurve.evaluate(15.0f));
    hub->Horizontal = 1.5f; // right button and half the steering wheel
    steps(1);
    // At a limit of 20 degrees, 1.5 gives 30; a sum clamped to 1 would stop at 20.
    EXPECT_FLOAT_EQ(front().steerAngle, bike->tempMaxWheelAngle * 1.5f);
    EXPECT_NEAR(front().steerAngle, 30.0f, 0.5f);
    hub->Horizontal = 0.0f;
    steps(1);
    EXPECT_EQ(front().steerAngle, 0.0f);
}

TEST_F(BicycleTest, BrakeWhileRollingBrakesTheFrontAndMovesTheWeightUpAndForward) {
    hub->isBraking = true;
    const glm::vec3 before = com();
    rollAt(5.0f);
    steps(1);
    // The step turns the brake button into the pedal axis: -1 while rolling forward, but 1 with
    // reverse on at a standstill.
    EXPECT_EQ(hub->Vertical, -1.0f);
    EXPECT_FALSE(bike->isReverseOn);
    EXPECT_EQ(bike->direction, 1);
    EXPECT_FLOAT_EQ(front().brakeTorque, bike->frontBrakePower);
    EXPECT_EQ(rear().motorTorque, 0.0f);
    EXPECT_NEAR(com().y, std::min(before.y + bike->frontBrakePower / 200000.0f, -0.2f), 1e-5f);
    EXPECT_NEAR(com().z, before.z + 0.0025f, 1e-6f);
    // Held on, the weight stops at -0.2 high and mass / 500 + 0.2 forward.
    const float furthest = body->mass / 500.0f + 0.2f;
    // One millimetre short of both limits, so a single step has to run into them. For a mass of
    // 100 kg the forward limit would be 100 / 500 + 0.2 = 0.4.
    bike->CoM->transform().setLocalPosition({0.0f, -0.201f, furthest - 0.001f});
    rollAt(5.0f);
    steps(1);
    EXPECT_FLOAT_EQ(com().y, -0.2f);
    EXPECT_FLOAT_EQ(com().z, furthest);
    EXPECT_EQ(body->centerOfMass(), com());
}

TEST_F(BicycleTest, BrakeAtAStandstillReversesWithHalfTheLegs) {
    hub->isBraking = true;
    steps(1);
    EXPECT_EQ(hub->Vertical, 1.0f);
    EXPECT_TRUE(bike->isReverseOn);
    EXPECT_EQ(bike->direction, -1);
    EXPECT_FLOAT_EQ(rear().motorTorque, -0.5f * bike->LegsPower);
    EXPECT_EQ(front().brakeTorque, 0.0f);
    steps(150);
    EXPECT_LT(bike->transform().inverseTransformDirection(body->velocity()).z, -0.2f); // backing up
    // The drive fades as the reverse speed nears LegsPower ÷ 100 km/h.
    EXPECT_LE(bike->bikeSpeed, bike->LegsPower / 100.0f + 0.3f);
    hub->isBraking = false;
    steps(1);
    EXPECT_FALSE(bike->isReverseOn);
}

TEST_F(BicycleTest, BrakingWithTheFrontWheelInTheAirCoasts) {
    bike->transform().setPosition({0, 5, 0});
    hub->Vertical = -1.0f;
    steps(2);
    EXPECT_TRUE(bike->isFrontWheelInAir);
    // The rear wheel is off the ground as well, and neither wheel may be braked or driven.
    for (WheelCollider* w : {&front(), &rear()}) {
        EXPECT_EQ(w->brakeTorque, 0.0f);
        EXPECT_EQ(w->motorTorque, 0.0f);
    }
    EXPECT_FLOAT_EQ(com().y, bike->normalCoM);
}

TEST_F(BicycleTest, TheFrontWheelIsTestedInEveryFrameAndItsMeshPlacedOnlyInDrawnOnes) {
    Transform& mesh = *bike->meshFrontWheel->transform().parent()->child(0);
    bike->transform().setPosition({0, 5, 0});
    // Undrawn goes first: after the drawn pass the mesh would already hang at full length, and
    // placing it again would hardly show.
    for (const bool drawn : {false, true}) {
        engine.setRendering(drawn);
        const glm::vec3 before = mesh.localPosition();
        steps(2);
        EXPECT_TRUE(bike->isFrontWheelInAir) << drawn;
        if (drawn) // hanging at the spring's full length below its wheel
            EXPECT_NEAR(mesh.localPosition().y, -front().suspensionDistance, 1e-4f);
        else
            EXPECT_EQ(mesh.localPosition(), before);
    }
}

TEST_F(BicycleTest, SkidBrakeWearsTheRearGripAndItComesBack) {
    hub->rearBrakeOn = true;
    steps(10);
    // At a standstill the loss grows by 0.025 a step, up to 0.9.
    EXPECT_NEAR(bike->stiffPowerGain, 0.25f, 1e-4f);
    // Under the skid brake the sideways grip is 0.9 less the loss, here 0.65.
    EXPECT_NEAR(rear().sidewaysFriction.stiffness, 0.9f - 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(rear().brakeTorque, bike->frontBrakePower * 0.5f);
    // Fifty steps in all would add up to 1.25, so the cap of 0.9 has been reached.
    steps(40);
    EXPECT_NEAR(bike->stiffPowerGain, 0.9f, 1e-4f);
    hub->rearBrakeOn = false;
    // Grip returns at 0.05 a step, twice as fast as it wore: 0.9 - 4 * 0.05 = 0.7.
    steps(4);
    EXPECT_NEAR(bike->stiffPowerGain, 0.7f, 1e-4f);
    // Both wheels now share a stiffness of 0.3, where the braked rule of 0.9 less the loss would
    // give 0.2.
    EXPECT_NEAR(rear().sidewaysFriction.stiffness, 0.3f, 1e-4f);
    EXPECT_NEAR(front().sidewaysFriction.stiffness, 0.3f, 1e-4f);
    EXPECT_EQ(rear().brakeTorque, 0.0f);
    // Fourteen steps use up the remaining 0.7; the rest show that the loss stops at exactly zero.
    steps(20);
    EXPECT_EQ(bike->stiffPowerGain, 0.0f);
}

TEST_F(BicycleTest, SkidBrakeAtSpeedLosesLessGripPerStepAndLessInAll) {
    hub->rearBrakeOn = true;
    rollAt(10.0f);
    steps(1);
    const float kmh = bike->bikeSpeed;
    // At 36 km/h the step adds 0.025 - 0.0036 = 0.0214, well under that speed's cap of 0.9 - 0.12
    // = 0.78.
    EXPECT_NEAR(bike->stiffPowerGain, std::min(0.025f - kmh / 10000.0f, 0.9f - kmh / 300.0f), 1e-4f);
}

TEST_F(BicycleTest, ReverseToggleActsOnlyAtAStandstill) {
    hub->reverse = true;
    rollAt(3.0f);
    steps(1);
    EXPECT_TRUE(hub->reverse); // still rolling: not taken
    body->setVelocity(glm::vec3(0.0f));
    body->setAngularVelocity(glm::vec3(0.0f));
    // Coming to rest may take several steps, so this waits up to 2 s for the toggle to be taken;
    // if it never is, the next check fails.
    for (int i = 0; i < 100 && hub->reverse; ++i) steps(1);
    EXPECT_FALSE(hub->reverse);
    EXPECT_TRUE(bike->isReverseOn); // shown until the next step works it out again
    steps(1);
    EXPECT_FALSE(bike->isReverseOn);
}

TEST_F(BicycleTest, RestartSetsTheBicycleUprightWhereItIs) {
    bike->crashed = true;
    bike->transform().setPositionAndRotation({3, 0.5f, 4}, quatFromEuler({20, 90, 70}));
    body->setVelocity({1, 2, 3});
    hub->restartBike = true;
    steps(1);
    const glm::vec3 p = bike->transform().position();
    // A kept velocity of 1 m/s would carry it 0.02 m in one step, so the millimetre allowed here
    // also needs the old motion gone.
    EXPECT_FALSE(bike->crashed);
    EXPECT_NEAR(p.x, 3.0f, 1e-3f);
    EXPECT_NEAR(p.z, 4.0f, 1e-3f);
    const glm::vec3 e = bike->transform().eulerAngles();
    EXPECT_NEAR(e.x, 0.0f, 1e-3f);
    EXPECT_NEAR(e.z, 0.0f, 1e-3f);
    // Only the heading survives the restart: the pitch of 20 and the roll of 70 degrees are
    // dropped.
    EXPECT_NEAR(e.y, 90.0f, 1e-2f);
    EXPECT_EQ(com(), glm::vec3(0.0f, bike->normalCoM, 0.0f));
    // Held, it lifts the bicycle 0.1 m every step; with the full restart it starts at the start point.
    hub->fullRestartBike = true;
    steps(1);
    // The 0.02 m allowance leaves room for the little the bicycle falls within the step.
    EXPECT_NEAR(glm::length(bike->transform().position() - (bicycle_code::kFullRestartPoint + glm::vec3(0, 0.1f, 0))), 0.0f, 0.02f);
}

TEST_F(BicycleTest, FrontForcePointNeverGoesBelowAMillimetre) {
    rollAt(60.0f); // 216 km/h
    steps(1);
    EXPECT_FLOAT_EQ(front().forceAppPointDistance, 0.001f);
}

TEST_F(BicycleTest, PedallingHardDropsTheWeightAndStiffensTheRear) {
    hub->Vertical = 1.0f;
    steps(1);
    const float legs = bike->pedalPowerCurve.evaluate(bike->bikeSpeed); // the share the legs give at this speed
    EXPECT_GT(legs, 1.0f) << "legs push hardest from a standstill";
    // Full pedalling gets an extra factor of 1.2, which the half-pressed case below does not.
    EXPECT_FLOAT_EQ(rear().motorTorque, bike->LegsPower * 1.2f * legs);
    EXPECT_FLOAT_EQ(rear().suspensionSpring.spring, bicycle_code::kHardPedallingSpring);
    EXPECT_FLOAT_EQ(body->angularDrag, 20.0f);
    // The weight's place follows the wheelbase: at 1.05 m, z is -(-0.75 + 1.38) = -0.63, and y is
    // -(-0.375 + 0.995) = -0.62, lowered further by speed / 300.
    EXPECT_NEAR(com().z, -(bike->baseDistance / -1.4f + 1.38f), 1e-5f);
    EXPECT_NEAR(com().y, -(bike->baseDistance / -2.8f + 0.995f) - bike->bikeSpeed / 300.0f, 1e-4f);
    hub->Vertical = 0.5f; // pedalling gently: the rear spring back to its own, the weight at normal height
    steps(1);
    EXPECT_EQ(rear().suspensionSpring.spring, static_cast<float>(bike->normalRearSuspSpring));
    EXPECT_FLOAT_EQ(rear().motorTorque, bike->LegsPower * 0.5f * bike->pedalPowerCurve.evaluate(bike->bikeSpeed));
    EXPECT_FLOAT_EQ(com().y, bike->normalCoM);
}

} // namespace
} // namespace vd
