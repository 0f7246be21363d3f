/*
 * Exercises layout, hit testing and the interactive widgets without drawing anything. Touches wait
 * in the feed until a frame runs, pass through Input to UiInput and end at a control, whose
 * callbacks and state the tests then read. Layout checks need no frame: they set the screen size
 * and ask a box for its screen rectangle. Positions are screen pixels with y pointing up.
 */
#include "platform/input/Input.h"
#include "render/TouchFeed.h"
#include "platform/input/InputSystem.h"
#include "platform/services/CarKitSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CarKitWidgets.h"
#include "platform/ui/SpriteArt.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiLayout.h"
#include "support/EngineFixture.h"

namespace vd::test {
namespace {

// A headless engine with the UI's pointer handling.
class UiTest : public EngineTest {
protected:
    // The feed sits between the two input systems: after InputSystem, whose frame start clears the
    // last edges, and before UiInput, so that a queued touch reaches the controls in the same
    // frame.
    UiTest() {
        engine.addSystem<InputSystem>();
        feed = &engine.addSystem<TouchFeed>();
        engine.addSystem<UiInput>();
        // The size belongs to Canvas as a whole and not to one object, so it is set afresh for
        // every test. At this size one canvas unit is one pixel, which lets the tests write
        // positions directly.
        Canvas::setScreenSize({1280, 720});
        root = &ui::canvas("Canvas").transform();
    }
    void touch(int finger, glm::vec2 at, bool down) { feed->touch(finger, at, down); }
    void touch(glm::vec2 at, bool down) { touch(0, at, down); }
    // The frame between the two touches lets the control see the press and the release in separate
    // frames.
    void tap(glm::vec2 at) {
        touch(at, true);
        frames(1);
        touch(at, false);
        frames(1);
    }
    TouchFeed* feed = nullptr;
    Transform* root = nullptr;
};

TEST_F(UiTest, AnchorsAndTheReferenceResolutionPlaceBoxesAtAnyScreenSize) {
    // The anchor is the bottom-right corner, (1280, 0) at the reference size. The offset puts the
    // box's centre at (1220, 35), and half its size either way gives (1170, 10) to (1270, 60).
    Image& corner = ui::image(*root, "Corner", {{1, 0}, {100, 50}, {-60, 35}}, Color(1));
    const struct {
        glm::vec2 screen;
        UiRect expected;
    } cases[] = {
        {{1280, 720}, {{1170, 10}, {1270, 60}}},  // reference size: canvas units are pixels
        {{2560, 1440}, {{2340, 20}, {2540, 120}}}, // twice as large: everything doubles
    };
    for (const auto& c : cases) {
        Canvas::setScreenSize(c.screen);
        // No frame has run since the size changed, so the rectangle must follow the new size at
        // once.
        const UiRect box = corner.rectTransform().screenRect();
        EXPECT_EQ(box.min, c.expected.min) << c.screen.x;
        EXPECT_EQ(box.max, c.expected.max) << c.screen.x;
    }
    Canvas::setScreenSize({1280, 720});
    Image& stretched = ui::image(*root, "Bar", UiPlace::fill(), Color(1));
    // A margin of 20 on every side: 1280 - 20 = 1260 and 720 - 20 = 700.
    stretched.rectTransform().stretch(20);
    EXPECT_EQ(stretched.rectTransform().screenRect().min, glm::vec2(20, 20));
    EXPECT_EQ(stretched.rectTransform().screenRect().max, glm::vec2(1260, 700));
}

// A window of another shape than 16:9 still shows the whole reference area: a centred panel
// almost as wide and one as tall as the layout stay inside it, and a corner control keeps its corner.
TEST_F(UiTest, TheWholeLayoutFitsWindowsOfOtherShapes) {
    Image& wide = ui::image(*root, "Board", {{0.5f, 0.5f}, {1160, 470}, {}}, Color(1));
    Image& tall = ui::image(*root, "Column", {{0.5f, 0.5f}, {300, 720}, {}}, Color(1));
    Image& corner = ui::image(*root, "Corner", {{1, 0}, {100, 50}, {-60, 35}}, Color(1));
    // Three of these are narrower than 16:9 and one is wider, so both the width and the height get
    // to be the limit. At 1000x800 the board of 1160 units fits only if the scale is at most 1000
    // / 1160, about 0.86, although the height alone would allow more.
    for (const glm::vec2 screen : {glm::vec2(1000, 800), glm::vec2(800, 600), glm::vec2(2560, 1080), glm::vec2(1280, 1024)}) {
        Canvas::setScreenSize(screen);
        for (Image* panel : {&wide, &tall}) {
            const UiRect box = panel->rectTransform().screenRect();
            EXPECT_GE(box.min.x, -0.01f) << screen.x << "x" << screen.y;
            EXPECT_GE(box.min.y, -0.01f) << screen.x << "x" << screen.y;
            EXPECT_LE(box.max.x, screen.x + 0.01f) << screen.x << "x" << screen.y;
            EXPECT_LE(box.max.y, screen.y + 0.01f) << screen.x << "x" << screen.y;
        }
        // The box's right edge is 60 - 50 = 10 units from the window's edge, a tenth of its width
        // of 100. Measuring the gap by the box's own width on screen makes the check hold at any
        // scale.
        EXPECT_NEAR(corner.rectTransform().screenRect().max.x, screen.x - corner.rectTransform().screenRect().size().x * 0.1f, 0.01f)
            << "the corner control stays in its corner";
    }
    Canvas::setScreenSize({1280, 720});
}

TEST_F(UiTest, HitTestingPicksTheTopmostShownControl) {
    int under = 0, over = 0;
    Button& below = ui::button(*root, "Below", {{0.5f, 0.5f}, {300, 100}}, "Below");
    below.onClick.bind("Test.below", [&] { ++under; });
    Button& above = ui::button(*root, "Above", {{0.5f, 0.5f}, {100, 100}}, "Above");
    above.onClick.bind("Test.above", [&] { ++over; });

    // The upper button spans x from 590 to 690 and the lower one from 490 to 790, so 640 lies in
    // both and 520 only in the lower.
    tap({640, 360}); // over both: the later sibling draws on top and takes it
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    tap({520, 360}); // only the wider one
    EXPECT_EQ(under, 1);
    above.gameObject().setActive(false);
    tap({640, 360}); // a hidden control lets pointers through
    EXPECT_EQ(under, 2);
    tap({10, 10}); // nothing there
    EXPECT_EQ(under + over, 3);
    // The label is no pointer target: the hit reaches its button.
    EXPECT_EQ(UiLayout::hitTest({640, 360}), below.gameObject().getComponent<Graphic>());
}

TEST_F(UiTest, AClickIsAReleaseOverTheControlItWentDownOn) {
    int clicks = 0;
    ui::button(*root, "Play", {{0.5f, 0.5f}, {200, 80}}, "Play").onClick.bind("Menu.play", [&] { ++clicks; });
    touch({640, 360}, true);
    frames(1);
    // Another down for a finger that is already down is a move. The new point is outside the
    // button, which spans 540 to 740 by 320 to 400.
    touch({1000, 600}, true); // dragged off
    frames(1);
    touch({1000, 600}, false);
    frames(1);
    EXPECT_EQ(clicks, 0);
    // Down and up within one frame still clicks.
    touch({640, 360}, true);
    // The feed hands on both events in one poll, so the finger is already up when the controls are
    // handled. The click depends on the press and release being kept as edges, not on the finger's
    // final state.
    touch({640, 360}, false);
    frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, FillAmountsShowTheRightPartOfTheBox) {
    Image& bar = ui::image(*root, "Health", {{0.5f, 0.5f}, {200, 20}}, Color(1));
    bar.type = Image::Type::Filled;
    const struct {
        Image::FillMethod method;
        int origin;
        float amount;
        glm::vec2 from, to;
    } cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.25f, {0, 0}, {0.25f, 1}},   // from the left
        {Image::FillMethod::Horizontal, 1, 0.25f, {0.75f, 0}, {1, 1}},   // from the right
        {Image::FillMethod::Vertical, 0, 0.6f, {0, 0}, {1, 0.6f}},       // from the bottom
        {Image::FillMethod::Vertical, 1, 0.6f, {0, 0.4f}, {1, 1}},       // from the top
        {Image::FillMethod::Horizontal, 0, 7.0f, {0, 0}, {1, 1}},        // clamped to 1
        {Image::FillMethod::Horizontal, 0, -1.0f, {0, 0}, {0, 1}},       // clamped to 0
    };
    for (const auto& c : cases) {
        bar.fillMethod = c.method;
        bar.fillOrigin = c.origin;
        bar.setFillAmount(c.amount);
        glm::vec2 from, to;
        // The span comes back through its two arguments as fractions of the box, from (0, 0) at
        // the bottom left to (1, 1) at the top right.
        bar.fillSpan(from, to);
        EXPECT_NEAR(from.x, c.from.x, 1e-6f);
        EXPECT_NEAR(from.y, c.from.y, 1e-6f);
        EXPECT_NEAR(to.x, c.to.x, 1e-6f);
        EXPECT_NEAR(to.y, c.to.y, 1e-6f);
    }
}

