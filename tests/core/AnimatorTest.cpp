/*
 * Checks the animation code from the bottom up: clip sampling, blend weights, the limb and look-at
 * solvers, then the animator that combines them. The solver tests pose plain objects and call the
 * functions directly. The animator tests share one small controller, change its parameters, run
 * frames and read the bone transforms, so bone objects must be named and nested as the clip tracks
 * expect.
 */
#include "platform/anim/Animator.h"
#include "platform/anim/BlendTree.h"
#include "platform/anim/LimbIK.h"
#include "platform/core/Log.h"
#include "support/EngineFixture.h"

#include <glm/gtc/epsilon.hpp>

namespace vd {
namespace {

constexpr float kEps = 1e-4f;

// Compares each component separately, so the tolerance applies per axis and not to the distance.
bool near(glm::vec3 a, glm::vec3 b, float eps = kEps) { return glm::all(glm::epsilonEqual(a, b, eps)); }
// Angle between two rotations, degrees.
float degreesApart(glm::quat a, glm::quat b) { return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b))))); }

TEST(AnimationClipTest, InterpolatesBetweenKeysAndWrapsOrHolds) {
    AnimationClip loop("loop", 1.0f, true);
    loop.key("a", 0.0f, {0, 0, 0}).key("a", 1.0f, {90, 0, 0}).keyPosition("a", 0.0f, {0, 0, 0}).keyPosition("a", 1.0f, {2, 0, 0});
    const BoneTrack& t = loop.tracks()[0];
    EXPECT_NEAR(degreesApart(AnimationClip::sample(t.rotations, loop.localTime(0.5f)), quatFromEuler({45, 0, 0})), 0.0f, 0.01f);
    // 1.25 wraps to 0.25, a quarter of the way from 0 to 2, which gives 0.5.
    EXPECT_TRUE(near(AnimationClip::sample(t.positions, loop.localTime(1.25f)), {0.5f, 0, 0})) << "wraps";
    AnimationClip once("once", 1.0f, false);
    EXPECT_FLOAT_EQ(once.localTime(3.0f), 1.0f) << "holds its last frame";
    // Time before the start is held at the first frame, just as time past the end is held at the
    // last.
    EXPECT_FLOAT_EQ(once.localTime(-1.0f), 0.0f);
}

