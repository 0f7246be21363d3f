/*
 * Checks the rotation conventions, the parent and child arithmetic of transforms, and the seeded
 * integer ranges. The Euler tests are plain conversions without an engine, while the hierarchy
 * tests create their objects through the engine fixture. Rotations are compared through the
 * vectors they turn or the dot product of their quaternions, because one rotation has several
 * angle triples and two quaternions of opposite sign.
 */
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "support/EngineFixture.h"

namespace vd {
namespace {

// The tolerance holds for each axis on its own, not for the distance between the points.
void expectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Same rotation, whatever the quaternion's sign.
void expectSameRotation(glm::quat a, glm::quat b) { EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f); }

TEST(EulerTest, AxesFollowTheLeftHandedYUpConvention) {
    // Yaw 90 turns forward (z) to the right (x); pitch 90 tips forward down; roll 90 tips up to the left.
    expectNear(quatFromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
    expectNear(quatFromEuler({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
    expectNear(quatFromEuler({0, 0, 90}) * glm::vec3(0, 1, 0), {-1, 0, 0});
}

TEST(EulerTest, RoundTripsStayInZeroTo360AcrossTheSeams) {
    const struct {
        glm::vec3 in, out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{0, -0.001f, 0}, {0, 359.999f, 0}},  // just below the seam
        {{0, 360, 0}, {0, 0, 0}},
        {{0, 359.999f, 0}, {0, 359.999f, 0}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{10, 370, -5}, {10, 10, 355}},
        {{45, 180, 270}, {45, 180, 270}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        // The quaternion does not keep the angles it was made from, so the way back has to choose
        // one form: -10 returns as 350 and 370 as 10.
        const glm::vec3 out = eulerFromQuat(quatFromEuler(c.in));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(out[axis], 0.0f);
            // The range is half open: a full turn must come back as 0, never as 360.
            EXPECT_LT(out[axis], 360.0f);
            // Compare on the circle: 359.9995 and 0 are neighbours.
            const float diff = std::fmod(std::abs(out[axis] - c.out[axis]) + 180.0f, 360.0f) - 180.0f;
            // Worked through: 359.9995 against 0 gives 539.9995 after adding 180, 179.9995 after
            // the fmod and -0.0005 at the end.
            EXPECT_NEAR(diff, 0.0f, 2e-3f);
        }
    }
}

TEST(EulerTest, RandomRotationsSurviveARoundTrip) {
    // A fixed seed makes a failing rotation come up again on the next run.
    Random::seed(7);
    for (int i = 0; i < 500; ++i) {
        // Pitch stays a degree away from straight up and down, where yaw and roll can no longer be
        // told apart; the loop below covers those poles.
        const glm::vec3 euler{Random::range(-89.0f, 89.0f), Random::range(0.0f, 360.0f), Random::range(0.0f, 360.0f)};
        const glm::quat q = quatFromEuler(euler);
        // Compares rotations and not angles, since a pitch of -10 rightly returns as 350.
        expectSameRotation(quatFromEuler(eulerFromQuat(q)), q);
    }
    // Straight up or down: the roll folds into the yaw, the rotation stays the same.
    for (float pitch : {90.0f, -90.0f}) {
        const glm::quat q = quatFromEuler({pitch, 30, 20});
        expectSameRotation(quatFromEuler(eulerFromQuat(q)), q);
    }
}

class TransformTest : public test::EngineTest {};

TEST_F(TransformTest, HierarchyComposesAndInverts) {
    GameObject& parent = object("parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    GameObject& child = object("child", &parent.transform());
    child.transform().setLocalPosition({0, 0, 1});

    // Scale, then rotation, then offset: (0,0,1) doubles to (0,0,2), yaw 90 turns it to (2,0,0),
    // and the parent's position makes it (12,0,0).
    expectNear(child.transform().position(), {12, 0, 0});
    expectNear(child.transform().forward(), {1, 0, 0});
    expectNear(parent.transform().inverseTransformPoint({12, 0, 0}), {0, 0, 1});
    // A direction is only rotated and keeps its length; transformVector below also applies the
    // scale, hence the 2.
    expectNear(parent.transform().transformDirection({0, 0, 1}), {1, 0, 0});
    expectNear(parent.transform().inverseTransformDirection({1, 0, 0}), {0, 0, 1});
    expectNear(parent.transform().transformVector({0, 0, 1}), {2, 0, 0});

    child.transform().setPosition({10, 5, 0});
    // The world setter solves for the local position: the offset (0,5,0) is untouched by the yaw
    // and halved by the parent's scale.
    expectNear(child.transform().localPosition(), {0, 2.5f, 0});
}

TEST_F(TransformTest, ReparentingKeepsOrMovesTheWorldPose) {
    GameObject& a = object("a");
    a.transform().setPosition({0, 1, 0});
    GameObject& b = object("b");
    b.transform().setPosition({5, 0, 0});
    // Keeping the world pose changes the local position to (5,-1,0). Leaving the parent with false
    // keeps those local numbers, which then become the world position.
    b.transform().setParent(&a.transform(), true);
    expectNear(b.transform().position(), {5, 0, 0});
    b.transform().setParent(nullptr, false);
    expectNear(b.transform().position(), {5, -1, 0});
    // Accepting this would close the parent chain into a loop, and a walk up to the root would
    // never end.
    a.transform().setParent(&a.transform());
    EXPECT_EQ(a.transform().parent(), nullptr) << "an object cannot be its own parent";
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    GameObject& cam = object("cam");
    cam.transform().setPosition({0, 2, -5});
    cam.transform().lookAt({0, 2, 5});
    expectNear(cam.transform().forward(), {0, 0, 1});
    cam.transform().lookAt({3, 2, -5});
    expectNear(cam.transform().forward(), {1, 0, 0});
    expectNear(cam.transform().up(), {0, 1, 0});
    cam.transform().lookAt({0, 10, -5}); // straight up: still a valid rotation
    // The view direction is now parallel to the y axis, where their cross product is zero and
    // gives no sideways axis.
    expectNear(cam.transform().forward(), {0, 1, 0});
}

TEST(RandomTest, IntegerRangesExcludeTheUpperBoundAndSeedsRepeat) {
    Random::seed(42);
    bool sawLow = false, sawTop = false;
    std::vector<int> first;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::range(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 4);
        sawLow |= v == 1;
        sawTop |= v == 3;
        // The first ten draws are kept to be compared after the same seed is set again.
        if (i < 10) first.push_back(v);
    }
    EXPECT_TRUE(sawLow && sawTop);
    EXPECT_EQ(Random::range(5, 5), 5) << "an empty range returns its lower end";
    // Seeding restarts the sequence, so the draws made in between do not matter.
    Random::seed(42);
    for (int v : first) EXPECT_EQ(Random::range(1, 4), v);
}

} // namespace
} // namespace vd
