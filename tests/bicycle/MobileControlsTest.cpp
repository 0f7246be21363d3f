#include "HubSceneFixture.h"
#include "bicycle/mobileControls.h"

#include <glm/gtc/epsilon.hpp>

namespace vd {
namespace {

constexpr glm::vec2 kScreen{1281, 720}; // odd width: the halving rounds down to 640

class MobileControlsTest : public test::HubSceneTest {
protected:
    MobileControlsTest() {
        GameObject& right = object("JoyRight");
        object("Knob", &right.transform());
        GameObject& left = object("JoyLeft");
        object("KnobLeft", &left.transform());
        sticks.bgImgJoyRight = &right;
        sticks.bgImgJoyLeft = &left;
        sticks.rightRect = {{1200, 20}, {200, 200}}; // spans x 1000..1200, y 20..220
        sticks.leftRect = {{220, 10}, {200, 150}};   // spans x 20..220, y 10..160
        frames(1);
    }
    static JoystickPointer at(glm::vec2 p, std::string name = "Stick") { return {p, kScreen, std::move(name)}; }
    glm::vec3 knob(const ObjectRef<GameObject>& k) const { return k->transform().localPosition(); }

    mobileControls& sticks = object("Joysticks").addComponent<mobileControls>();
};

TEST(JoystickMathsTest, BottomRightPivotMapsTheBackgroundOntoMinusOneToOne) {
    struct Case {
        glm::vec2 local;
        glm::vec3 expected;
    };
    const float d = std::sqrt(0.5f);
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

TEST_F(MobileControlsTest, RightStickSteersAndPedalsAndMovesItsKnob) {
    sticks.OnPointerDown(at({1150, 170}));
    EXPECT_FLOAT_EQ(hub.Horizontal, 0.5f);
    EXPECT_FLOAT_EQ(hub.Vertical, 0.5f);
    EXPECT_EQ(knob(sticks.joystickImg), glm::vec3(50, 50, 0));
    sticks.OnDrag(at({1100, 20}));
    EXPECT_FLOAT_EQ(hub.Vertical, -1.0f);
    EXPECT_FLOAT_EQ(hub.Horizontal, 0.0f);
    EXPECT_EQ(hub.VerticalMassShift, 0.0f) << "the right half never moves the weight";
}

TEST_F(MobileControlsTest, LeftStickShiftsTheWeightOnlyLowOnTheLeftHalf) {
    sticks.OnDrag(at({170, 122.5f}));
    EXPECT_FLOAT_EQ(hub.HorizontalMassShift, 0.5f);
    EXPECT_FLOAT_EQ(hub.VerticalMassShift, 0.5f);
    EXPECT_EQ(knob(sticks.joystickImgLeft), glm::vec3(50, 37.5f, 0));
    sticks.OnDrag(at({20, 170})); // too high
    EXPECT_FLOAT_EQ(hub.HorizontalMassShift, 0.5f);
    sticks.OnDrag(at({640, 100})); // on the halfway line: neither stick
    EXPECT_FLOAT_EQ(hub.HorizontalMassShift, 0.5f);
    EXPECT_EQ(hub.Vertical, 0.0f);
}

TEST_F(MobileControlsTest, ButtonsSetTheirFlagsAndAnyReleaseLetsGoOfEverything) {
    for (const char* name : {"Button_X", "Button_R", "Button_Rf", "Button_rev", "Something"}) sticks.OnPointerDown(at({700, 400}, name));
    EXPECT_TRUE(hub.rearBrakeOn);
    EXPECT_TRUE(hub.restartBike);
    EXPECT_TRUE(hub.fullRestartBike);
    EXPECT_TRUE(hub.reverse);
    sticks.OnDrag(at({1150, 170}));
    sticks.OnDrag(at({170, 122.5f}));

    sticks.OnPointerUp(at({5, 700}, "")); // another finger, anywhere
    EXPECT_FALSE(hub.rearBrakeOn || hub.restartBike || hub.fullRestartBike || hub.reverse);
    EXPECT_EQ(hub.Vertical, 0.0f);
    EXPECT_EQ(hub.Horizontal, 0.0f);
    EXPECT_EQ(hub.VerticalMassShift, 0.0f);
    EXPECT_EQ(hub.HorizontalMassShift, 0.0f);
    EXPECT_EQ(sticks.inputVector, glm::vec3(0.0f));
    EXPECT_EQ(knob(sticks.joystickImg), glm::vec3(0.0f));
    EXPECT_EQ(knob(sticks.joystickImgLeft), glm::vec3(0.0f));
}

TEST_F(MobileControlsTest, ABackgroundWithoutAreaIsIgnored) {
    sticks.rightRect.size = {0, 0};
    sticks.OnDrag(at({1150, 170}));
    EXPECT_EQ(hub.Vertical, 0.0f);
    EXPECT_EQ(sticks.inputVector, glm::vec3(0.0f));
}

} // namespace
} // namespace vd
