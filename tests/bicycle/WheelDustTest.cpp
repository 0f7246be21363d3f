#include "BicycleFixture.h"
#include "bicycle/WheelDust.h"
#include "platform/audio/GroundSurface.h"
#include "platform/render/ParticleSystem.h"

namespace vd::test {
namespace {

// The garage's bicycle rolled along by hand over dirt and over asphalt, in drawn frames.
class WheelDustTest : public BicycleTest {
protected:
    WheelDustTest() { engine.setRendering(true); }
    ParticleSystem& dust() { return *GameObject::find("wheel dust")->getComponent<ParticleSystem>(); }
    int rideFor(int count, float speed) {
        dust().clear();
        for (int i = 0; i < count; ++i) {
            rollAt(speed);
            steps(1);
        }
        return dust().particleCount();
    }
};

TEST_F(WheelDustTest, TheRearWheelThrowsDustOnDirtByItsSpeedButNoneOnAsphalt) {
    ASSERT_NE(bike->gameObject().getComponent<WheelDust>(), nullptr) << "every bicycle's look carries it";
    EXPECT_EQ(rideFor(25, 0.0f), 0) << "standing still";
    const int slow = rideFor(25, 4.0f), fast = rideFor(25, 11.0f); // m/s: about 14 and 40 km/h
    EXPECT_GT(slow, 0);
    EXPECT_GT(fast, slow * 2);
    GameObject::find("Ground")->addComponent<GroundSurface>().surface = TyreSurface::Asphalt;
    EXPECT_EQ(rideFor(25, 11.0f), 0);
}

TEST_F(WheelDustTest, ALandingAfterAJumpPuffsAtOnce) {
    bike->transform().setPosition(bike->transform().position() + glm::vec3(0.0f, 1.5f, 0.0f)); // teleports the body
    int landedWith = 0;
    for (int i = 0; i < 60 && landedWith == 0; ++i) {
        steps(1);
        landedWith = dust().particleCount();
    }
    // Dropped without rolling: all the dust there is comes from the landing, in one frame.
    EXPECT_GE(landedWith, 10);
}

} // namespace
} // namespace vd::test