TEST(BlendTreeTest, AMotionsOwnPointGivesItAloneAndWeightsSumToOne) {
    const std::vector<glm::vec2> cross{{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    const auto at = [&](glm::vec2 p) { return blendWeights2D(cross, p); };
    EXPECT_FLOAT_EQ(at({0, 0})[0], 1.0f);
    EXPECT_FLOAT_EQ(at({1, 0})[2], 1.0f);
    const auto half = at({0.5f, 0});
    EXPECT_NEAR(half[0], 0.5f, 1e-5f);
    EXPECT_NEAR(half[2], 0.5f, 1e-5f);
    // (2, 2) lies outside the cross of motions, so the sum and the sign of the weights are checked
    // there too.
    for (glm::vec2 p : {glm::vec2(0.3f, -0.7f), glm::vec2(2, 2), glm::vec2(-0.5f, 0.5f)}) {
        float sum = 0.0f;
        for (float w : at(p)) {
            EXPECT_GE(w, 0.0f);
            sum += w;
        }
        EXPECT_NEAR(sum, 1.0f, 1e-5f);
    }
}

// A limb along +y from the origin: upper 1 m, lower 1 m, bent slightly toward +z.
class LimbIKTest : public test::EngineTest {
protected:
    // 340 is -20 degrees, so the lower bone leans back by as much as the upper leans out. The
    // middle joint sits at z = sin 10°, about 0.17, and the end is back on the y axis at about
    // 1.97.
    LimbIKTest() {
        middle.transform().setLocalPosition({0, 1, 0});
        end.transform().setLocalPosition({0, 1, 0});
        upper.transform().setLocalEulerAngles({10, 0, 0});
        middle.transform().setLocalEulerAngles({340, 0, 0});
    }
    LimbChain chain() { return {&upper.transform(), &middle.transform(), &end.transform()}; }
    // The order of these three matters: members are initialised as declared, and each one serves
    // as the parent of the next.
    GameObject& upper = object("upper");
    GameObject& middle = object("middle", &upper.transform());
    GameObject& end = object("end", &middle.transform());
};

TEST_F(LimbIKTest, ReachesAGoalInReachBendingTowardTheHint) {
    // The goal is 1.3 m away, within the 2 m reach. The hint points to -z while the limb starts
    // bent toward +z, so the solver has to turn the bend over.
    const glm::vec3 goal(0.0f, 1.2f, 0.5f);
    solveLimb(chain(), goal, 1.0f, {0, 0, -1});
    EXPECT_TRUE(near(end.transform().position(), goal));
    EXPECT_NEAR(glm::length(middle.transform().position()), 1.0f, kEps) << "bones keep their lengths";
    const glm::vec3 mid = middle.transform().position();
    // The upper joint is at the origin, so taking away the part of mid that lies along the goal
    // direction leaves only the sideways offset of the joint.
    const glm::vec3 across = mid - glm::dot(mid, glm::normalize(goal)) * glm::normalize(goal);
    EXPECT_LT(across.z, 0.0f) << "the joint bends the way the hint points";
}

TEST_F(LimbIKTest, AnOutOfReachGoalStraightensTowardItAndWeightMovesPartWay) {
    // The goal is 5 m off and the limb is 2 m long, so the end should stop at about (0, 0, 2).
    solveLimb(chain(), {0, 0, 5}, 1.0f, {0, 1, 0});
    EXPECT_TRUE(near(glm::normalize(end.transform().position()), {0, 0, 1}, 1e-3f));
    EXPECT_NEAR(glm::length(end.transform().position()), 2.0f, 1e-3f);

    // Puts the starting bend back, since the first solve left the limb straight.
    upper.transform().setLocalEulerAngles({10, 0, 0});
    middle.transform().setLocalEulerAngles({340, 0, 0});
    const glm::vec3 start = end.transform().position();
    const glm::vec3 goal(0.5f, 1.0f, 0.5f);
    solveLimb(chain(), goal, 0.5f, {0, 0, 1});
    // Half weight places the end midway between its old position and the goal, at about (0.25,
    // 1.48, 0.25).
    EXPECT_TRUE(near(end.transform().position(), glm::mix(start, goal, 0.5f)));
}

TEST_F(LimbIKTest, LookAtTurnsByTheWeightUpToTheLimit) {
    GameObject& head = object("head");
    lookAt(head.transform(), {10, 0, 0}, 0.5f, 180.0f); // 90 degrees to the right, half weight
    EXPECT_NEAR(head.transform().eulerAngles().y, 45.0f, 0.01f);
    // Back to no rotation, so that the full 90 degree turn is asked for again and the 60 degree
    // limit is what stops it.
    head.transform().setRotation(glm::quat(1, 0, 0, 0));
    lookAt(head.transform(), {10, 0, 0}, 1.0f, 60.0f);
    EXPECT_NEAR(head.transform().eulerAngles().y, 60.0f, 0.01f);
}

// A controller with a 1D-ish blend on "lean", a triggered stunt that returns to riding, and an
// override layer that keys one bone only.
std::shared_ptr<AnimatorController> testController() {
    // The looping clips have a single key per bone, so each is a fixed pose whatever the time.
    // That lets the tests expect exact angles without tracking the clip's phase.
    auto centre = std::make_shared<AnimationClip>("centre", 1.0f, true);
    centre->key("hips", 0.0f, {0, 0, 0}).key("hips/leg", 0.0f, {0, 0, 0});
    auto right = std::make_shared<AnimationClip>("right", 1.0f, true);
    right->key("hips", 0.0f, {0, 0, 40}).key("hips/leg", 0.0f, {0, 0, 0});
    auto stunt = std::make_shared<AnimationClip>("stunt", 0.5f, false);
    // Only the hips are keyed here; the leg has no track in this clip.
    stunt->key("hips", 0.0f, {90, 0, 0});
    auto footDown = std::make_shared<AnimationClip>("footDown", 1.0f, false);
    footDown->key("hips/leg", 0.0f, {60, 0, 0});

    auto c = std::make_shared<AnimatorController>();
    c->floatParameters = {"lean"};
    c->triggers = {"hop"};
    AnimatorLayer base{"Base", 1.0f, {}, {}};
    AnimatorState ride{"Ride", {}, 1.0f, {}};
    ride.motion.xParameter = "lean";
    ride.motion.yParameter = "none";
    // Both motions have y = 0, so the mix depends on lean alone: 0.5 gives half of the 40 degree
    // roll, which is 20.
    ride.motion.blend = {{centre, {0, 0}}, {right, {1, 0}}};
    AnimatorState hop{"Hop", {stunt, {}, {}, {}}, 1.0f, {{"Ride", "", 1.0f, 0.0f}}};
    base.states = {ride, hop};
    base.anyState = {{"Hop", "hop", 1.0f, 0.0f}};
    // The layer starts with no weight, so it leaves the leg alone until a test raises it.
    AnimatorLayer stop{"Stop", 0.0f, {{"FootDown", {footDown, {}, {}, {}}, 1.0f, {}}}, {}};
    c->layers = {base, stop};
    return c;
}

class AnimatorTest : public test::EngineTest {
protected:
    // The members below are built before this body runs, so the bones already exist when the first
    // frame poses them.
    AnimatorTest() {
        engine.setRendering(true); // the bones are posed in frames that are drawn
        animator.controller = testController();
        frames(1);
    }
    glm::vec3 hipsEuler() const { return hips.transform().localEulerAngles(); }

    GameObject& rider = object("rider");
    GameObject& hips = object("hips", &rider.transform());
    GameObject& leg = object("leg", &hips.transform());
    Animator& animator = rider.addComponent<Animator>();
};

TEST_F(AnimatorTest, BlendParameterPosesTheBones) {
    animator.setFloat("lean", 0.5f);
    frames(1);
    EXPECT_NEAR(hipsEuler().z, 20.0f, 0.01f);
    animator.setFloat("lean", 1.0f);
    frames(1);
    EXPECT_NEAR(hipsEuler().z, 40.0f, 0.01f);
}

TEST_F(AnimatorTest, TriggerPlaysTheStuntOnceAndReturnsToRiding) {
    animator.setTrigger("hop");
    frames(1);
    EXPECT_EQ(animator.currentStateName(0), "Hop");
    EXPECT_FALSE(animator.getTrigger("hop")) << "the transition consumed it";
    // The stunt's full pose is there in the frame that took the trigger, so this transition has no
    // gradual fade.
    EXPECT_NEAR(hipsEuler().x, 90.0f, 0.01f);
    // Forty frames are about 0.67 s, enough for the clip to end and the state to go back to Ride.
    frames(40); // the stunt clip is 0.5 s long
    EXPECT_EQ(animator.currentStateName(0), "Ride");
    EXPECT_NEAR(hipsEuler().x, 0.0f, 0.01f);
}

TEST_F(AnimatorTest, OverrideLayerMovesOnlyTheBonesItKeysByItsWeight) {
    animator.setFloat("lean", 1.0f);
    animator.setLayerWeight(1, 0.5f);
    frames(1);
    // The base pose holds the leg at 0 and the layer asks for 60, so half weight gives 30.
    EXPECT_NEAR(leg.transform().localEulerAngles().x, 30.0f, 0.01f);
    EXPECT_NEAR(hipsEuler().z, 40.0f, 0.01f) << "the hips are not in the stop pose";
    EXPECT_FLOAT_EQ(animator.getLayerWeight(1), 0.5f);
    EXPECT_FLOAT_EQ(animator.getLayerWeight(0), 1.0f);
}

TEST_F(AnimatorTest, PlaybackSpeedScalesTimeAndUnknownParametersWarnOnce) {
    animator.setTrigger("hop");
    frames(1);
    const float t0 = animator.normalizedTime(0);
    animator.speed = 0.5f;
    frames(6); // 0.1 s at half speed: 0.05 s of a 0.5 s clip
    // 0.05 s divided by the clip's 0.5 s is a tenth of its normalized length.
    EXPECT_NEAR(animator.normalizedTime(0) - t0, 0.1f, 1e-3f);

    Log::Capture log;
    animator.setFloat("leen", 1.0f);
    animator.setFloat("leen", 1.0f);
    // Looks for the name in quotes and counts matching lines, so other messages don't disturb the
    // result. Two calls with the same unknown name must leave one line.
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& l) { return l.find("\"leen\"") != std::string::npos; }), 1);
    EXPECT_FLOAT_EQ(animator.getFloat("leen"), 0.0f);
}

