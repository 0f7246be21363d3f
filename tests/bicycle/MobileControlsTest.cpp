/*
 * Checks the touch sticks and buttons in two ways: with finger touches that go through the UI
 * input to the component, and with hand-made pointer events passed straight to its handlers. A
 * point on a stick's background becomes a vector of length 1 at most, which moves the knob and
 * sets the hub's riding axes on the right or its weight shifts on the left. Those values stay
 * until a pointer is lifted, and a lift clears everything, whichever control it belonged to.
 */
#include "HubSceneFixture.h"
#include "bicycle/mobileControls.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiInput.h"

#include <glm/gtc/epsilon.hpp>

namespace vd {
namespace {

constexpr glm::vec2 kScreen{1280, 720};

// The sticks as a scene lays them out on a 1280x720 canvas: backgrounds with their pivot at the
// bottom-right corner, knobs as their first children.
class MobileControlsTest : public test::HubSceneTest {
protected:
    MobileControlsTest() {
        Canvas::setScreenSize(kScreen);
        engine.addSystem<UiInput>();
        GameObject& canvas = ui::canvas("Canvas");
        GameObject& pad = ui::group(canvas.transform(), "Joysticks");
        sticks = &pad.addComponent<mobileControls>();
        sticks->bgImgJoyRight = &background(pad, {1, 0}, {200, 200}, {-80, 20});  // spans x 1000..1200, y 20..220
        sticks->bgImgJoyLeft = &background(pad, {0, 0}, {200, 150}, {220, 10});   // spans x 20..220, y 10..160
        // The step is added before use, so the buttons stand at x 580, 660, 740 and 820, near the
        // top and clear of both sticks.
        float x = 500;
        for (const char* name : {"Button_X", "Button_R", "Button_Rf", "Button_rev"})
            ui::image(pad.transform(), name, {{0, 1}, {60, 60}, {x += 80, -100}}, ui::kButton);
        frames(1);
    }
    Image& background(GameObject& pad, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
        Image& bg = ui::image(pad.transform(), "Stick", {anchor, size, offset}, ui::kPanel);
        // With the pivot in this corner, local points run from minus the width to 0 across and
        // from 0 to the height upwards, which is the range stickVector is given in its own test.
        bg.gameObject().getComponent<RectTransform>()->pivot = {1, 0};
        Image& knob = ui::image(bg.transform(), "Knob", {{0.5f, 0.5f}, {60, 60}}, ui::kAccent);
        // The knob lies over the middle of its background; were it a target, it would catch
        // touches meant for the stick.
        knob.raycastTarget = false;
        return bg;
    }
    PointerEvent at(glm::vec2 p, glm::vec2 screen = kScreen) const { return {0, p, {}, screen, nullptr}; }
    // The knob is anchored at its background's centre, so this is its offset from rest.
    glm::vec2 knob(const ObjectRef<Image>& k) const { return k->gameObject().getComponent<RectTransform>()->anchoredPosition; }
    glm::vec2 buttonCentre(const char* name) const {
        return GameObject::find(std::string("Canvas/Joysticks/") + name)->getComponent<RectTransform>()->screenRect().center();
    }

