/*
 * Drives the rider's logic from hub inputs and hand-set bicycle flags, and reads back the
 * animator's parameters and layer weights, the limb goal weights and the bones. The bicycle_code
 * here has no wheels and is switched off, so speed, reverse and crash change only when a test or
 * the rider's logic writes them. Each frame carries the inputs through the lean, riding, reversing
 * and crash handling. A crash swaps the riding figure for a rag doll copy, and a restart brings
 * the figure back. Plain frames last 1/60 s, and many expected values are a rate times the frame
 * length.
 */
#include "HubSceneFixture.h"
#include "bicycle/RiderAnimations.h"
#include "bicycle/RiderRagdoll.h"
#include "bicycle/RiderRig.h"
#include "bicycle/RiderSkeleton.h"
#include "bicycle/bicycle_code.h"
#include "bicycle/biker_logic_mecanim.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"

namespace vd {
namespace {

// A floating bicycle body whose speed, reverse and crash flags the test sets, with a rider seated
// by the rig on grips and pedals.
class BikerLogicMecanimTest : public test::HubSceneTest {
protected:
    BikerLogicMecanimTest() {
        engine.setRendering(true); // the bones are posed in frames that are drawn
        bike.transform().setPosition({0, 1, 0});
        body.useGravity = false;
        bike.addComponent<BoxCollider>().setSize({0.3f, 0.3f, 1.0f});
        {
            Log::Capture quiet; // a bicycle without wheels switches itself off: its flags are ours to set
            bikeCode = &bike.addComponent<bicycle_code>();
            // Gives the component a frame to find that it has no wheels while its log output is
            // still captured.
            frames(1);
        }
        GameObject& rider = object("char_anim", &mount("seat", {0, 0.35f, -0.2f}));
        buildRiderSkeleton(rider);
        RiderMounts mounts;
        mounts.bike = &bike;
        mounts.leftGrip = &mount("leftGrip", {-0.3f, 0.6f, 0.3f});
        mounts.rightGrip = &mount("rightGrip", {0.3f, 0.6f, 0.3f});
        mounts.leftPedal = &mount("leftPedal", {-0.15f, -0.05f, 0.05f});
        mounts.rightPedal = &mount("rightPedal", {0.15f, -0.3f, -0.1f});
        logic = &rigRider(rider, mounts);
        animator = logic->gameObject().getComponent<Animator>();
        // A first frame with the rider fully rigged, so that each test begins with components that
        // have already run once.
        frames(1);
    }
    ~BikerLogicMecanimTest() override { engine.scenes().unloadAll(); }

    // Hangs a named point on the bicycle at a local offset. The name matters, since the grip and
    // pedal test looks the points up again under the bicycle.
    Transform& mount(const char* name, glm::vec3 local) {
        GameObject& o = object(name, &bike.transform());
        o.transform().setLocalPosition(local);
        return o.transform();
    }
    // Sets the speed twice because the switched-off bicycle_code no longer works out bikeSpeed
    // from the body. The body takes m/s, so 20 km/h becomes 5.56 along z.
    void rideAt(float kmh) {
        body.setVelocity({0, 0, kmh / 3.6f});
        bikeCode->bikeSpeed = kmh;
    }
    const Transform& bone(const char* path) const { return *logic->transform().find(path); }

