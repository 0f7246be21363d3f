/*
 * Runs three camera components in a stepped engine and reads back what they leave on the camera: a
 * zoom that narrows with time, shorter draw distances for some layers, and an orbit round a rider.
 * The orbit tests share a fixture that feeds touches and keys as a device would. Its sensitivity
 * is a static that outlives a test, so the fixture sets it going in and clears it going out. Each
 * orbit test runs a frame before it measures, so the camera has taken its place by then.
 */
#include "ambience/FieldOfViewWithTime.h"
#include "ambience/LayerCullingScript.h"
#include "ambience/OrbitCamera.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "render/TouchFeed.h"
#include "support/EngineFixture.h"

namespace vd::test {
namespace {

class CameraEffectsTest : public EngineTest {};

TEST_F(CameraEffectsTest, FieldOfViewNarrowsTwentyDegreesASecondDownToTwenty) {
    GameObject& eye = object("RaceCamera");
    Camera& camera = eye.addComponent<Camera>();
    auto& zoom = eye.addComponent<FieldOfViewWithTime>();
    zoom.camera = &camera;
    frames(1, 0.02f); // one physics step
    // 20 degrees a second over 0.02 s is 0.4 a step, so one step takes 60 to 59.6.
    EXPECT_NEAR(camera.fieldOfView, 59.6f, 1e-4f);
    // The way from 60 to 20 is 40 degrees, or 100 steps of 0.4: this one and the 99 here reach the
    // floor.
    frames(99, 0.02f);
    EXPECT_NEAR(camera.fieldOfView, 20.0f, 1e-3f);
    frames(50, 0.02f);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 20.0f) << "never below the floor";
    zoom.setEnabled(false);
    // No frame runs before the check, so the enabling itself must put the angle back to 60.
    zoom.setEnabled(true);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 60.0f) << "re-enabling restarts the zoom";
}

TEST_F(CameraEffectsTest, LayerCullingShortensThreeLayersOnly) {
    GameObject& eye = object("RaceCamera");
    Camera& camera = eye.addComponent<Camera>();
    camera.farClipPlane = 500.0f;
    eye.addComponent<LayerCullingScript>();
    frames(1);
    EXPECT_FLOAT_EQ(camera.cullDistanceFor(14), 120.0f);
    EXPECT_FLOAT_EQ(camera.cullDistanceFor(16), 80.0f);
    EXPECT_FLOAT_EQ(camera.cullDistanceFor(21), 60.0f);
    // The direct neighbours of the three layers catch a distance written one place off; a layer
    // without its own distance falls back to the far plane.
    for (int layer : {0, 13, 15, 20, 22, 31}) EXPECT_FLOAT_EQ(camera.cullDistanceFor(layer), 500.0f) << layer;
}

class OrbitCameraTest : public EngineTest {
protected:
    OrbitCameraTest() {
        engine.addSystem<InputSystem>();
        feed = &engine.addSystem<TouchFeed>();
        rider = &object("Rider");
        orbit = &object("OrbitCamera").addComponent<OrbitCamera>();
        orbit->target = rider;
        OrbitCamera::sensitivity = 1.0f;
    }
    // Zero is the value the game has before a sensitivity is chosen, so the next test starts from
    // there.
    ~OrbitCameraTest() override { OrbitCamera::sensitivity = 0.0f; }
    // The yaw speed one drag of 40 px gives.
    float turnFromDrag() {
        // Speed left from an earlier drag would add to this one and spoil the comparison between
        // sensitivities.
        orbit->velocityX = 0.0f;
        // The finger needs a frame at its starting place, since the drag is the difference between
        // two frames: 540 - 500 = 40 px.
        feed->touch(0, {500, 300}, true);
        frames(1);
        feed->touch(0, {540, 300}, true);
        frames(1);
        feed->touch(0, {540, 300}, false);
        return orbit->velocityX;
    }
    TouchFeed* feed = nullptr;
    GameObject* rider = nullptr;
    OrbitCamera* orbit = nullptr;
};

TEST_F(OrbitCameraTest, DragIsScaledByTheRaceSensitivity) {
    frames(1);
    OrbitCamera::sensitivity = 0.0f; // no sensitivity panel shown yet
    EXPECT_EQ(turnFromDrag(), 0.0f);
    OrbitCamera::sensitivity = 1.0f;
    const float once = turnFromDrag();
    EXPECT_GT(once, 0.0f);
    OrbitCamera::sensitivity = 2.0f;
    EXPECT_NEAR(turnFromDrag(), 2.0f * once, 1e-6f);
}

TEST_F(OrbitCameraTest, TheOrbitSwingsWithTheRidersHeading) {
    frames(1);
    // Taken relative to the rider, so the later comparison sees only the turn of the offset.
    const glm::vec3 offset = orbit->transform().position() - rider->transform().position();
    rider->transform().setEulerAngles({0, 90, 0});
    frames(1);
    const glm::vec3 turned = orbit->transform().position() - rider->transform().position();
    // The camera keeps its place behind the rider: a quarter turn about the up axis.
    const glm::vec3 expected = quatFromEuler({0, 90, 0}) * offset;
    EXPECT_NEAR(turned.x, expected.x, 1e-3f);
    EXPECT_NEAR(turned.z, expected.z, 1e-3f);
}

TEST_F(OrbitCameraTest, TheAutomaticTurnHalvesEveryFrame) {
    frames(1);
    feed->key("left shift", true);
    frames(1); // the key sets 5, the same frame's late step halves it
    EXPECT_FLOAT_EQ(orbit->autoRotateSpeed, 2.5f);
    // Three more halvings give 2.5 / 8 = 0.3125. A frame that set 5 again would end at 2.5, so the
    // press must count once.
    frames(3);
    EXPECT_FLOAT_EQ(orbit->autoRotateSpeed, 2.5f / 8.0f);
}

TEST_F(OrbitCameraTest, AMissingTargetLeavesTheCameraWhereItIsSilently) {
    destroy(rider);
    // This frame lets the removal go through before the camera is placed by hand and the log is
    // captured, so the checks cover only frames without a target.
    frames(1);
    orbit->transform().setPosition({4, 5, 6});
    Log::Capture log;
    frames(3);
    EXPECT_EQ(orbit->transform().position(), glm::vec3(4, 5, 6));
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
} // namespace vd::test
