/*
 * Pushes made-up SDL events into the queue, runs engine frames and reads what the game would see
 * through Input. The device tests need the window and the engine's two input systems; the gamepad
 * mapping is checked as plain functions of numbers and buttons. The smoothing tests go without
 * either, setting keys on Input and starting each frame by hand. Input's state is shared by the
 * process, so they reset it before and after.
 */
#include "RenderFixture.h"

#include "platform/input/GamepadMapping.h"
#include "platform/input/Input.h"
#include "platform/input/InputDevices.h"
#include "platform/input/InputSystem.h"

#include <SDL.h>

namespace vd::test {
namespace {

class DeviceTest : public RenderTest {
protected:
    // InputSystem is added before the base set-up and InputDevices after it. A fatal failure in
    // the base only returns from its own function, so it is checked here before the devices are
    // added.
    void SetUp() override {
        engine.addSystem<InputSystem>();
        RenderTest::SetUp();
        if (HasFatalFailure()) return;
        engine.addSystem<InputDevices>();
    }
    // The event is taken by value because SDL wants a pointer it may write to, and it copies the
    // event into its queue. Nothing reaches Input until the next frame.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static SDL_Event key(SDL_Keycode code, bool down) {
        // Fields not set here stay zero, the window ID among them; the fullscreen test has to fill
        // that in itself.
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = code;
        return e;
    }
    static SDL_Event mouseButton(int x, int y, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
};

TEST_F(DeviceTest, KeysArriveByTheirLowerCaseNamesWithFrameEdges) {
    push(key(SDLK_LSHIFT, true));
    push(key(SDLK_UP, true));
    frames(1);
    EXPECT_TRUE(Input::getKeyDown("left shift"));
    EXPECT_TRUE(Input::getKey("up"));
    // No event arrives for this frame, so the press is no longer new but the key still counts as
    // held.
    frames(1);
    EXPECT_FALSE(Input::getKeyDown("left shift"));
    EXPECT_TRUE(Input::getKey("left shift"));
    EXPECT_GT(Input::getAxis("Vertical"), 0.0f) << "the arrow key drives the smoothed axis";
    push(key(SDLK_LSHIFT, false));
    frames(1);
    EXPECT_TRUE(Input::getKeyUp("left shift"));
    EXPECT_FALSE(Input::getKey("left shift"));
}

TEST_F(DeviceTest, F11SwitchesTheWindowToFullscreenAndBack) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    // The desktop flag shares a bit with plain fullscreen, so a non-zero result means either kind.
    const auto fullscreen = [window] { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
    ASSERT_FALSE(fullscreen());
    for (bool expected : {true, false}) {
        SDL_Event e = key(SDLK_F11, true);
        e.key.windowID = SDL_GetWindowID(window);
        push(e);
        frames(1);
        EXPECT_EQ(fullscreen(), expected);
        EXPECT_TRUE(Input::getKeyDown("f11")) << "the key still reaches the game";
        // The release comes between the two presses, so the second round sees a fresh press of the
        // key.
        e.type = SDL_KEYUP;
        push(e);
        frames(1);
    }
}

TEST_F(DeviceTest, MouseIsTheFirstTouchWithBottomLeftPixels) {
    push(mouseButton(100, 30, true));
    frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    // SDL counts y down from the top of a window 180 pixels high, so 30 becomes 150.
    EXPECT_EQ(Input::getTouch(0).position, glm::vec2(100, 180 - 30)) << "y counts up from the bottom";

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 150;
    move.motion.y = 30;
    // A pushed event gets no relative movement worked out by SDL, so it is given by hand to match
    // the move from 100 to 150.
    move.motion.xrel = 50;
    move.motion.state = SDL_BUTTON_LMASK;
    push(move);
    frames(1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::getTouch(0).deltaPosition, glm::vec2(50, 0));
    // Fifty pixels give 5.0, a tenth for each pixel.
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 5.0f) << "mouse axes are not clamped to 1";

    frames(1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 0.0f) << "movement lasts one frame";
    push(mouseButton(150, 30, false));
    frames(1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended) << "an ended touch shows for its last frame";
    frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(DeviceTest, FingersBecomeFurtherTouches) {
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    // A device's own finger number can be anything; the game sees 1, since 0 belongs to the mouse.
    down.tfinger.fingerId = 77;
    down.tfinger.x = 0.5f;
    down.tfinger.y = 0.25f;
    push(down);
    push(mouseButton(10, 10, true));
    frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).fingerId, 1);
    // Finger positions are fractions of the window from its top left: 0.5 × 320 = 160 across, and
    // (1 - 0.25) × 180 = 135 up.
    EXPECT_EQ(Input::getTouch(0).position, glm::vec2(160, 135));
    // Touches are listed in the order they began, so the mouse comes second here although its
    // number is lower.
    EXPECT_EQ(Input::getTouch(1).fingerId, 0);
}

