/*
 * Runs a physics world in fixed steps of kStep and checks how a Rigidbody answers gravity,
 * contacts, forces, drag and outside changes to its pose. The tests share one pattern: the
 * fixture's ball() and ground() build the scene, settings are changed, steps() advances time, and
 * the pose or velocity is compared with a figure worked out by hand. Many expected values depend
 * on the step length, so a change to kStep or to the order of integration moves them. Gravity is
 * switched off where it would blur the quantity under test.
 */
#include "PhysicsFixture.h"

#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace vd {
namespace {

using test::PhysicsTest;

TEST_F(PhysicsTest, FreeFallKeepsTheWholeStep) {
    Rigidbody& body = ball({0, 100, 0});
    steps(50); // 1 s
    // Semi-implicit Euler at 50 Hz: 9.81 · (1 + 1/50) / 2 m, not the 3.5 m of a 1/60 s internal step.
    EXPECT_NEAR(body.transform().position().y, 100.0f - 9.81f * 0.51f, 0.01f);
    // Speed grows by 9.81 · 0.02 in each of 50 steps, so it is exact whichever way position is
    // integrated; the position check above is the one that tells the schemes apart.
    EXPECT_NEAR(body.velocity().y, -9.81f, 1e-3f);
}

TEST_F(PhysicsTest, BallSettlesOnTheGround) {
    ground();
    Rigidbody& body = ball({0, 3, 0}, 0.5f);
    // The ball drops 2.5 m in about 0.7 s, which leaves over 2 s of the 3 s for it to come to
    // rest.
    steps(150);
    EXPECT_NEAR(body.transform().position().y, 0.5f, 0.03f);
    EXPECT_LT(glm::length(body.velocity()), 0.05f);
}

TEST_F(PhysicsTest, CollisionImpulseIsWhatTheGroundGaveNotGravityOrPushes) {
    ground();
    Rigidbody& b = ball({0, 2.0f, 0}, 0.5f, 4.0f);
    // After 0.2 s the ball has fallen about 0.22 m of the 1.5 m below it, so nothing touches it
    // yet.
    steps(10);
    EXPECT_NEAR(glm::length(b.collisionImpulse()), 0.0f, 1e-4f) << "falling";
    b.addForce({0, 0, 400.0f}); // a push from code is no collision
    steps(1);
    EXPECT_NEAR(glm::length(b.collisionImpulse()), 0.0f, 1e-4f);
    // This also wipes out the 2 m/s along z that the push gave (400 N · 0.02 s / 4 kg).
    b.setVelocity({0, -5.0f, 0});
    float landing = 0.0f;
    for (int i = 0; i < 60; ++i) {
        steps(1);
        // The impulse covers a single step and the landing step is not known beforehand, so the
        // largest one is kept.
        landing = std::max(landing, b.collisionImpulse().y);
    }
    EXPECT_GT(landing, 4.0f * 4.0f) << "most of the 5 m/s fall stopped in one step";
    b.setVelocity(glm::vec3(0.0f));
    steps(60);
    EXPECT_NEAR(b.collisionImpulse().y, 4.0f * 9.81f * kStep, 0.05f) << "at rest the ground carries its weight";
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsAndKeepsVelocity) {
    Rigidbody& body = ball({0, 0, 0});
    body.useGravity = false;
    body.setVelocity({1, 0, 0});
    steps(1);
    // The jump has to be taken as a new pose, not as motion: 10 m in one step would otherwise read
    // as about 500 m/s.
    body.transform().setPosition({10, 5, 0});
    steps(1);
    EXPECT_NEAR(body.transform().position().x, 10.0f + kStep, 1e-4f);
    EXPECT_NEAR(body.transform().position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(body.velocity().x, 1.0f, 1e-5f);
}

TEST_F(PhysicsTest, CentreOfMassMovesWithoutMovingTheObject) {
    Rigidbody& body = ball({2, 3, 4});
    body.useGravity = false;
    steps(1);
    body.setInertiaTensor({2, 3, 4});
    for (int i = 0; i < 5; ++i) {
        body.setCenterOfMass({0, -0.1f * static_cast<float>(i), 0.2f});
        steps(1);
    }
    EXPECT_NEAR(glm::length(body.transform().position() - glm::vec3(2, 3, 4)), 0.0f, 1e-4f);
    // The last pass has i = 4, an offset of (0, -0.4, 0.2) from the origin at (2, 3, 4).
    EXPECT_NEAR(glm::length(body.worldCenterOfMass() - glm::vec3(2, 2.6f, 4.2f)), 0.0f, 1e-4f);
    // An inertia set by hand stays through the moves.
    EXPECT_EQ(body.inertiaTensor(), glm::vec3(2, 3, 4));
}

TEST_F(PhysicsTest, GravityPullsTheCentreOfMassNotTheOrigin) {
    // A body held at its origin by nothing: with the centre of mass off to one side a push at the
    // origin turns it, a push through the centre of mass does not.
    Rigidbody& body = ball({0, 0, 0});
    body.useGravity = false;
    body.setCenterOfMass({1, 0, 0});
    steps(1);
    body.addForceAtPosition({0, 0, 10}, body.worldCenterOfMass());
    steps(1);
    EXPECT_NEAR(glm::length(body.angularVelocity()), 0.0f, 1e-5f);
    // The lever from the centre of mass is (-1, 0, 0), so 10 N along z gives a torque of 10 N·m
    // about +y.
    body.addForceAtPosition({0, 0, 10}, body.transform().position());
    steps(1);
    EXPECT_GT(std::abs(body.angularVelocity().y), 0.01f);
}

TEST_F(PhysicsTest, ForceModesChangeVelocityAsStated) {
    struct Case {
        ForceMode mode;
        float push;
        float expectedChange; // m/s on a 2 kg body after one step
    };
    // Force and Impulse are divided by the 2 kg mass, the other two are not; Force and
    // Acceleration are also scaled by the step. For Force that is 100 · 0.02 / 2 = 1 m/s.
    const Case cases[] = {
        {ForceMode::Force, 100.0f, 100.0f * kStep / 2.0f},
        {ForceMode::Acceleration, 10.0f, 10.0f * kStep},
        {ForceMode::Impulse, 10.0f, 5.0f},
        {ForceMode::VelocityChange, 3.0f, 3.0f},
    };
    for (const Case& c : cases) {
        Rigidbody& body = ball({0, 0, 0}, 0.5f, 2.0f);
        body.useGravity = false;
        steps(1);
        body.addForce({c.push, 0, 0}, c.mode);
        steps(1);
        EXPECT_NEAR(body.velocity().x, c.expectedChange, 1e-4f) << static_cast<int>(c.mode);
        // The next case puts its ball at the same point, so this one must be gone first or contact
        // between them could alter the measured speed.
        destroy(&body.gameObject());
        steps(1);
    }
}

TEST_F(PhysicsTest, TorqueFollowsInertiaAndSpinIsCapped) {
    Rigidbody& body = ball({0, 0, 0});
    body.useGravity = false;
    body.angularDrag = 0.0f;
    body.setInertiaTensor({2, 2, 2});
    steps(1);
    body.addTorque({0, 10, 0});
    steps(1);
    EXPECT_NEAR(body.angularVelocity().y, 10.0f * kStep / 2.0f, 1e-4f);
    // Without the cap this would add 1e6 · 0.02 / 2 = 10,000 rad/s.
    body.addTorque({0, 1e6f, 0});
    steps(1);
    EXPECT_NEAR(glm::length(body.angularVelocity()), body.maxAngularVelocity, 1e-3f);
    // One step of capped spin turns it by at most the cap × the step.
    EXPECT_LT(glm::angle(body.transform().rotation()), 2.0f * body.maxAngularVelocity * kStep);
}

TEST_F(PhysicsTest, DragSlowsEachStep) {
    Rigidbody& body = ball({0, 0, 0});
    body.useGravity = false;
    body.drag = 5.0f;
    body.angularDrag = 10.0f;
    body.setVelocity({10, 0, 0});
    body.setAngularVelocity({0, 2, 0});
    steps(1);
    // Drag is a linear factor per step: 10 · (1 - 0.1) = 9. An exponential decay would give 9.048
    // and miss the tolerance.
    EXPECT_NEAR(body.velocity().x, 10.0f * (1.0f - kStep * 5.0f), 1e-4f);
    EXPECT_NEAR(body.angularVelocity().y, 2.0f * (1.0f - kStep * 10.0f), 1e-4f);
}

TEST_F(PhysicsTest, KinematicBodyIgnoresGravityUntilReleased) {
    Rigidbody& body = ball({0, 10, 0});
    body.isKinematic = true;
    steps(20);
    EXPECT_FLOAT_EQ(body.transform().position().y, 10.0f);
    body.isKinematic = false;
    steps(20);
    // 20 steps of free fall cover about 0.82 m, which puts the released body near 9.18.
    EXPECT_LT(body.transform().position().y, 9.5f);
}

TEST_F(PhysicsTest, FrozenRotationDoesNotTurn) {
    Rigidbody& body = ball({0, 0, 0});
    body.useGravity = false;
    body.constraints = FreezeRotation;
    steps(1);
    body.addTorque({5, 5, 5}, ForceMode::VelocityChange);
    steps(5);
    EXPECT_NEAR(glm::angle(body.transform().rotation()), 0.0f, 1e-4f);
}

TEST_F(PhysicsTest, ExplosionPushesAwayWithLinearFalloff) {
    Rigidbody& near = ball({0, 0, 5}, 0.5f, 1.0f, "Near");
    Rigidbody& far = ball({0, 0, 15}, 0.5f, 1.0f, "Far");
    near.useGravity = far.useGravity = false;
    steps(1);
    // The strength is 10 · (1 - 5/10) = 5 for the near ball, while the far one lies outside the 10
    // m radius. Both velocities are read before another step, so the push must show at once.
    near.addExplosionForce(10.0f, {0, 0, 0}, 10.0f, 0.0f, ForceMode::Impulse);
    far.addExplosionForce(10.0f, {0, 0, 0}, 10.0f, 0.0f, ForceMode::Impulse);
    EXPECT_NEAR(near.velocity().z, 5.0f, 1e-4f); // half strength halfway out
    EXPECT_EQ(far.velocity(), glm::vec3(0.0f));
    // The upward modifier lowers the blast so it lifts.
    near.setVelocity({0, 0, 0});
    // A radius of 0 must not act as a cut-off, or the ball 5 m away would feel nothing.
    near.addExplosionForce(10.0f, {0, 0, 0}, 0.0f, 5.0f, ForceMode::Impulse);
    EXPECT_GT(near.velocity().y, 0.0f);
}

TEST_F(PhysicsTest, InterpolationDrawsBetweenStepsAndRestoresTheTruePose) {
    Rigidbody& body = ball({0, 0, 0});
    body.useGravity = false;
    body.interpolation = RigidbodyInterpolation::Interpolate;
    body.setVelocity({1, 0, 0});
    engine.setRendering(true);
    steps(3);                           // physics at x = 0.06
    engine.runFrame(kStep * 0.5f);      // no step: drawn halfway between 0.04 and 0.06
    EXPECT_NEAR(body.transform().position().x, 0.05f, 1e-4f);
    engine.runFrame(kStep * 0.5f);      // the next step starts from the true pose
    // Had the drawn 0.05 been mistaken for a teleport, this step would end at 0.07.
    EXPECT_NEAR(body.position().x, 0.08f, 1e-4f);
}

} // namespace
} // namespace vd