    mobileControls* sticks = nullptr;
};

TEST(JoystickMathsTest, BottomRightPivotMapsTheBackgroundOntoMinusOneToOne) {
    struct Case {
        glm::vec2 local;
        glm::vec3 expected;
    };
    const float d = std::sqrt(0.5f);
    // On a 200 by 200 background x maps as 2x / 200 + 1 and y as 2y / 200 - 1, with y going into
    // z. The corner gives (1, 1), which is too long and is scaled to 0.707 each; (-50, 150) gives
    // (0.5, 0.5), already shorter than 1, and is left alone.
    const Case cases[] = {
        {{-100, 100}, {0, 0, 0}},  // centre
        {{-200, 100}, {-1, 0, 0}}, // left edge
        {{0, 100}, {1, 0, 0}},     // right edge
        {{-100, 200}, {0, 0, 1}},  // top
        {{-100, 0}, {0, 0, -1}},   // bottom
        {{0, 200}, {d, 0, d}},     // corner: cut back to length 1
        {{-50, 150}, {0.5f, 0, 0.5f}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(glm::all(glm::epsilonEqual(mobileControls::stickVector(c.local, {200, 200}), c.expected, 1e-5f)))
            << c.local.x << "," << c.local.y;
}

TEST_F(MobileControlsTest, PressingAndDraggingTheRightStickSteersAndPedals) {
    // The point is 150 of 200 across and 150 of 200 up, so both axes are 2 × 0.75 - 1 = 0.5, and
    // the knob moves half of the 100 from centre to edge.
    touch({1150, 170});
    frames(1);
    EXPECT_FLOAT_EQ(hub.Horizontal, 0.5f);
    EXPECT_FLOAT_EQ(hub.Vertical, 0.5f);
    EXPECT_EQ(knob(sticks->joystickImg), glm::vec2(50, 50));
    touch({1100, 20});
    frames(1);
    EXPECT_FLOAT_EQ(hub.Vertical, -1.0f);
    EXPECT_FLOAT_EQ(hub.Horizontal, 0.0f);
    EXPECT_EQ(hub.VerticalMassShift, 0.0f) << "the right half never moves the weight";
    touch({1100, 20}, false);
    frames(1);
    EXPECT_EQ(hub.Vertical, 0.0f);
    EXPECT_EQ(knob(sticks->joystickImg), glm::vec2(0, 0));
}

TEST_F(MobileControlsTest, LeftStickShiftsTheWeightOnlyLowOnTheLeftHalf) {
    // The height is 150 here, so 112.5 up is again three quarters and gives 0.5, while the knob
    // moves 0.5 × 75 = 37.5.
    sticks->onDrag(at({170, 122.5f}));
    EXPECT_FLOAT_EQ(hub.HorizontalMassShift, 0.5f);
    EXPECT_FLOAT_EQ(hub.VerticalMassShift, 0.5f);
    EXPECT_EQ(knob(sticks->joystickImgLeft), glm::vec2(50, 37.5f));
    // Taken as a stick position, the left edge would give -1, so an unchanged 0.5 shows that the
    // drag was ignored.
    sticks->onDrag(at({20, 170})); // too high
    EXPECT_FLOAT_EQ(hub.HorizontalMassShift, 0.5f);
    sticks->onDrag(at({640, 100}, {1281, 720})); // on the halfway line (640 after integer halving): neither
    EXPECT_FLOAT_EQ(hub.HorizontalMassShift, 0.5f);
    EXPECT_EQ(hub.Vertical, 0.0f);
}

TEST_F(MobileControlsTest, ButtonsSetTheirFlagsAndAnyReleaseLetsGoOfEverything) {
    for (const char* name : {"Button_X", "Button_R", "Button_Rf", "Button_rev"}) {
        touch(buttonCentre(name));
        frames(1);
        touch(buttonCentre(name), false); // a lift clears them all again...
        // The lift above is only queued until a frame runs. Skipping that frame for the last
        // button leaves its press in force for the check below.
        if (std::string(name) != "Button_rev") frames(1);
    }
    // ...so only the last press, not yet lifted, still holds.
    EXPECT_TRUE(hub.reverse);
    EXPECT_FALSE(hub.rearBrakeOn);

    PointerEvent press = at(buttonCentre("Button_X"));
    // The handler is called without the UI input here, so the test itself has to say which button
    // was pressed.
    press.pressed = GameObject::find("Canvas/Joysticks/Button_X");
    sticks->onPointerDown(press);
    sticks->onDrag(at({1150, 170}));
    sticks->onDrag(at({170, 122.5f}));
    EXPECT_TRUE(hub.rearBrakeOn);
    sticks->onPointerUp(at({5, 700})); // another finger, anywhere
    EXPECT_FALSE(hub.rearBrakeOn || hub.restartBike || hub.fullRestartBike || hub.reverse);
    EXPECT_EQ(hub.Vertical, 0.0f);
    EXPECT_EQ(hub.Horizontal, 0.0f);
    EXPECT_EQ(hub.VerticalMassShift, 0.0f);
    EXPECT_EQ(hub.HorizontalMassShift, 0.0f);
    EXPECT_EQ(sticks->inputVectorLeft, glm::vec3(0.0f));
    EXPECT_EQ(knob(sticks->joystickImgLeft), glm::vec2(0.0f));
}

} // namespace
} // namespace vd
