/*
 * Rides a bicycle built from a template, with its rider mounted, over flat ground and checks that
 * the rider stays attached, animated and tied to the right hub. The fixture spawns the pair and
 * lets them settle; each test then writes inputs into a hub or the key queue, or starts a crash
 * directly, steps the engine in 0.02 s frames and reads bones, bicycle parts and component flags.
 * The crash test depends on its order: crash, one frame to launch the ragdoll, the fall, then the
 * restart.
 */
#include "HubSceneFixture.h"
#include "bicycle/BicycleTemplates.h"
#include "bicycle/RiderAnimations.h"
#include "bicycle/RiderRagdoll.h"
#include "bicycle/RiderSkeleton.h"
#include "bicycle/bicycle_code.h"
#include "bicycle/pedalControls.h"
#include "bicycle/biker_logic_mecanim.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace vd {
namespace {

// The garage's first bicycle with its rider on flat ground, ridden by the hub.
class RiderOnBicycleTest : public test::HubSceneTest {
protected:
    RiderOnBicycleTest() {
        engine.setRendering(true); // the bones are posed in frames that are drawn
        GameObject& ground = object("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<BoxCollider>().setSize({400, 1, 400});
        const Template bicycle = bicycleTemplate(playerBicycles().front(), false);
        // The ground box is 1 m thick and centred at y = -0.5, so its top is y = 0. Starting one
        // wheel radius plus 5 cm above that leaves a small drop, and the 30 frames below give it
        // 0.6 s to settle.
        bike = &instantiate(bicycle, {0, playerBicycles().front().wheelRadius + 0.05f, 0}, glm::quat(1, 0, 0, 0));
        rider = bike->transform().find(BicycleParts::Rider)->gameObject().getComponent<biker_logic_mecanim>();
        frames(30, 0.02f);
    }
    ~RiderOnBicycleTest() override { engine.scenes().unloadAll(); }

    glm::vec3 bonePosition(const char* path) const { return rider->transform().find(path)->position(); }
    glm::vec3 partPosition(const char* path) const { return bike->transform().find(path)->position(); }

    // This initialiser runs before the constructor body, so the physics system exists by the time
    // the ground collider and the bicycle are created there.
    PhysicsWorld& world = engine.addSystem<PhysicsWorld>(); // before any body
    GameObject* bike = nullptr;
    biker_logic_mecanim* rider = nullptr;
};

TEST_F(RiderOnBicycleTest, TheRiderHoldsTheBarsAndPedalsWhileRiding) {
    ASSERT_NE(rider, nullptr);
    hub.Vertical = 0.8f;
    frames(120, 0.02f);
    EXPECT_GT(bike->getComponent<bicycle_code>()->bikeSpeed, 5.0f);
    EXPECT_LT(glm::distance(bonePosition(RiderBones::LeftHand), partPosition("handlebar/grip_left")), 0.02f);
    EXPECT_LT(glm::distance(bonePosition(RiderBones::RightHand), partPosition("handlebar/grip_right")), 0.02f);
    EXPECT_LT(glm::distance(bonePosition(RiderBones::LeftFoot), partPosition("bicycle_pedals/pedal_left")), 0.02f);
    EXPECT_LT(glm::distance(bonePosition(RiderBones::RightFoot), partPosition("bicycle_pedals/pedal_right")), 0.02f);
    // Round with the crank, level all the way: each foot rises and falls as its pedal does, and
    // neither turns over with the stroke.
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 60; ++i) {
        frames(1, 0.02f);
        const Transform& foot = *rider->transform().find(RiderBones::RightFoot);
        // Measured in the bicycle's own space, so its travel and any bounce don't count toward the
        // stroke.
        const float y = bike->transform().inverseTransformPoint(foot.position()).y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        // A dot product above 0.9 keeps the foot within about 26 degrees of the bicycle's up.
        EXPECT_GT(glm::dot(foot.up(), bike->transform().up()), 0.9f) << "right foot upright at step " << i;
        EXPECT_GT(glm::dot(rider->transform().find(RiderBones::LeftFoot)->up(), bike->transform().up()), 0.9f) << i;
    }
    EXPECT_GT(highest - lowest, 0.25f) << "the right knee pumps";
    EXPECT_GT(bonePosition(RiderBones::Head).y, partPosition("handlebar").y + 0.3f) << "sits up over the bars";
    EXPECT_GT(rider->bikerMoveAlong, 0.5f) << "pedalling leans the rider forward";
}

TEST_F(RiderOnBicycleTest, TheStuntKeysPlayTheRidersClips) {
    hub.Vertical = 0.8f;
    frames(60, 0.02f);
    keys->pending.emplace_back("space", true);
    // At 0.16 s the hop is still playing: RiderPoseTest.cpp gives that clip 0.6 s.
    frames(8, 0.02f); // past the clip's fade-in
    EXPECT_EQ(rider->gameObject().getComponent<Animator>()->currentStateName(RiderLayers::Stunts), "BunnyHop");
}

TEST_F(RiderOnBicycleTest, ACrashThrowsTheRiderClearAndTheRestartBringsHimBack) {
    hub.Vertical = 0.8f;
    frames(150, 0.02f);
    bicycle_code& code = *bike->getComponent<bicycle_code>();
    rider->createRagDoll(); // marks the bicycle crashed and raises its centre of mass: it falls
    ASSERT_TRUE(code.crashed);
    // The crash flag is up as soon as the call above returns, but the launch is checked a frame
    // later, and the ragdoll copy is read after that.
    frames(1, 0.02f);
    ASSERT_TRUE(rider->ragdollLaunched);
    RiderRagdoll* ragdoll = rider->ragdollCopy()->getComponent<RiderRagdoll>();
    const glm::vec3 start = bonePosition(RiderBones::Hips);
    float fastest = 0.0f;
    // 4 s of falling. The peak speed is kept across pieces and frames, since a short burst would
    // be gone by the time the rider lies still.
    for (int i = 0; i < 200; ++i) {
        frames(1, 0.02f);
        for (const auto& piece : ragdoll->pieces()) fastest = std::max(fastest, glm::length(piece->velocity()));
    }
    const glm::vec3 hips = ragdoll->pieces().front()->transform().position();
    EXPECT_LT(fastest, 15.0f) << "no piece is flung out of the bicycle";
    EXPECT_LT(hips.y, 0.5f) << "the rider lies on the ground";
    EXPECT_LT(glm::distance(hips, start), 25.0f);

    // Raised for a single frame and lowered before the next ones, so the request no longer stands
    // when the restarted rider is checked.
    hub.restartBike = true;
    frames(1, 0.02f);
    hub.restartBike = false;
    frames(5, 0.02f);
    EXPECT_FALSE(code.crashed);
    EXPECT_FALSE(rider->ragdollLaunched);
    EXPECT_TRUE(rider->transform().find(RiderBones::Hips)->gameObject().activeSelf());
}

TEST_F(RiderOnBicycleTest, AnAiRiderFollowsItsOwnBicyclesHub) {
    GameObject& ai = instantiate(bicycleTemplate(aiBicycles().front(), true), {5, 0.4f, 0}, glm::quat(1, 0, 0, 0));
    auto* aiRider = ai.transform().find(BicycleParts::Rider)->gameObject().getComponent<biker_logic_mecanim>();
    auto* aiHub = ai.getComponent<controlHub>();
    frames(2, 0.02f);
    ASSERT_TRUE(aiRider->Ai);
    EXPECT_EQ(aiRider->outsideControls.get(), aiHub);
    EXPECT_EQ(ai.transform().find(BicycleParts::Pedals)->gameObject().getComponent<pedalControls>()->linkToRider.get(), aiRider)
        << "its stunts play on its own rider";
    // The fixture's own hub is left alone here, so a rider listening to the wrong hub would show
    // up in the two lean angles below.
    aiHub->Horizontal = 1.0f;
    frames(10, 0.02f);
    EXPECT_FLOAT_EQ(aiRider->bikerLeanAngle, 1.0f);
    EXPECT_FLOAT_EQ(rider->bikerLeanAngle, 0.0f) << "the player's rider is not steered by the AI";
}

} // namespace
} // namespace vd