// Sets a goal every IK pass; counts the passes.
class GoalSetter : public Component, public AnimatorIKReceiver {
public:
    // The pass is counted before the active check, so an idle receiver still counts. It must sit
    // on the same object as the Animator, because the lookup result is used without a check.
    void onAnimatorIK(int) override {
        ++passes;
        if (!active) return;
        auto& a = *gameObject().getComponent<Animator>();
        a.setIKPosition(AvatarIKGoal::RightFoot, goal);
        a.setIKPositionWeight(AvatarIKGoal::RightFoot, 1.0f);
    }
    glm::vec3 goal{0.0f};
    bool active = true;
    int passes = 0;
};

TEST_F(AnimatorTest, IKReceiversSetGoalsEachFrameAndTheLimbFollowsThem) {
    GameObject& foot = object("foot", &leg.transform());
    // Two bones of 0.5 m hang straight down from the hips, so the animated foot rests at (0, -1,
    // 0). The goal below is about 0.67 m from the hips and therefore in reach.
    leg.transform().setLocalPosition({0, -0.5f, 0});
    foot.transform().setLocalPosition({0, -0.5f, 0});
    animator.avatar.limbs[static_cast<int>(AvatarIKGoal::RightFoot)] = {"hips", "hips/leg", "hips/leg/foot", {0, 0, 1}};
    // The foot was made and the limb described after the fixture's first frame, so the animator
    // has to bind its bones again.
    animator.rebind();
    auto& setter = rider.addComponent<GoalSetter>();
    setter.goal = {0.0f, -0.6f, 0.3f};
    frames(1);
    EXPECT_EQ(setter.passes, 1);
    EXPECT_TRUE(near(foot.transform().position(), setter.goal));

    setter.active = false;
    frames(1);
    EXPECT_FLOAT_EQ(animator.getIKPositionWeight(AvatarIKGoal::RightFoot), 0.0f) << "goals last one frame";
    // The animation clips never key the foot, yet it returns to its rest position once the solved
    // rotations above it are replaced.
    EXPECT_TRUE(near(foot.transform().position(), {0, -1, 0})) << "back to the animated pose";
}

} // namespace
} // namespace vd
