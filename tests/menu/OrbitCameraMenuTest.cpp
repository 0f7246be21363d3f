#include "menu/OrbitCameraMenu.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiInput.h"
#include "render/TouchFeed.h"
#include "support/EngineFixture.h"

namespace vd::test {
namespace {

class OrbitCameraMenuTest : public EngineTest {
protected:
    OrbitCameraMenuTest() {
        engine.addSystem<InputSystem>();
        feed = &engine.addSystem<TouchFeed>();
        orbit = &object("ShowroomCamera").addComponent<OrbitCameraMenu>();
        orbit->target = &object("Vehicle");
    }
    // Drags the first touch by `dx, dy` pixels within one frame.
    void drag(float dx, float dy) {
        feed->touch(0, at, true);
        frames(1);
        at += glm::vec2(dx, dy);
        feed->touch(0, at, true);
        frames(1);
    }
    TouchFeed* feed = nullptr;
    OrbitCameraMenu* orbit = nullptr;
    glm::vec2 at{600, 300};
};

TEST_F(OrbitCameraMenuTest, ADragAddsTurningSpeedThatDiesAway) {
    frames(1);
    drag(50, 0);
    // 50 px adds 1 degree per frame; the frame's decay then takes dt × 2 of it.
    EXPECT_NEAR(orbit->velocityX, 1.0f * (1.0f - kFrame * 2.0f), 1e-5f);
    const float before = orbit->velocityX;
    frames(1); // the finger rests
    EXPECT_NEAR(orbit->velocityX, before * (1.0f - kFrame * 2.0f), 1e-5f);
}

TEST_F(OrbitCameraMenuTest, ADragBegunOnAControlTurnsNothing) {
    engine.addSystem<UiInput>();
    GameObject& canvas = ui::canvas("Menu");
    ui::button(canvas.transform(), "Play", {{0, 0}, {200, 100}, {500, 250}}, "PLAY");
    frames(1);
    at = {500, 250}; // on the button
    drag(300, 0);
    frames(1);
    feed->touch(0, at, false);
    frames(1);
    EXPECT_FLOAT_EQ(orbit->velocityX, 0.0f);

    at = {1100, 600}; // beside it, on the open stage
    drag(50, 0);
    EXPECT_GT(orbit->velocityX, 0.0f);
}

TEST_F(OrbitCameraMenuTest, PitchAndZoomStayWithinTheirLimits) {
    frames(1);
    drag(0, -100000); // dragging down raises the pitch
    frames(5);
    EXPECT_FLOAT_EQ(orbit->rotationXAxis, 80.0f);
    drag(0, 200000);
    frames(5);
    EXPECT_FLOAT_EQ(orbit->rotationXAxis, -20.0f);
    for (float wheel : {100.0f, -100.0f}) {
        Input::addAxisMovement("Mouse ScrollWheel", wheel);
        orbit->gameObject().transform(); // the movement lasts this frame
        engine.runFrame(kFrame);
    }
    EXPECT_GE(orbit->distance, 1.0f);
    EXPECT_LE(orbit->distance, 3.0f);
}

TEST_F(OrbitCameraMenuTest, LeftShiftTurnsFastAndReleaseStopsUnlessRSwitchedItOn) {
    feed->key("left shift", true);
    frames(1);
    EXPECT_TRUE(orbit->autoRotateOn);
    EXPECT_FLOAT_EQ(orbit->autoRotateSpeed, 5.0f);
    feed->key("left shift", false);
    frames(1);
    EXPECT_FALSE(orbit->autoRotateOn) << "the fast key alone leaves turning off";

    feed->key("r", true);
    frames(1);
    feed->key("r", false); // the release switches turning on
    frames(1);
    EXPECT_TRUE(orbit->autoRotateOn);
    feed->key("left shift", true);
    frames(1);
    feed->key("left shift", false);
    frames(1);
    EXPECT_TRUE(orbit->autoRotateOn);
    EXPECT_FLOAT_EQ(orbit->autoRotateSpeed, 1.0f);
    frames(600);
    // A constant rate r settles at r ÷ smoothTime degrees per frame... in frame-time units: r·dt
    // added, dt·smoothTime of it lost each frame.
    EXPECT_NEAR(orbit->velocityX, (1.0f * kFrame) * (1.0f - kFrame * 2.0f) / (kFrame * 2.0f), 1e-3f);
}

TEST_F(OrbitCameraMenuTest, WithoutATargetNothingMovesAndEachFrameWarns) {
    orbit->target.reset();
    orbit->transform().setPosition({1, 2, 3});
    Log::Capture log;
    frames(3);
    EXPECT_EQ(orbit->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const std::string& l) { return l.find("Orbit Camera - No Target Set") != std::string::npos; }),
              3);
}

TEST_F(OrbitCameraMenuTest, ClampAngleWrapsOnceThenClamps) {
    const struct {
        float angle, expected;
    } cases[] = {{-370, -10}, {370, 10}, {100, 80}, {-50, -20}, {725, 80}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(OrbitCameraBase::ClampAngle(c.angle, -20, 80), c.expected) << c.angle;
}

} // namespace
} // namespace vd::test
