/*
 * Poses the rider's skeleton through its animator, without a bicycle or physics, and checks where
 * the bones end up. The fixture builds the skeleton, attaches the controller and avatar and draws
 * one frame; the tests then set blend values, layer weights, triggers or IK goals, draw more
 * frames and compare bones in the rider's own space. A changed value shows in the bones only after
 * a frame has run.
 */
#include "bicycle/RiderAnimations.h"
#include "bicycle/RiderSkeleton.h"
#include "support/EngineFixture.h"

namespace vd {
namespace {

// Holds hands on grips and feet on pedals, where a BMX puts them around the saddle (m).
class Grips : public Component, public AnimatorIKReceiver {
public:
    // Local points are turned into world positions on each IK pass, so the goals follow the rider
    // wherever it stands.
    void onAnimatorIK(int) override {
        Animator& a = *gameObject().getComponent<Animator>();
        const auto hold = [&](AvatarIKGoal goal, glm::vec3 local, float weight) {
            a.setIKPosition(goal, transform().transformPoint(local));
            a.setIKPositionWeight(goal, weight);
        };
        hold(AvatarIKGoal::LeftHand, leftGrip, 1.0f);
        hold(AvatarIKGoal::RightHand, rightGrip, 1.0f);
        hold(AvatarIKGoal::LeftFoot, leftPedal, 1.0f);
        hold(AvatarIKGoal::RightFoot, rightPedal, rightFootWeight);
    }
    glm::vec3 leftGrip{-0.3f, 0.25f, 0.5f}, rightGrip{0.3f, 0.25f, 0.5f};
    glm::vec3 leftPedal{-0.15f, -0.4f, 0.25f}, rightPedal{0.15f, -0.7f, 0.0f};
    // Kept adjustable so a test can let go of this foot while the other three goals hold.
    float rightFootWeight = 1.0f;
};

class RiderPoseTest : public test::EngineTest {
protected:
    RiderPoseTest() {
        engine.setRendering(true); // the bones are posed in frames that are drawn
        rider.transform().setPosition({0, 0.9f, 0});
        buildRiderSkeleton(rider);
        animator.controller = riderAnimatorController();
        animator.avatar = riderAvatar();
        frames(1);
    }
    // Position in the rider's space, where x is right and z is forward; the 0.9 m the fixture
    // raises the rider by drops out.
    glm::vec3 at(const char* bone) const { return rider.transform().inverseTransformPoint(rider.transform().find(bone)->position()); }

