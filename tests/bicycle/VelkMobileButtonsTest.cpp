/*
 * Drives the touch control bridge and the widgets under it, from finger or direct press through to
 * the values the bridge writes into the hub. The first fixture lays out a canvas of buttons and a
 * steering wheel, wires them to the bridge and runs one frame; its tests change input, scheme or
 * settings and step again. The second fixture exercises the button and the wheel on their own.
 * CarKitSettings is shared between tests, so both fixtures restore its defaults when they end.
 */
#include "HubSceneFixture.h"
#include "bicycle/Velk_MobileButtons.h"
#include "platform/services/CarKitCamera.h"
#include "platform/services/CarKitSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CarKitWidgets.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiInput.h"

namespace vd {
namespace {

class VelkMobileButtonsTest : public test::HubSceneTest {
protected:
    // The bridge comes after its controls, so it reads this frame's button values.
    VelkMobileButtonsTest() : bridge(makeBridge()) {
        bridge.outsideControls = &hub;
        frames(1);
    }
    // The touch controls on a 1280x720 canvas, each 100 units square, centred on the points given.
    Velk_MobileButtons& makeBridge() {
        // Starts from default settings, so sensitivities and steering scheme don't depend on which
        // test ran before.
        CarKitSettings::get() = CarKitSettings{};
        Canvas::setScreenSize({1280, 720});
        engine.addSystem<UiInput>();
        canvas = &ui::canvas("Canvas");
        CarKitTouchButton& gas = button("Gas", {1180, 100});
        CarKitTouchButton& brake = button("Brake", {1050, 100});
        CarKitTouchButton& left = button("Left", {100, 100});
        CarKitTouchButton& right = button("Right", {230, 100});
        CarKitTouchButton& nos = button("NOS", {1180, 230});
        Image& wheelImage = ui::image(canvas->transform(), "Wheel", {{0, 0}, {200, 200}, {160, 160}}, ui::kPanel);
        CarKitSteeringWheel& wheel = wheelImage.gameObject().addComponent<CarKitSteeringWheel>();
        wheelImage.gameObject().addComponent<SteeringWheelWidget>();
        Velk_MobileButtons& made = object("Controls").addComponent<Velk_MobileButtons>();
        made.gasButton = &gas;
        made.brakeButton = &brake;
        made.leftButton = &left;
        made.rightButton = &right;
        made.NOSButton = &nos;
        made.steeringWheel = &wheel;
        return made;
    }
    ~VelkMobileButtonsTest() override { CarKitSettings::get() = CarKitSettings{}; }

    CarKitTouchButton& button(const char* name, glm::vec2 centre) {
        Image& image = ui::image(canvas->transform(), name, {{0, 0}, {100, 100}, centre}, ui::kButton);
        auto& b = image.gameObject().addComponent<CarKitTouchButton>();
        image.gameObject().addComponent<TouchButtonWidget>();
        return b;
    }
    static bool shown(const Component* c) { return c->gameObject().activeSelf(); }
    static glm::vec2 centreOf(const Component* c) { return c->gameObject().getComponent<RectTransform>()->screenRect().center(); }
    glm::vec2 brakeAt() const { return centreOf(bridge.brakeButton.get()); }

    // Must stay declared above bridge. Members are initialised in declaration order, and
    // makeBridge() assigns this pointer while bridge is being initialised; declared later, it
    // would be reset to null afterwards.
    GameObject* canvas = nullptr;