TEST(GamepadMappingTest, SticksHaveADeadZoneAndButtonsPressKeyboardKeys) {
    // 3000 / 32767 is about 0.09, inside the dead zone of 0.15.
    EXPECT_EQ(GamepadMapping::stick(3000), 0.0f);
    EXPECT_FLOAT_EQ(GamepadMapping::stick(32767), 1.0f);
    // The negative end of the range is one step longer than the positive, and must still give
    // exactly -1.
    EXPECT_FLOAT_EQ(GamepadMapping::stick(-32768), -1.0f);
    // Past the dead zone the rest is stretched over the full range, so the value grows from 0 at
    // the edge without a jump: half way gives about 0.41.
    EXPECT_NEAR(GamepadMapping::stick(16384), (0.5f - 0.15f) / 0.85f, 1e-3f);
    GamepadSticks s;
    s.rightTrigger = 1.0f;
    s.leftTrigger = 0.25f;
    EXPECT_FLOAT_EQ(GamepadMapping::vertical(s), 0.75f) << "the right trigger pedals, the left brakes";
    EXPECT_EQ(GamepadMapping::keyFor(GamepadButton::B), "x") << "rear brake";
    EXPECT_EQ(GamepadMapping::keyFor(GamepadButton::Y), "r") << "restart";
    EXPECT_EQ(GamepadMapping::keyFor(GamepadButton::A), "space") << "bunny hop";
    EXPECT_EQ(GamepadMapping::keyFor(GamepadButton::Guide), std::nullopt);
    // Menus read the pad by its own names as well.
    EXPECT_EQ(GamepadMapping::buttonName(GamepadButton::A), "gamepad a");
    EXPECT_EQ(GamepadMapping::buttonName(GamepadButton::Back), "gamepad back");
    EXPECT_EQ(GamepadMapping::buttonName(GamepadButton::DpadLeft), "gamepad left");
    EXPECT_EQ(GamepadMapping::buttonName(GamepadButton::LeftStick), std::nullopt);
}

} // namespace
} // namespace vd::test

namespace vd::test {
namespace {

// The axis moves by sensitivity times frame time each frame, up while the key is held and back
// down after its release.
TEST(AxisSmoothingTest, KeyAxesEaseTowardTheirTargetLikeAGameAxis) {
    Input::reset();
    constexpr float dt = 0.1f; // s per frame
    const auto frame = [&] { Input::beginFrame(dt); };
    Input::setKey("w", true);
    frame();
    EXPECT_NEAR(Input::getAxis("Vertical"), Input::kAxisSensitivity * dt, 1e-6f);
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Vertical"), 1.0f) << "raw jumps at once";
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_FLOAT_EQ(Input::getAxis("Vertical"), 1.0f) << "never past 1";
    Input::setKey("w", false);
    frame();
    EXPECT_NEAR(Input::getAxis("Vertical"), 1.0f - Input::kAxisSensitivity * dt, 1e-6f);
    Input::setKey("down", true); // reversing snaps through zero first
    frame();
    // One step below zero, although the axis was still well above it: the old direction's
    // remainder is dropped, not eased away.
    EXPECT_NEAR(Input::getAxis("Vertical"), -Input::kAxisSensitivity * dt, 1e-6f);
    Input::setKey("down", false);
    Input::setAxisInput("Vertical", 0.95f); // a stick adds to the keys, clamped
    frame();
    // The released key was one step below zero, so this frame brings its share back to 0 and
    // leaves the stick's value alone.
    EXPECT_FLOAT_EQ(Input::getAxis("Vertical"), 0.95f);
    Input::reset();
}

TEST(AxisSmoothingTest, TheSteeringKeysReachFullLockAndComeBackInAnEighthOfASecond) {
    Input::reset();
    // At a sixteenth of a second each frame moves the axis by exactly half, so the values on the
    // way can be checked as well as the ends.
    constexpr float dt = 1.0f / 16.0f; // s per frame: two frames to full lock
    Input::setKey("d", true);
    Input::beginFrame(dt);
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 0.5f);
    Input::beginFrame(dt);
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 1.0f);
    Input::setKey("d", false);
    Input::beginFrame(dt);
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 0.5f);
    Input::beginFrame(dt);
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 0.0f);
    Input::setAxisInput("Horizontal", -0.4f); // the stick's value as it stands, no ramp
    Input::beginFrame(dt);
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), -0.4f);
    Input::reset();
}

} // namespace
} // namespace vd::test