TEST_F(UiTest, SliderFollowsThePointerAndReportsOnlyChanges) {
    Slider& slider = ui::slider(*root, "Sensitivity", {{0.5f, 0.5f}, {400, 20}}, 0.0f, 2.0f, 1.0f);
    std::vector<float> reported;
    slider.onValueChanged.bind("Settings.sensitivity", [&](float v) { reported.push_back(v); });
    // The slider covers x from 440 to 840. At 740 the pointer is 300 / 400 = 0.75 along, and 0.75
    // of the range 0 to 2 is 1.5.
    touch({440, 360}, true); // the left end
    frames(1);
    touch({740, 362}, true); // dragged three quarters along
    frames(1);
    touch({2000, 362}, true); // past the end: clamped
    frames(1);
    // Letting go where the pointer already was changes no value, so three reports are expected for
    // four touches.
    touch({2000, 362}, false);
    frames(1);
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_FLOAT_EQ(reported[0], 0.0f);
    EXPECT_FLOAT_EQ(reported[1], 1.5f);
    EXPECT_FLOAT_EQ(reported[2], 2.0f);
    slider.setValue(2.0f);
    EXPECT_EQ(reported.size(), 3u) << "the same value is no change";
    slider.wholeNumbers = true;
    slider.setValue(0.6f);
    // 0.6 is rounded to 1, which is halfway through the range, hence the fill's right anchor at
    // 0.5 below.
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    frames(1);
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 0.5f) << "the fill follows the value";
}

