// The player's hub in the real race scene, driven at once by the keys, a gamepad and the touch
// controls: a source at rest never overwrites one in use, and a control let go comes back to rest.
#include "RaceSceneFixture.h"

#include "bicycle/PlayerHub.h"
#include "bicycle/Velk_MobileButtons.h"
#include "bicycle/keyboardControls.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/services/CarKitSettings.h"
#include "platform/ui/UiInput.h"
#include "race/HudMenuManager.h"
#include "race/ReadyToGO.h"
#include "race/Velk_Demo.h"
#include "render/TouchFeed.h"
#include "scenes/RaceTouchControls.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

class RaceInputTest : public test::RaceSceneTest {
protected:
    RaceInputTest() {
        engine.addSystem<InputSystem>();
        feed = &engine.addSystem<test::TouchFeed>();
        engine.addSystem<UiInput>(); // taps reach the HUD's buttons
        setTouchControlsSeen(false);
    }
    ~RaceInputTest() override {
        setTouchControlsSeen(false);
        Input::reset();
        CarKitSettings::get() = CarKitSettings{};
    }

    // A tap on the riding view, away from every HUD control, as a player riding by touch starts.
    void tapTheView(glm::vec2 at = {640.0f, 300.0f}) {
        feed->touch(0, at, true);
        steps(1);
        feed->touch(0, at, false);
        steps(1);
    }
    controlHub& hub() { return *GameObject::find(kPlayerHubObjectName)->getComponent<controlHub>(); }
    Velk_MobileButtons& touch() { return *Velk_MobileButtons::instance; }
    test::TouchFeed* feed = nullptr; // key presses at the point of the frame the keyboard's come
    // Along the bicycle's heading, m/s.
    float forwardSpeed() {
        return bicycle().transform().inverseTransformDirection(bicycle().getComponent<Rigidbody>()->velocity()).z;
    }
};

TEST_F(RaceInputTest, TheTouchControlsShowAtTheStartAndTheirBrakeReversesAStandingBicycle) {
    race();
    tapTheView();
    EXPECT_TRUE(touch().gasButton->gameObject().activeInHierarchy());
    EXPECT_TRUE(touch().CameraSwitcher->activeInHierarchy()) << "the start shows the camera button";

    touch().brakeButton->press();
    steps(75);
    EXPECT_TRUE(hub().isBraking);
    EXPECT_LT(forwardSpeed(), -0.2f) << "held at a standstill, the brake backs the bicycle up";

    touch().brakeButton->release();
    steps(15);
    EXPECT_FALSE(hub().isBraking);
    EXPECT_EQ(hub().Vertical, 0.0f) << "the bicycle's reverse throttle does not stay in the hub";
}

// On the desktop the on-screen controls wait until the player is seen to ride by touch: the keys
// and the gamepad show none, nor does a press on a HUD button; a tap on the riding view shows
// them, and they show from the start of every later ride.
TEST_F(RaceInputTest, TheTouchControlsStayHiddenUntilATouchOnTheRidingView) {
    race();
    const auto padShown = [&] { return touch().gasButton->gameObject().activeInHierarchy(); };
    Input::setKey("up", true);
    Input::setAxisInput("Horizontal", 0.5f);
    steps(10);
    EXPECT_FALSE(padShown()) << "keys and the stick";
    tapTheView({1218.0f, 658.0f}); // the pause button, top right
    EXPECT_TRUE(Velk_Demo::instance->PauseMenu->activeSelf()) << "the tap went to the button";
    HudMenuManager::instance->Resume();
    EXPECT_FALSE(padShown()) << "a press on a HUD button";
    tapTheView();
    EXPECT_TRUE(padShown());
    race();
    EXPECT_TRUE(padShown()) << "the next ride shows them at once";
}

// The control scheme the settings keep lays out the race's steering: buttons, tilt (the brake
// takes the left button's place) or the wheel.
TEST_F(RaceInputTest, EachControlSchemeShowsItsSteeringControls) {
    const struct {
        int scheme;
        bool buttons, wheel;
    } cases[] = {{0, true, false}, {1, false, false}, {2, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scheme);
        CarKitSettings::get().applyControlScheme(c.scheme);
        race();
        tapTheView();
        const auto shown = [](const auto& widget) { return widget->gameObject().activeInHierarchy(); };
        EXPECT_EQ(shown(touch().leftButton), c.buttons);
        EXPECT_EQ(shown(touch().rightButton), c.buttons);
        EXPECT_EQ(shown(touch().steeringWheel), c.wheel);
        EXPECT_TRUE(shown(touch().gasButton) && shown(touch().brakeButton));
    }
}