    Velk_MobileButtons& bridge;
};

TEST_F(VelkMobileButtonsTest, StartRegistersTheBridgeAndSwitchesTheKitToMobile) {
    EXPECT_EQ(Velk_MobileButtons::instance.get(), &bridge);
    EXPECT_EQ(CarKitSettings::get().controllerType, CarKitControllerType::Mobile);
    EXPECT_EQ(bridge.orgBrakeButtonPos, glm::vec3(1050, 100, 0)) << "its place as laid out";
    EXPECT_FLOAT_EQ(bridge.NOSInput, 1.0f);
}

TEST_F(VelkMobileButtonsTest, GasIsScaledAndAHeldBrakeLeavesTheThrottleToTheBicycle) {
    touch(centreOf(bridge.gasButton.get())); // a finger on the gas button
    frames(30); // the default sensitivity fills a button in a third of a second
    // A full button of 1.0 reaches the hub as 0.675.
    EXPECT_FLOAT_EQ(hub.Vertical, 0.675f);
    EXPECT_FALSE(hub.isBraking);

    bridge.brakeButton->press();
    frames(30);
    // The finger is still on the gas, so a bridge that kept writing the throttle would put 0.675
    // back over this value.
    hub.Vertical = -1.0f; // what the bicycle writes while braking at speed
    frames(1);
    EXPECT_TRUE(hub.isBraking);
    EXPECT_FLOAT_EQ(hub.Vertical, -1.0f);

    bridge.brakeButton->release();
    frames(12); // gravity empties the brake in 0.2 s
    EXPECT_FALSE(hub.isBraking);
    // The gas was held throughout, so its value returns once the brake has emptied.
    EXPECT_FLOAT_EQ(hub.Vertical, 0.675f);
}

TEST_F(VelkMobileButtonsTest, BrakeValueOfExactlyATenthCountsAsReleased) {
    CarKitSettings::get().buttonSensitivity = 2.0f;
    bridge.brakeButton->press();
    // 2 per second x 0.05 s = 0.1, right on the threshold, which has to be exceeded. The next
    // frame brings 0.2 and the brake takes hold.
    frames(1, 0.05f);
    ASSERT_FLOAT_EQ(bridge.brakeInput, 0.1f);
    EXPECT_FALSE(hub.isBraking);
    frames(1, 0.05f);
    EXPECT_TRUE(hub.isBraking);
}

TEST_F(VelkMobileButtonsTest, EachSchemeSteersAndLaysOutItsControls) {
    // Buttons.
    bridge.rightButton->press();
    frames(30);
    EXPECT_FLOAT_EQ(hub.Horizontal, 1.0f);
    EXPECT_FALSE(shown(bridge.steeringWheel.get()));

    // Tilt: the brake takes the left button's place; tilt adds the sideways acceleration.
    bridge.ChangeController(1);
    Input::setAcceleration({0.2f, 0.0f, 0.0f});
    frames(1);
    EXPECT_FALSE(shown(bridge.leftButton.get()));
    EXPECT_FALSE(shown(bridge.rightButton.get()));
    EXPECT_EQ(brakeAt(), centreOf(bridge.leftButton.get()));
    // The right button was still pressed when the scheme changed and must add nothing now that it
    // is hidden.
    EXPECT_FLOAT_EQ(hub.Horizontal, 0.5f) << "0.2 g x the tilt sensitivity 2.5";

    // Back to buttons: the left button was hidden, so the brake goes home.
    bridge.ChangeController(0);
    frames(1);
    EXPECT_TRUE(shown(bridge.leftButton.get()));
    EXPECT_TRUE(shown(bridge.rightButton.get()));
    EXPECT_EQ(brakeAt(), glm::vec2(1050, 100));
    // The device is still tilted by 0.2 g, so a zero here shows that tilt is not read in the
    // buttons scheme.
    EXPECT_FLOAT_EQ(bridge.gyroInput, 0.0f);

    // Steering wheel: turned a quarter of its lock to the right.
    bridge.ChangeController(2);
    frames(1);
    EXPECT_TRUE(shown(bridge.steeringWheel.get()));
    EXPECT_FALSE(shown(bridge.leftButton.get()));
    // With the lock at 360 degrees, the quarter turn below reads as 90 / 360 = 0.25.
    bridge.steeringWheel->maximumAngle = 360.0f;
    touch({260, 160}); // on the wheel's right edge...
    frames(1);
    touch({160, 60}); // ...and a quarter turn clockwise round to its bottom
    frames(1);
    EXPECT_FLOAT_EQ(hub.Horizontal, 0.25f);
}

TEST_F(VelkMobileButtonsTest, BrakeStaysWhereItIsWhileTheLeftButtonIsShown) {
    // The brake is sent home when the left button comes back from being hidden. Here that button
    // is shown throughout, so a position set from elsewhere has to survive the frame.
    bridge.brakeButton->gameObject().getComponent<RectTransform>()->anchoredPosition = {300, 300};
    frames(1);
    EXPECT_EQ(brakeAt(), glm::vec2(300, 300));
}

TEST_F(VelkMobileButtonsTest, TheSwitchesAreExclusiveAndAnUnknownSchemeChangesNothing) {
    CarKitSettings& kit = CarKitSettings::get();
    kit.useSteeringWheel = kit.useTiltSteering = true; // as a stale settings object could hold
    frames(1);
    EXPECT_TRUE(kit.useSteeringWheel);
    EXPECT_FALSE(kit.useTiltSteering) << "the wheel wins";
    bridge.ChangeController(7);
    EXPECT_TRUE(kit.useSteeringWheel);
}

TEST_F(VelkMobileButtonsTest, CountdownHidesTheControlsAndTheirEndShowsThemWithoutNos) {
    bridge.disableControlles();
    // The casts give the braced list a single element type, which could not be deduced from the
    // differing button and wheel pointers.
    for (const Component* c : {static_cast<const Component*>(bridge.gasButton.get()), static_cast<const Component*>(bridge.brakeButton.get()),
                               static_cast<const Component*>(bridge.NOSButton.get()), static_cast<const Component*>(bridge.steeringWheel.get())})
        EXPECT_FALSE(shown(c)) << c->gameObject().name();
    // Shows the wheel too, although the buttons scheme is active; the layout done in the next
    // frame hides it again.
    bridge.enableControlles();
    EXPECT_TRUE(shown(bridge.gasButton.get()));
    EXPECT_TRUE(shown(bridge.steeringWheel.get()));
    EXPECT_FALSE(shown(bridge.NOSButton.get()));
    frames(1);
    EXPECT_FALSE(shown(bridge.steeringWheel.get())) << "the next frame lays out the buttons scheme again";
}

TEST_F(VelkMobileButtonsTest, HandbrakeFollowsTheKitKeyOrTheGameOverHold) {
    hold({"space"}, 1);
    EXPECT_FLOAT_EQ(bridge.handbrakeInput, 1.0f);
    release({"space"});
    frames(1);
    EXPECT_FLOAT_EQ(bridge.handbrakeInput, 0.0f);
    // No key is down at this point, so the flag alone has to pull the handbrake.
    bridge.isHandBreakByGameOver = true;
    frames(1);
    EXPECT_FLOAT_EQ(bridge.handbrakeInput, 1.0f);
}

TEST_F(VelkMobileButtonsTest, CameraButtonStepsTheKitRigAndVehiclesAreCollected) {
    bridge.ChangeCamera(); // no rig: nothing happens
    auto& rig = object("Rig").addComponent<CarKitCamera>();
    object("Car").addComponent<CarKitCarController>();
    bridge.ChangeCamera();
    // One step, not two: the first call came before the rig existed.
    EXPECT_EQ(rig.view(), 1);
    bridge.GetVehicles();
    EXPECT_EQ(bridge.carControllers.size(), 1u);
}

class CarKitWidgetsTest : public test::EngineTest {
protected:
    // The expected rates below are the default settings, so nothing changed here may leak into
    // another test.
    ~CarKitWidgetsTest() override { CarKitSettings::get() = CarKitSettings{}; }
};

TEST_F(CarKitWidgetsTest, TouchButtonRisesBySensitivityAndFallsByGravity) {
    auto& button = object("b").addComponent<CarKitTouchButton>();
    button.press();
    frames(6, 0.05f); // 3/s x 0.3 s
    EXPECT_NEAR(button.input(), 0.9f, 1e-5f);
    // Two more frames would make 1.2, so the value is capped at 1.
    frames(2, 0.05f);
    EXPECT_FLOAT_EQ(button.input(), 1.0f);
    button.release();
    frames(3, 0.05f); // 5/s x 0.15 s
    EXPECT_NEAR(button.input(), 0.25f, 1e-5f);
    // 0.25 less another 0.5 would go negative; it stops at 0.
    frames(2, 0.05f);
    EXPECT_FLOAT_EQ(button.input(), 0.0f);
    button.press();
    frames(2, 0.05f);
    // No frame runs between hiding and the checks, so the button has to drop to 0 at once instead
    // of draining by gravity.
    button.gameObject().setActive(false);
    EXPECT_FLOAT_EQ(button.input(), 0.0f) << "hiding a held button lets go of it";
    EXPECT_FALSE(button.pressing());
}

TEST_F(CarKitWidgetsTest, SteeringWheelTurnsTheShortWayClampsAtLockAndSpringsBack) {
    auto& wheel = object("w").addComponent<CarKitSteeringWheel>();
    wheel.maximumAngle = 270.0f;
    // Points are relative to the wheel's centre, so this grabs it at the top.
    wheel.press({0, 100});
    wheel.drag({100, 0});        // 90 clockwise
    EXPECT_FLOAT_EQ(wheel.angle(), 90.0f);
    // 90 / 270 is 0.333, cut to two decimals.
    EXPECT_FLOAT_EQ(wheel.input(), 0.33f) << "reported in 0.01 steps";
    // Each drag adds the shorter turn from the previous point, so the angle builds up through 180
    // and 270 toward 360 instead of falling back to 0 when the finger returns to the top.
    wheel.drag({0, -100});
    wheel.drag({-100, 0});
    wheel.drag({0, 100});        // past the left side: still one way round
    EXPECT_FLOAT_EQ(wheel.angle(), 270.0f) << "clamped at lock";
    EXPECT_FLOAT_EQ(wheel.input(), 1.0f);
    wheel.drag({1, 1});          // too near the centre to read
    EXPECT_FLOAT_EQ(wheel.angle(), 270.0f);

    wheel.release();
    frames(1, 0.5f);             // 360 deg/s back toward the centre for 1/3 s (a long frame is clamped)
    // 270 - 360 x 1/3 = 150.
    EXPECT_NEAR(wheel.angle(), 150.0f, 1e-3f);
    // Two more such frames could take off 240, more than the 150 left, so the wheel has to stop at
    // the centre without swinging past it.
    frames(2, 0.5f);
    EXPECT_FLOAT_EQ(wheel.angle(), 0.0f);
    wheel.drag({100, 0});
    EXPECT_FLOAT_EQ(wheel.angle(), 0.0f) << "a drag without a press does nothing";
}

} // namespace
} // namespace vd