    // Declared before the animator, whose initialiser adds a component to it.
    GameObject& rider = object("char_anim");
    Animator& animator = rider.addComponent<Animator>();
};

TEST_F(RiderPoseTest, RidingPoseLeansForwardOverTheBarsWithLegsDown) {
    EXPECT_GT(at(RiderBones::Head).y, at(RiderBones::Chest).y);
    EXPECT_GT(at(RiderBones::Head).z, 0.1f) << "the back bends forward";
    EXPECT_GT(at(RiderBones::LeftHand).z, at(RiderBones::Chest).z) << "arms reach forward";
    EXPECT_LT(at(RiderBones::LeftHand).x, 0.0f);
    EXPECT_GT(at(RiderBones::RightHand).x, 0.0f);
    EXPECT_LT(at(RiderBones::LeftFoot).y, at(RiderBones::Hips).y - 0.4f);
}

TEST_F(RiderPoseTest, BlendValuesLeanAndMoveTheRider) {
    // Taken before either blend value is set, as the baseline for the offsets below.
    const glm::vec3 head = at(RiderBones::Head), hips = at(RiderBones::Hips);
    animator.setFloat("lean", 1.0f);
    frames(1);
    EXPECT_GT(at(RiderBones::Head).x, head.x + 0.05f) << "leaning right";
    animator.setFloat("lean", -1.0f);
    frames(1);
    EXPECT_LT(at(RiderBones::Head).x, head.x - 0.05f);
    // Lean goes back to 0 so that the next two checks see moveAlong alone.
    animator.setFloat("lean", 0.0f);
    animator.setFloat("moveAlong", 1.0f);
    frames(1);
    EXPECT_GT(at(RiderBones::Hips).z, hips.z + 0.1f) << "forward over the bars";
    animator.setFloat("moveAlong", -1.0f);
    frames(1);
    EXPECT_LT(at(RiderBones::Hips).z, hips.z - 0.1f) << "back over the rear wheel";
}

TEST_F(RiderPoseTest, HandsAndFeetReachTheirTargetsAndTheFootComesDown) {
    Grips& grips = rider.addComponent<Grips>();
    frames(1);
    EXPECT_LT(glm::distance(at(RiderBones::LeftHand), grips.leftGrip), 0.01f);
    EXPECT_LT(glm::distance(at(RiderBones::RightHand), grips.rightGrip), 0.01f);
    EXPECT_LT(glm::distance(at(RiderBones::LeftFoot), grips.leftPedal), 0.01f);
    EXPECT_LT(glm::distance(at(RiderBones::RightFoot), grips.rightPedal), 0.01f);
    EXPECT_GT(at(RiderBones::LeftLeg).z, at(RiderBones::LeftFoot).z - 0.05f) << "the knee bends forward";

    // With its goal at full weight the foot would be held on the pedal, so the weight is dropped
    // before the FootDown layer takes over. The pedal lies at x = 0.15, so the 0.2 bound below
    // shows the foot has left it.
    grips.rightFootWeight = 0.0f;
    animator.setLayerWeight(RiderLayers::FootDown, 1.0f);
    frames(1);
    EXPECT_LT(at(RiderBones::RightFoot).y, at(RiderBones::LeftFoot).y - 0.2f) << "the right foot reaches for the ground";
    EXPECT_GT(at(RiderBones::RightFoot).x, 0.2f) << "beside the bicycle";
}

TEST_F(RiderPoseTest, EachStuntTriggerPlaysItsClipOnceOverTheRidingPose) {
    struct Case {
        const char* trigger;
        const char* state;
        float seconds; // clip length
    };
    for (const Case& c : {Case{"bunnyHop", "BunnyHop", 0.6f}, Case{"manual", "Manual", 1.2f},
                          Case{"backflip360", "Backflip360", 1.7f}, Case{"rightflip180", "RightFlip180", 1.2f}}) {
        animator.setTrigger(c.trigger);
        frames(1);
        EXPECT_TRUE(animator.inTransition(RiderLayers::Stunts) || animator.currentStateName(RiderLayers::Stunts) == c.state) << c.trigger;
        // Stops a few frames short of the clip's end: for BunnyHop 0.6 x 60 - 5 = 31 frames, with
        // the state still playing. The 40 frames after that carry it past the end, and the layer
        // has to be back in Empty before the next case fires its trigger.
        frames(static_cast<int>(c.seconds * 60.0f) - 5);
        EXPECT_EQ(animator.currentStateName(RiderLayers::Stunts), c.state) << c.trigger;
        frames(40);
        EXPECT_EQ(animator.currentStateName(RiderLayers::Stunts), "Empty") << c.trigger << " ends";
    }
}

TEST_F(RiderPoseTest, BackPedallingFollowsThePlaybackSpeed) {
    animator.setLayerWeight(RiderLayers::BackPedal, 1.0f);
    animator.speed = 0.5f;
    frames(30); // half a second at half speed: a quarter of the 1 s crank turn
    // The added 0.5 / 60 is one more frame at half speed, about 0.008 of a turn, and the tolerance
    // is just wider than that.
    EXPECT_NEAR(animator.normalizedTime(RiderLayers::BackPedal), 0.25f + 0.5f / 60.0f, 0.01f);
}

} // namespace
} // namespace vd