TEST_F(RaceInputTest, KeysAndGamepadDriveBesideTheRestingTouchControlsAndTheLaterUseWins) {
    race();
    tapTheView();
    Input::setKey("up", true);
    Input::setAxisInput("Horizontal", 0.5f); // the gamepad's stick
    steps(30);
    EXPECT_FLOAT_EQ(hub().Vertical, 1.0f / keyboardControls::kForwardAxisDivisor) << "the resting gas button writes nothing";
    EXPECT_FLOAT_EQ(hub().Horizontal, 0.5f);
    EXPECT_GT(forwardSpeed(), 0.2f);

    touch().rightButton->press();
    steps(20);
    EXPECT_FLOAT_EQ(hub().Horizontal, 1.0f) << "a touch in use wins over the stick";
    touch().rightButton->release();
    steps(20);
    EXPECT_FLOAT_EQ(hub().Horizontal, 0.5f) << "and gives the steering back when let go";

    Input::setKey("up", false);
    Input::setAxisInput("Horizontal", 0.0f);
    touch().gasButton->press();
    steps(30);
    EXPECT_FLOAT_EQ(hub().Vertical, Velk_MobileButtons::kGasScale) << "the resting keys write nothing";
    EXPECT_FLOAT_EQ(hub().Horizontal, 0.0f);
}

// Under the mission panel and through the countdown nothing the player does moves the bicycle or
// starts the clock: the touch controls, the keys, the gamepad's stick and the stunt keys all wait
// for GO.
TEST_F(RaceInputTest, UntilTheStartNoInputSourceMovesTheBicycle) {
    levels.story = {test::testLevel("timed", R"("storyCamera": {"position": [5, 5, -5], "lookAt": [0, 0, 0]})")};
    const struct {
        const char* source;
        std::function<void()> use;
    } sources[] = {
        {"the touch gas and right buttons", [] {
             Velk_MobileButtons& bridge = *GameObject::findObjectOfType<ReadyToGO>()->rcMobileButton; // hidden, and not yet started
             bridge.gasButton->press();
             bridge.rightButton->press();
         }},
        {"W held with a tap of D", [this] {
             Input::setKey("w", true);
             feed->key("d", true);
             steps(5);
             feed->key("d", false);
         }},
        {"the gamepad's stick", [] {
             Input::setAxisInput("Vertical", 1.0f);
             Input::setAxisInput("Horizontal", 0.6f);
         }},
        {"the stunt keys", [this] {
             for (const char* key : {"space", "b", "n", "m"}) {
                 feed->key(key, true);
                 steps(1);
                 feed->key(key, false);
                 steps(30);
             }
         }},
    };
    for (const auto& s : sources) {
        SCOPED_TRACE(s.source);
        race();
        steps(60); // dropped in and settled
        ASSERT_FALSE(MConstants::isGameStarted);
        const glm::vec3 before = at();
        s.use();
        steps(150);
        EXPECT_LT(glm::distance(at(), before), 0.05f);
        EXPECT_EQ(hub().Vertical, 0.0f);
        EXPECT_EQ(hub().Horizontal, 0.0f);
        EXPECT_EQ(Timer::Instance->timerLabel->text, "00 : 49") << "the clock waits";
        Input::reset();
    }

    // Start begins the countdown, which holds them still; GO gives them back: W held from Start
    // pedals away at GO.
    Input::setKey("w", true);
    const glm::vec3 before = at();
    ReadyToGO& ready = *GameObject::findObjectOfType<ReadyToGO>();
    ready.StartGame();
    steps(145); // 2.9 s: "1" shows
    ASSERT_TRUE(ready.countingDown());
    EXPECT_LT(glm::distance(at(), before), 0.05f);
    EXPECT_EQ(Timer::Instance->timerLabel->text, "00 : 49") << "the clock waits for GO";
    steps(100);
    EXPECT_GT(forwardSpeed(), 1.0f);
    EXPECT_NEAR(Timer::Instance->time, 1.9f, 0.05f) << "counted from GO";
}

} // namespace
} // namespace vd
