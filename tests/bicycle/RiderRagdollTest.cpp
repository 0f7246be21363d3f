/*
 * Drops the rider's ragdoll on flat ground and checks that it flies on, tumbles, comes to rest and
 * stays joined. drop() instantiates the template, bends it into a seated pose and sets its launch
 * velocity; the test then steps physics in 0.02 s frames. The pieces are the simulated bodies, and
 * the skeleton's bones are expected to follow them.
 */
#include "bicycle/RagdollJoint.h"
#include "bicycle/RiderRagdoll.h"
#include "bicycle/RiderSkeleton.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PrimitiveColliders.h"
#include "support/EngineFixture.h"

#include <cmath>

namespace vd {
namespace {

class RiderRagdollTest : public test::EngineTest {
protected:
    RiderRagdollTest() {
        engine.addSystem<PhysicsWorld>();
        GameObject& ground = object("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<BoxCollider>().setSize({100, 1, 100});
    }
    ~RiderRagdollTest() override { engine.scenes().unloadAll(); }

    // Pose and velocity are set before any frame runs, so the simulation starts from them. 300
    // degrees is -60, which swings a hanging thigh forward; the shin's 80 is relative to the
    // thigh, leaving it about 20 degrees off vertical.
    RiderRagdoll& drop(glm::vec3 at, glm::vec3 velocity) {
        GameObject& copy = instantiate(*riderRagdollTemplate(), at, glm::quat(1, 0, 0, 0));
        // A seated pose: thighs forward, shins down, as a rider leaves the saddle.
        copy.transform().find(RiderBones::LeftUpperLeg)->setLocalEulerAngles({300, 0, 0});
        copy.transform().find(RiderBones::RightUpperLeg)->setLocalEulerAngles({300, 0, 0});
        copy.transform().find(RiderBones::LeftLeg)->setLocalEulerAngles({80, 0, 0});
        copy.transform().find(RiderBones::RightLeg)->setLocalEulerAngles({80, 0, 0});
        auto& ragdoll = *copy.getComponent<RiderRagdoll>();
        ragdoll.initialVelocity = velocity;
        return ragdoll;
    }
    void steps(int count) { frames(count, 0.02f); }
};

TEST_F(RiderRagdollTest, FallsTumblesAndComesToRestInOnePiece) {
    RiderRagdoll& ragdoll = drop({0, 1.2f, 0}, {0, 0, 6});
    steps(1);
    // Fatal on a mismatch, because the pieces are indexed below.
    ASSERT_EQ(ragdoll.pieces().size(), 11u);
    Rigidbody& chest = *ragdoll.pieces()[1];
    const glm::quat chestStart = chest.transform().rotation();

    steps(250); // 5 s
    const Transform& hips = *ragdoll.transform().find(RiderBones::Hips);
    EXPECT_GT(hips.position().z, 1.5f) << "it flies on with the bicycle's speed";
    EXPECT_LT(hips.position().y, 0.4f) << "it lies on the ground";
    // Current rotation times the inverse of the starting one is the turn made since the first
    // step.
    EXPECT_GT(glm::degrees(glm::angle(chest.transform().rotation() * glm::inverse(chestStart))), 30.0f) << "it tumbles";
    for (const auto& piece : ragdoll.pieces()) {
        const glm::vec3 p = piece->transform().position();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        EXPECT_GT(p.y, -0.05f) << piece->gameObject().name() << " stays above the ground";
        EXPECT_LT(glm::length(piece->velocity()), 0.3f) << piece->gameObject().name() << " has come to rest";
    }
    // Each joint names one point twice, once in each body's local space. Brought into world space
    // the two should coincide, so their distance is how far the joint has been pulled apart.
    for (RagdollJoint* joint : ragdoll.gameObject().getComponentsInChildren<RagdollJoint>()) {
        const glm::vec3 a = joint->body->transform().transformPoint(joint->anchor);
        const glm::vec3 b = joint->connectedBody->transform().transformPoint(joint->connectedAnchor);
        EXPECT_LT(glm::distance(a, b), 0.03f) << joint->gameObject().name() << " stays joined";
    }
    EXPECT_NEAR(glm::distance(hips.position(), ragdoll.pieces()[0]->transform().position()), 0.0f, 1e-4f)
        << "the bones follow their pieces";
}

} // namespace
} // namespace vd
