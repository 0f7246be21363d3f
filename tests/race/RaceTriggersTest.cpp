// The staging triggers of a track: the ramp camera cut, the activators, the start hider, the
// curtain and the position texts, met by the real bicycle in the real race scene.
#include "RaceSceneFixture.h"

#include "bicycle/bicycle_code.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Camera.h"
#include "race/Activators.h"
#include "race/PositionTexts.h"
#include "race/RampController.h"
#include "race/StartHider.h"
#include "platform/ui/UiFactory.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

// Tests set up the level list in the constructor and call race() first. They then place the
// bicycle with teleport(), so a trigger fires at a known moment and not after a ride.
class RaceTriggersTest : public test::RaceSceneTest {
protected:
    // Both ramp cuts name the same camera. Their boxes are 2 deep and centred at z 30 and z 34,
    // which lets a test stand in one and then move to the other.
    RaceTriggersTest() {
        levels.story = {test::testLevel("untimed", R"("cameras": [{"name": "side", "position": [-8, 3, 30], "lookAt": [0, 1, 30]}],
            "rampCuts": [{"trigger": {"position": [0, 1, 30], "size": [6, 3, 2]}, "camera": "side"},
                         {"trigger": {"position": [0, 1, 34], "size": [6, 3, 2]}, "camera": "side"}])")};
    }
    // A trigger box at `where` carrying `T`.
    template <typename T> T& trigger(glm::vec3 where) {
        // The box is raised by 1, so callers pass a point on the ground. The component comes back
        // by reference, so a test can fill in its fields before the bicycle arrives.
        GameObject& g = createGameObject("Trigger");
        g.transform().setPosition(where + glm::vec3(0, 1, 0));
        auto& box = g.addComponent<BoxCollider>();
        box.setIsTrigger(true);
        box.setSize({4, 3, 2});
        return g.addComponent<T>();
    }
};

TEST_F(RaceTriggersTest, ARampTriggerCutsToTheRampCameraForFourSeconds) {
    race();
    GameObject& camera = *LevelsManager::instance->storyLevel()->CamerasList[0];
    EXPECT_FALSE(camera.activeSelf());
    teleport({0, 0, 30});
    EXPECT_TRUE(camera.activeSelf());
    steps(25);
    EXPECT_LT(camera.getComponent<Camera>()->fieldOfView, 55.0f) << "the cut zooms in on the jump";
    Time::setTimeScale(0.5f); // a slow-motion jump
    // Leaves the box while the cut is still running, so the later teleport to z 30 counts as a new
    // entry.
    teleport({0, 0, 20});
    // 400 steps at 50 a second are 8 s, or 4 s of game time at scale 0.5. The 25 steps already
    // spent in the cut come on top, so its end is surely past.
    steps(50 * 2 * 4); // 4 s of game time at half speed
    EXPECT_FALSE(camera.activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f) << "the cut always ends at normal speed";

    teleport({0, 0, 30});
    EXPECT_TRUE(camera.activeSelf());
    teleport({0, 0, 34}); // the same ramp's second trigger
    EXPECT_FALSE(camera.activeSelf()) << "ends the cut early";
}

// Over a jump the cut hands back to the chase view as the bicycle lands: the rider steers for a
// gate only that view shows. A bicycle that never leaves the ground keeps the cut its 4 s.
TEST_F(RaceTriggersTest, TheRampCutEndsWhenBothWheelsAreDownAgain) {
    race();
    GameObject& camera = *LevelsManager::instance->storyLevel()->CamerasList[0];
    teleport({0, 0, 30});
    ASSERT_TRUE(camera.activeSelf());
    steps(50);
    EXPECT_TRUE(camera.activeSelf()) << "rolling on the ground";
    // Off the lip: a metre up, clear of the ramp's triggers, and down again.
    bicycle().transform().setPositionAndRotation({0, 1.4f, 24}, glm::quat(1, 0, 0, 0));
    bicycle().getComponent<Rigidbody>()->setVelocity(glm::vec3(0.0f));
    int landedAt = -1, cutEndedAt = -1;
    bicycle_code& bike = *bicycle().getComponent<bicycle_code>();
    for (int i = 0; i < 100 && cutEndedAt < 0; ++i) {
        steps(1);
        if (landedAt < 0 && bike.coll_frontWheel->isGrounded() && bike.coll_rearWheel->isGrounded()) landedAt = i;
        if (!camera.activeSelf()) cutEndedAt = i;
    }
    ASSERT_GE(landedAt, 0) << "the bicycle lands";
    EXPECT_EQ(cutEndedAt, landedAt) << "the cut ends in the step both wheels are down";
    EXPECT_EQ(Time::timeScale(), 1.0f);

    teleport({0, 0, 30}); // the next jump has its own 4 s: the first cut's timer is gone
    steps(50 * 4 - 60);
    EXPECT_TRUE(camera.activeSelf());
}

TEST_F(RaceTriggersTest, PropsWakeForTheRightVehiclesAndStartPropsHide) {
    race();
    GameObject& balls = createGameObject("Balls");
    // Starts inactive, so being active later can only come from an activator.
    balls.setActive(false);
    trigger<Activator>({10, 0, 10}).ballsContainers = {&balls};
    teleport({10, 0, 10});
    EXPECT_FALSE(balls.activeSelf()) << "the default name wants a vehicle called \"Car\"";
    auto& named = trigger<Activator>({-10, 0, 10});
    named.objectName = bicycle().name();
    named.ballsContainers = {&balls};
    teleport({-10, 0, 10});
    EXPECT_TRUE(balls.activeSelf());

    GameObject& ball = createGameObject("Ball");
    ball.transform().setPosition({20, 5, 20});
    auto& body = ball.addComponent<Rigidbody>();
    // Kinematic keeps the ball hanging at height 5 until the trigger releases it, and the fall
    // checked below shows that the physics has really taken over.
    body.isKinematic = true;
    ball.addComponent<SphereCollider>();
    trigger<BallActivatorTrigger>({20, 0, 10}).ballsContainers = {&body};
    auto& hider = trigger<StartHider>({-20, 0, 10});
    teleport({20, 0, 10});
    EXPECT_FALSE(body.isKinematic) << "a bicycle lets the balls roll";
    steps(25);
    EXPECT_LT(ball.transform().position().y, 5.0f);
    teleport({-20, 0, 10});
    EXPECT_FALSE(hider.gameObject().activeSelf());
}

TEST_F(RaceTriggersTest, PositionTextsChangeWhenARaceMarkerLeavesTheirVolumes) {
    race();
    Text& label = ui::text(HudMenuManager::instance->BlackCurtain->transform(), "Place", UiPlace::fill(), "", 20.0f);
    trigger<UpTrig>({0, 0, 10}).text = &label;
    trigger<Downscript>({0, 0, 14}).text = &label;
    // As a child of the bicycle the marker moves with each teleport, and it carries the tag and
    // the collider that the text volumes react to.
    GameObject& marker = createGameObject("Marker", &bicycle().transform());
    marker.setTag("POs");
    marker.addComponent<BoxCollider>().setIsTrigger(true);
    teleport({0, 0, 10});
    EXPECT_EQ(label.text, "") << "entering shows nothing";
    // One move leaves the first volume and enters the second. The label then shows the first
    // volume's text, so it is the exit that writes; the second text appears only after z 14 is
    // left as well.
    teleport({0, 0, 14});
    EXPECT_EQ(label.text, "1st Position");
    teleport({0, 0, 20});
    EXPECT_EQ(label.text, "2St position");
}

} // namespace
} // namespace vd
