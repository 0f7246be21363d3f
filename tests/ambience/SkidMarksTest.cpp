/*
 * Rolls a two-wheeled cart and checks when its skid marks are dropped, where they face and how
 * they fade. The bicycle component is switched off and serves only as a holder of speed, brake
 * power and wheels, which the tests set by hand. A first skidding step just records a place, and
 * each later one drops a mark turned toward the place before it. The expected number of marks is
 * therefore the number of grounded skidding steps, less one when the counting starts with the
 * first skid.
 */
#include "WheelSceneFixture.h"
#include "ambience/SkidMarkDecal.h"
#include "ambience/skidMarks.h"
#include "ambience/skidMarksDestroy.h"
#include "bicycle/bicycle_code.h"
#include "platform/core/Log.h"

namespace vd {
namespace {

// The cart as a bicycle whose speed, brake and grip the test sets (its physics switched off).
class SkidMarksTest : public test::WheelSceneTest {
protected:
    SkidMarksTest() {
        {
            Log::Capture quiet; // without a centre-of-mass marker bicycle_code switches itself off
            bike = &cart.addComponent<bicycle_code>();
            // The bicycle has to run once to switch itself off; it gets its wheels only after
            // that, so it doesn't drive them.
            steps(1);
        }
        bike->coll_frontWheel = front;
        bike->coll_rearWheel = rear;
        marks.skidMarkDecal = skidMarkDecalTemplate();
        steps(1);
    }
    std::vector<skidMarksDestroy*> dropped() const { return GameObject::findObjectsOfType<skidMarksDestroy>(); }
    // Lower sideways stiffness on the rear collider is what the marks read as a skid, so no real
    // slide is needed.
    void skidRear(bool on) { rear->sidewaysFriction.stiffness = on ? 0.4f : 1.0f; }

    bicycle_code* bike = nullptr;
    // As a member initializer this runs before the constructor body, so the marks component is on
    // the cart before the bicycle is.
    skidMarks& marks = cart.addComponent<skidMarks>();
};

TEST_F(SkidMarksTest, ASkiddingRearWheelDropsMarksThatLookBackAlongTheTrack) {
    // The bicycle no longer measures its speed, so it is stated here: 18 km/h is the 5 m/s the
    // cart is given below.
    bike->bikeSpeed = 18.0f;
    roll(5.0f);
    skidRear(true);
    steps(1);
    EXPECT_TRUE(dropped().empty()) << "the first skid only records its place";
    EXPECT_NE(marks.lastSkidMarkPos, glm::vec3(0.0f));
    EXPECT_NEAR(marks.lastSkidMarkPos.y, 0.02f, 0.01f) << "just above the contact";

    const int grounded = groundedSteps(*rear, 5);
    ASSERT_GT(grounded, 2);
    ASSERT_EQ(dropped().size(), static_cast<std::size_t>(grounded));
    EXPECT_LT(marks.relativePos.z, 0.0f) << "the previous mark is behind";
    // The cart rolls along +z, so a mark that looks back has its forward axis near -z.
    EXPECT_LT((marks.rotationToLastSkidmark * glm::vec3(0, 0, 1)).z, -0.99f) << "each mark faces the one before it";
    EXPECT_EQ(dropped().front()->transform().localScale(), glm::vec3(1.0f));

    skidRear(false);
    steps(10);
    EXPECT_EQ(dropped().size(), static_cast<std::size_t>(grounded)) << "grip back: no marks";
    const glm::vec3 before = marks.lastSkidMarkPos;
    skidRear(true);
    // Ends with the first step that began on the ground, so exactly one mark is added even if the
    // wheel was bouncing.
    for (int i = 0; i < 50 && groundedSteps(*rear, 1) == 0; ++i) {} // the first grounded step
    EXPECT_EQ(dropped().size(), static_cast<std::size_t>(grounded) + 1) << "a later skid joins on to the old last place";
    // The recorded place isn't forgotten when grip returns, so the new mark's offset spans the
    // whole unmarked stretch.
    EXPECT_GT(glm::length(marks.relativePos), glm::length(before - marks.skidMarkPos) - 1e-4f);
}

TEST_F(SkidMarksTest, NoMarksAtWalkingPaceOrInTheAir) {
    roll(5.0f);
    skidRear(true);
    bike->bikeSpeed = 1.0f; // exactly 1 km/h is not a skid
    steps(5);
    // The place starts at zero and a first skid would overwrite it, so zero shows that not even
    // that was recorded.
    EXPECT_EQ(marks.lastSkidMarkPos, glm::vec3(0.0f));

    jump();
    steps(4);
    ASSERT_FALSE(rear->isGrounded());
    // The speed is raised only once the wheel is up; any earlier and the skid would have been
    // recorded on the ground.
    bike->bikeSpeed = 18.0f;
    steps(5);
    EXPECT_EQ(marks.lastSkidMarkPos, glm::vec3(0.0f)) << "a wheel off the ground leaves nothing";
}

TEST_F(SkidMarksTest, AFullyBrakedFrontWheelDropsSmallerMarks) {
    bike->bikeSpeed = 18.0f;
    roll(5.0f);
    front->brakeTorque = bike->frontBrakePower * 0.5f;
    steps(3);
    EXPECT_TRUE(dropped().empty()) << "half braking does not skid";
    front->brakeTorque = bike->frontBrakePower;
    const int grounded = groundedSteps(*front, 3);
    ASSERT_GT(grounded, 1);
    // The half-braked steps must not have recorded a place either, or the first full-braked step
    // would drop a mark and the count would be one higher.
    ASSERT_EQ(dropped().size(), static_cast<std::size_t>(grounded) - 1) << "the first only records its place";
    EXPECT_FLOAT_EQ(dropped().front()->transform().localScale().x, 0.6f);
}

TEST_F(SkidMarksTest, AMarkFadesItsOwnMaterialAndGoesAfterThreeSeconds) {
    bike->bikeSpeed = 18.0f;
    roll(5.0f);
    skidRear(true);
    // One step records the place and the second drops the single mark this test follows.
    steps(2);
    skidRear(false);
    ASSERT_EQ(dropped().size(), 1u);
    skidMarksDestroy& mark = *dropped().front();
    steps(1);
    ASSERT_TRUE(mark.skidMat);
    const float alpha = mark.skidMat->color.a;
    // The fade goes by frames and not by time: 60 * 0.001 = 0.06.
    frames(60, 1.0f / 60.0f);
    EXPECT_NEAR(mark.skidMat->color.a, alpha - 0.06f, 1e-4f) << "0.001 a frame";
    EXPECT_NE(skidMarkDecalTemplate(), nullptr);
    // 60 + 125 frames at 60 a second are about 3.08 s. The mark is destroyed on the way, so the
    // reference to it must not be used below.
    frames(125, 1.0f / 60.0f);
    EXPECT_TRUE(dropped().empty());
}

} // namespace
} // namespace vd