TEST_F(UiTest, ToggleFlipsOnClickAndShowsItsCheck) {
    Toggle& toggle = ui::toggle(*root, "Sound", {{0.5f, 0.5f}, {300, 50}}, "Sound", true);
    std::vector<bool> reported;
    toggle.onValueChanged.bind("Settings.ToggleSound", [&](bool on) { reported.push_back(on); });
    frames(1);
    EXPECT_TRUE(toggle.graphic->activeSelf());
    // The tap lands on the child that holds the check, not on the middle of the whole row, so a
    // hit on that part must also reach the toggle.
    tap(toggle.gameObject().transform().find("Background")->gameObject().getComponent<RectTransform>()->screenRect().center());
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(toggle.graphic->activeSelf());
    toggle.setIsOnWithoutNotify(true);
    // The single false is from the tap; the silent change back to true must add nothing.
    EXPECT_EQ(reported, std::vector<bool>{false});
}

TEST_F(UiTest, CarKitTouchButtonRisesWhileHeldAndFallsWhenLetGo) {
    auto& kitButton = ui::touchButton(*root, "Gas", {{1, 0}, {150, 150}, {-100, 100}}, SpriteArt::arrow(), Color(1));
    const Image& pedal = *kitButton.gameObject().getComponent<Image>();
    // The rates are read from the shared settings, so the expected values follow when those are
    // tuned.
    const CarKitSettings& kit = CarKitSettings::get();
    const glm::vec2 at = pedal.rectTransform().screenRect().center();
    touch(3, at, true); // any finger, not only the mouse
    frames(10);                   // 1/6 s held
    // The value rises by buttonSensitivity a second, here over ten frames of kFrame each.
    EXPECT_NEAR(kitButton.input(), kit.buttonSensitivity * 10 * kFrame, 1e-4f);
    touch(3, at, false);
    frames(1);
    // Read after the release frame, so the check does not depend on what that frame does to the
    // value. Only the two frames that follow are measured, and the fall stops at zero.
    const float released = kitButton.input();
    frames(2);
    EXPECT_NEAR(kitButton.input(), std::max(0.0f, released - kit.buttonGravity * 2 * kFrame), 1e-4f);
}

TEST_F(UiTest, SteeringWheelTurnsByDragAroundItsCentreAndItsImageFollows) {
    auto& wheel = ui::steeringWheel(*root, "Wheel", {{0, 0}, {200, 200}, {150, 150}});
    const Image& wheelImage = *wheel.gameObject().getComponent<Image>();
    const glm::vec2 centre = wheelImage.rectTransform().screenRect().center();
    touch(centre + glm::vec2(0, 80), true); // grab the top
    frames(1);
    // Seen from the centre the finger goes from straight up to straight right, which is 90 degrees
    // clockwise, and clockwise counts as positive.
    touch(centre + glm::vec2(80, 0), true); // a quarter turn clockwise
    frames(1);
    EXPECT_NEAR(wheel.angle(), 90.0f, 1.0f);
    EXPECT_NEAR(wheel.input(), 90.0f / wheel.maximumAngle, 0.011f);
    // The screen rotation counts the other way round, so 90 degrees clockwise reads as 360 - 90 =
    // 270.
    EXPECT_NEAR(wheelImage.rectTransform().screenRotation(), 270.0f, 1.0f) << "drawn turned clockwise";
    touch(centre + glm::vec2(80, 0), false);
    frames(60);
    // Compared exactly: the wheel has to come to rest at zero, not merely close to it.
    EXPECT_EQ(wheel.input(), 0.0f) << "let go, it spins back";
}

} // namespace
} // namespace vd::test