    // Members are initialised in the order they are declared, so the physics world exists before
    // the line that adds the Rigidbody. Moving it below would break that.
    PhysicsWorld& world = engine.addSystem<PhysicsWorld>(); // before any body
    GameObject& bike = object("rigid_bike");
    Rigidbody& body = bike.addComponent<Rigidbody>();
    bicycle_code* bikeCode = nullptr;
    biker_logic_mecanim* logic = nullptr;
    Animator* animator = nullptr;
};

TEST_F(BikerLogicMecanimTest, SteeringLeansAtItsRateUpToTheInputAndEasesBack) {
    rideAt(20);
    hub.Horizontal = 0.5f;
    frames(1);
    // Steering leans at 8 per second, so one frame gives 0.133.
    EXPECT_NEAR(logic->bikerLeanAngle, 8.0f / 60.0f, 1e-5f);
    EXPECT_FLOAT_EQ(animator->getFloat("lean"), logic->bikerLeanAngle);
    // Five frames at the full rate would reach 0.667, so the input of 0.5 has to stop it.
    frames(4);
    EXPECT_FLOAT_EQ(logic->bikerLeanAngle, 0.5f) << "stops at the input";

    hub.Horizontal = 0.0f;
    frames(1);
    EXPECT_NEAR(logic->bikerLeanAngle, 0.5f - 6.0f / 60.0f, 1e-5f);
    // Easing back takes 6 × 0.02 = 0.12 a frame, more than the 0.03 that is left. The value passes
    // zero to -0.09, and the easing for the other side then adds 0.12, so it ends where it began.
    logic->bikerLeanAngle = 0.03f;
    frames(1, 0.02f);
    EXPECT_NEAR(logic->bikerLeanAngle, 0.03f, 1e-6f) << "-0.09 and back within the frame";

    hub.HorizontalMassShift = -1.0f; // weight lean, 6 per second
    frames(1, 0.02f);
    EXPECT_NEAR(logic->bikerLeanAngle, 0.03f - 0.12f, 1e-5f);
}

TEST_F(BikerLogicMecanimTest, ThrottleAndWeightMoveTheRiderAlongTheBicycle) {
    rideAt(20);
    hub.Vertical = 1.0f;
    frames(1, 0.1f);
    // Throttle moves the rider at 3 per second, and 0.1 s is too short to reach the input of 1.
    EXPECT_NEAR(logic->bikerMoveAlong, 0.3f, 1e-5f);
    hub.Vertical = 0.0f;
    hub.VerticalMassShift = -0.2f; // weight back: 3 per second, not below -0.2
    frames(1, 0.1f);
    EXPECT_NEAR(logic->bikerMoveAlong, 0.0f, 1e-5f);
    // Another 0.3 back would give -0.3, so the weight input of -0.2 is what stops it.
    frames(1, 0.1f);
    EXPECT_NEAR(logic->bikerMoveAlong, -0.2f, 1e-5f);
    hub.VerticalMassShift = 0.0f;
    frames(1, 0.05f); // eases back at 2 per second
    EXPECT_NEAR(logic->bikerMoveAlong, -0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(animator->getFloat("moveAlong"), logic->bikerMoveAlong);
}

TEST_F(BikerLogicMecanimTest, StoppingUprightFadesTheFootDownAndReleasesTheRightFoot) {
    struct Case {
        float kmh;
        float roll;      // degrees
        float footDown;  // layer weight
        float rightFoot; // goal weight
    };
    // The foot's weight is 1 - speed / 5, so 2 km/h gives 0.6. A roll of 350 degrees is a lean of
    // 10 to the other side and must still count as upright. The right foot is already off its
    // pedal at 5 km/h, where the fade is still zero, and the last row checks that it goes back.
    const Case cases[] = {
        {20.0f, 0.0f, 0.0f, 1.0f},
        {2.0f, 0.0f, 0.6f, 0.0f},
        {0.0f, 350.0f, 1.0f, 0.0f},
        {5.0f, 0.0f, 0.0f, 0.0f},  // the fade starts at 5 km/h
        {20.0f, 0.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        rideAt(c.kmh);
        bike.transform().setLocalEulerAngles({0, 0, c.roll});
        frames(1);
        EXPECT_NEAR(animator->getLayerWeight(RiderLayers::FootDown), c.footDown, 1e-4f) << c.kmh << " km/h";
        EXPECT_FLOAT_EQ(logic->IK_rightLegWeight, c.rightFoot) << c.kmh << " km/h";
    }
    // Leaning over at a stop: no foot down, the layer keeps what it had.
    rideAt(1.0f);
    // Upright at 1 km/h the weight would be 0.8, so the zero left by the last case shows that the
    // lean kept the foot up.
    bike.transform().setLocalEulerAngles({0, 0, 40});
    frames(1);
    EXPECT_FLOAT_EQ(animator->getLayerWeight(RiderLayers::FootDown), 0.0f);
}

TEST_F(BikerLogicMecanimTest, ReversingSlowlyPedalsBackwardsAtThePlaybackSpeed) {
    bikeCode->isReverseOn = true;
    rideAt(1.5f);
    frames(1);
    EXPECT_FLOAT_EQ(animator->getLayerWeight(RiderLayers::BackPedal), 1.0f);
    // Going forward at 1.5 km/h would put the foot down at 0.7; reversing takes precedence.
    EXPECT_FLOAT_EQ(animator->getLayerWeight(RiderLayers::FootDown), 0.0f);
    EXPECT_FLOAT_EQ(logic->IK_rightLegWeight, 0.0f);
    EXPECT_EQ(logic->IK_leftLegWeight, 0);
    // The parameter is the speed divided by 3: 1.5 gives 0.5 here, and 4.5 gives 1.5 below, where
    // only the playback speed is held to 1.
    EXPECT_FLOAT_EQ(animator->getFloat("reverseSpeed"), 0.5f);
    EXPECT_FLOAT_EQ(animator->speed, 0.5f);

    rideAt(4.5f);
    frames(1);
    EXPECT_FLOAT_EQ(animator->getFloat("reverseSpeed"), 1.5f) << "the parameter is not clamped";
    EXPECT_FLOAT_EQ(logic->reverseSpeed, 1.0f);
    EXPECT_FLOAT_EQ(animator->speed, 1.0f);

    rideAt(6.0f); // too fast for the backward pedalling: the riding branch runs
    frames(1);
    EXPECT_FLOAT_EQ(animator->getLayerWeight(RiderLayers::BackPedal), 0.0f);
    EXPECT_FLOAT_EQ(animator->getFloat("reverseSpeed"), 0.0f);
    EXPECT_EQ(logic->IK_leftLegWeight, 1);
}

TEST_F(BikerLogicMecanimTest, HandsAndFeetHoldTheGripsAndPedalsAndTheHeadLooksAhead) {
    rideAt(20);
    frames(1);
    const auto reaches = [&](const char* bonePath, const char* target) {
        return glm::distance(bone(bonePath).position(), bike.transform().find(target)->position());
    };
    EXPECT_LT(reaches(RiderBones::LeftHand, "leftGrip"), 0.01f);
    EXPECT_LT(reaches(RiderBones::RightHand, "rightGrip"), 0.01f);
    EXPECT_LT(reaches(RiderBones::LeftFoot, "leftPedal"), 0.01f);
    EXPECT_LT(reaches(RiderBones::RightFoot, "rightPedal"), 0.01f);
    EXPECT_EQ(logic->lookPoint, logic->camPoint);
    // The bicycle faces along z and the head's forward vector has length 1, so more than 0.5 means
    // within 60 degrees of straight ahead.
    EXPECT_GT(bone(RiderBones::Head).forward().z, 0.5f);
}

TEST_F(BikerLogicMecanimTest, StuntNamesFireTheirTriggers) {
    struct Case {
        const char* stunt;
        const char* state;
    };
    for (const Case& c : {Case{"bannyhope", "BunnyHop"}, Case{"manual", "Manual"}, Case{"backflip360", "Backflip360"},
                          Case{"rightflip180", "RightFlip180"}}) {
        logic->PlayA(c.stunt);
        // 12 frames are 0.2 s for the trigger to bring its state in; the 120 after the check are 2
        // s for the stunt to play out before the next name.
        frames(12);
        EXPECT_EQ(animator->currentStateName(RiderLayers::Stunts), c.state) << c.stunt;
        frames(120);
    }
    logic->PlayA("bunnyHop"); // the trigger's own name is not a stunt name
    frames(12);
    EXPECT_EQ(animator->currentStateName(RiderLayers::Stunts), "Empty");
}

TEST_F(BikerLogicMecanimTest, ACrashedBicycleSwapsTheRiderForARagdollUntilTheRestart) {
    rideAt(15);
    frames(1);
    // The riding pose is kept from before the crash, because the rag doll's joints may move as
    // soon as it is out.
    const glm::quat thigh = bone(RiderBones::LeftUpperLeg).localRotation();
    bikeCode->crashed = true;
    frames(1);
    ASSERT_TRUE(logic->ragdollLaunched);
    EXPECT_FALSE(bone(RiderBones::Hips).gameObject().activeSelf()) << "the riding figure is hidden";
    GameObject* copy = GameObject::find("char_ragDoll(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy, logic->ragdollCopy());
    // The angle is the turn that separates the two thigh rotations, in radians; 0.05 is just under
    // 3 degrees, which leaves room for a little movement in the first frame.
    EXPECT_LT(glm::angle(copy->transform().find(RiderBones::LeftUpperLeg)->localRotation() * glm::inverse(thigh)), 0.05f)
        << "the rag doll starts in the rider's pose";
    frames(3);
    EXPECT_EQ(GameObject::findObjectsOfType<RiderRagdoll>().size(), 1u) << "one rag doll while it is out";

    hub.restartBike = true;
    // Were this flag left set, the rider would still be looking at a crashed bicycle during the
    // restart.
    bikeCode->crashed = false; // the bicycle's own restart, in the physics step before
    frames(1);
    hub.restartBike = false;
    frames(1);
    EXPECT_FALSE(logic->ragdollLaunched);
    EXPECT_TRUE(bone(RiderBones::Hips).gameObject().activeSelf());
    EXPECT_EQ(GameObject::find("char_ragDoll(Clone)"), nullptr);
}

TEST_F(BikerLogicMecanimTest, WithoutDrawingTheRiderIsPosedForTheRagdollAtTheCrash) {
    engine.setRendering(false);
    rideAt(15);
    frames(1);
    Transform& thigh = *logic->transform().find(RiderBones::LeftUpperLeg);
    // With the thigh set to no rotation, any turn found after the crash must come from posing the
    // rider in that frame. More than 0.5 rad, about 29 degrees, rules out a small drift.
    thigh.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); // no riding pose
    bikeCode->crashed = true;
    frames(1);
    const glm::quat riding = thigh.localRotation();
    EXPECT_GT(glm::angle(riding), 0.5f) << "the undrawn rider is posed when the crash needs it";
    GameObject* copy = GameObject::find("char_ragDoll(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_LT(glm::angle(copy->transform().find(RiderBones::LeftUpperLeg)->localRotation() * glm::inverse(riding)), 0.05f);
}

TEST_F(BikerLogicMecanimTest, TheRagdollRoutineMarksAnUncrashedRidableBicycleCrashed) {
    // Called directly with no crash before it, so the routine itself has to set the flag and lower
    // the body's weight point.
    logic->createRagDoll();
    EXPECT_TRUE(bikeCode->crashed);
    EXPECT_EQ(body.centerOfMass(), glm::vec3(0.0f, -0.2f, 0.0f));
    logic->createRagDoll(); // once out, a second call does nothing
    frames(1);
    EXPECT_EQ(GameObject::findObjectsOfType<RiderRagdoll>().size(), 1u);
}

TEST_F(BikerLogicMecanimTest, WithoutItsJointTheRiderDoesNothing) {
    destroy(logic->fakeCharPhysJoint.get());
    // The joint has a frame to go before the inputs change, so the lean and crash checks run
    // wholly without it.
    frames(1);
    hub.Horizontal = 1.0f;
    bikeCode->crashed = true;
    frames(5);
    EXPECT_FLOAT_EQ(logic->bikerLeanAngle, 0.0f);
    EXPECT_FALSE(logic->ragdollLaunched);
}

} // namespace
} // namespace vd
