/*
 * Runs the chase camera in a bare scene and checks where it settles and how it reacts. The fixture
 * wires one bicycle and two cameras into the switcher; each test then moves the bicycle, advances
 * frames and reads the camera back. Tests that need a settled camera run 240 frames first, because
 * the follow movement takes time to converge.
 */
#include "bicycle/camSwitcher.h"
#include "support/EngineFixture.h"

#include <cmath>

namespace vd::test {
namespace {

class CamSwitcherTest : public EngineTest {
protected:
    CamSwitcherTest() {
        bike = &object("Bicycle");
        GameObject& rig = object("CameraRig");
        back = &object("BackCamera").addComponent<Camera>();
        around = &object("AroundCamera").addComponent<Camera>();
        chase = &rig.addComponent<camSwitcher>();
        chase->AI = true; // no hub in this scene
        chase->backCamera = back;
        chase->aroundCamera = around;
        chase->cameraTarget = bike;
    }
    GameObject* bike = nullptr;
    Camera* back = nullptr;
    Camera* around = nullptr;
    camSwitcher* chase = nullptr;
};

TEST_F(CamSwitcherTest, FollowsFromBehindLookingDownTenDegreesPerMetreOfHeight) {
    bike->transform().setPosition({0, 0, 10});
    // Facing +z at z = 10, the bicycle should end up with the camera at z = 7 and one metre up,
    // which makes the pitch 1 × 10 degrees.
    frames(240);
    const glm::vec3 p = back->transform().position();
    EXPECT_NEAR(p.z, 10.0f - 3.0f, 1e-3f) << "dist behind";
    EXPECT_NEAR(p.y, 1.0f, 1e-3f) << "height above";
    EXPECT_NEAR(back->transform().eulerAngles().x, 10.0f, 1e-3f);
    EXPECT_FALSE(around->enabled());
    EXPECT_FALSE(around->gameObject().activeSelf());
}

TEST_F(CamSwitcherTest, FieldOfViewIsClampedThenDriftsTowardSixty) {
    frames(1);
    back->fieldOfView = 90.0f;
    frames(1);
    // 90 is cut to 85 and the drift is applied in the same frame. Sixty frames in all take off 10
    // degrees, hence 75 below.
    EXPECT_NEAR(back->fieldOfView, 85.0f - 10.0f * kFrame, 1e-4f);
    frames(59);
    EXPECT_NEAR(back->fieldOfView, 75.0f, 1e-3f) << "10 degrees a second";
}

TEST_F(CamSwitcherTest, RollsATenthOfTheBicycleAndKeepsItAtZero) {
    const struct {
        // 330 degrees is a roll of -30, so a tenth is -3. The rows must keep this order, since the
        // last expects the value left by the one before.
        float roll, expected;
    } cases[] = {{30, 3}, {330, -3}, {0, -3}}; // at 0 the last value stays
    for (const auto& c : cases) {
        bike->transform().setEulerAngles({0, 0, c.roll});
        frames(1);
        EXPECT_NEAR(chase->currentTargetAngle, c.expected, 1e-3f) << c.roll;
    }
}

TEST_F(CamSwitcherTest, ThroughABackFlipItKeepsTheHeadingAndTheHorizon) {
    bike->transform().setEulerAngles({0, 30, 0});
    frames(240);
    for (int degrees = 0; degrees <= 360; degrees += 10) {
        // Front up and over, about the bicycle's right axis.
        bike->transform().setRotation(glm::angleAxis(glm::radians(-static_cast<float>(degrees)), glm::vec3(std::cos(glm::radians(30.0f)), 0,
                                                                                                          -std::sin(glm::radians(30.0f)))) *
                                      quatFromEuler({0, 30, 0}));
        frames(1);
        const glm::vec3 e = back->transform().eulerAngles();
        EXPECT_NEAR(e.y, 30.0f, 0.5f) << degrees << " degrees over";
        // The remainder folds angles just under 360 to just under zero, so a roll of 359.9 counts
        // as 0.1 away from level.
        EXPECT_NEAR(std::abs(std::remainder(e.z, 360.0f)), 0.0f, 0.5f) << degrees << " degrees over";
    }
}

TEST_F(CamSwitcherTest, SwitchCameraSwapsToTheFrontViewOnlyWithAController) {
    frames(1);
    chase->SwitchCamera();
    // The counter goes up even when no controller is there to switch the view.
    EXPECT_EQ(chase->count, 1);
    EXPECT_FALSE(chase->IsFrontCamera) << "no controller: nothing changes";
    GameObject& front = object("FrontView");
    front.setActive(false);
    object("Controller").addComponent<CameraController>().FrontCameraView = &front;
    chase->SwitchCamera();
    frames(1);
    EXPECT_TRUE(chase->IsFrontCamera);
    EXPECT_TRUE(front.activeSelf());
    EXPECT_FALSE(back->gameObject().activeSelf());
    chase->SwitchCamera();
    frames(1);
    EXPECT_FALSE(front.activeSelf());
    EXPECT_TRUE(back->gameObject().activeSelf());
}

} // namespace
} // namespace vd::test
