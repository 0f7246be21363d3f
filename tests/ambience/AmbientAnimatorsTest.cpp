// The small scene animators, each on an object of its own in a running engine at 50 frames a
// second (one physics step a frame).
#include "ambience/Blinkers.h"
#include "ambience/Rotator.h"
#include "ambience/ScaleSample.h"
#include "ambience/ScreenShotTaker.h"
#include "ambience/SelfDeavtivator.h"
#include "ambience/SmokeIntanition.h"
#include "ambience/WeatherEffcetManager.h"
#include "platform/core/Time.h"
#include "platform/audio/GeneratedClips.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Screenshot.h"
#include "platform/services/ScaleTween.h"
#include "platform/ui/UiFactory.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vd {
namespace {

constexpr float kStep = 0.02f; // s

class AmbientAnimatorsTest : public test::EngineTest {
protected:
    void steps(int count) { frames(count, kStep); }
};

// With a period of 1 the roll makes one whole swing in 2π seconds, so the loop must cover that
// long to meet both extremes.
TEST_F(AmbientAnimatorsTest, ARotatorSwingsItsRollBetweenPlusAndMinusItsAngle) {
    auto& swing = object("Sign").addComponent<Rotator>();
    swing._Angle = 10.0f;
    swing._Period = 1.0f;
    float least = 0.0f, most = 0.0f;
    // 6.283 / 0.02 rounds to 314 steps.
    const int period = static_cast<int>(std::round(2.0f * 3.14159265f / kStep)); // steps in 2π s
    for (int i = 0; i < period; ++i) {
        steps(1);
        float roll = swing.transform().localEulerAngles().z;
        // Euler angles may come back as 0 to 360, where a roll of -10 reads 350; folding the upper
        // half down makes the minimum meaningful.
        if (roll > 180.0f) roll -= 360.0f;
        least = std::min(least, roll);
        most = std::max(most, roll);
    }
    EXPECT_NEAR(most, 10.0f, 0.05f);
    EXPECT_NEAR(least, -10.0f, 0.05f);
}

TEST_F(AmbientAnimatorsTest, ABlinkingTextShowsForThreeTenthsAndHidesForThreeTenths) {
    GameObject& canvas = ui::canvas("Canvas");
    Text& caption = ui::text(canvas.transform(), "Caption", UiPlace::fill(), "Tap", 20.0f);
    GameObject& holder = object("Blinker");
    // The holder is inactive while the component is added and given its text, so the first
    // enabling already finds the caption.
    holder.setActive(false);
    holder.addComponent<BlinkText>().flashingText = &caption;
    holder.setActive(true);
    std::string shown;
    for (int i = 0; i < 50; ++i) { // 1 s, read at the end of each 20 ms frame
        // The caption is read before the step, so the first character is the state right after the
        // enabling. Fifteen characters of 20 ms make each 0.3 s stretch, and the 50 end 5 into the
        // second hidden one.
        shown += caption.enabled() ? '#' : '.';
        steps(1);
    }
    EXPECT_EQ(shown, "###############...............###############.....");
    holder.setActive(false);
    const bool last = caption.enabled();
    steps(30);
    EXPECT_EQ(caption.enabled(), last) << "it stops with its object";
}

TEST_F(AmbientAnimatorsTest, RainForTheTopFiveDrawsOnlyAndNeverInRainMode) {
    auto& weather = object("Weather").addComponent<WeatherEffcetManager>();
    // Draws 15 to 19 bring rain, which is 5 out of 20.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(weather.rainFor(draw), draw >= 15) << draw;
    weather.isRainMode = true;
    EXPECT_FALSE(weather.rainFor(19)) << "rain mode forces clear weather";

    GameObject& rain = object("Rain");
    GameObject& sun = object("Sunshine");
    weather.rainEffect = &rain;
    weather.clearDayEffect = &sun;
    weather.clearDaySkyBox = RenderSettings::makeSky(rgb(0x3B7BD8), rgb(0xCFE7F5), rgb(0x7A8C5A));
    // Rain mode is still on from above, so the weather chosen in this step doesn't depend on a
    // random draw. The effects and the sky have to be assigned before it, since this is the step
    // that applies them.
    steps(1);
    EXPECT_EQ(RenderSettings::skybox, weather.clearDaySkyBox);
    EXPECT_FALSE(rain.activeSelf());
    EXPECT_TRUE(sun.activeSelf());
}

TEST_F(AmbientAnimatorsTest, APopupGrowsInFromNothingToItsScaleInASecond) {
    GameObject& popup = object("Popup");
    // The scale the object has when the component is enabled is the one it grows to, so it is set
    // first, with a z that differs from x and y to show which axes are tweened.
    popup.transform().setLocalScale({2.0f, 2.0f, 3.0f});
    popup.setActive(false);
    popup.addComponent<ScaleSample>();
    popup.setActive(true);
    steps(1);
    EXPECT_LT(popup.transform().localScale().x, 0.01f);
    EXPECT_EQ(popup.transform().localScale().z, 3.0f) << "z is not tweened";
    steps(25);
    EXPECT_GT(popup.transform().localScale().x, 0.2f) << "well on its way at half time";
    // The curve is steepest around half time, where one frame moves the scale a lot, so the bounds
    // are wide.
    EXPECT_LT(popup.transform().localScale().x, 1.8f);
    // 1 + 25 + 26 steps make 1.04 s, just past the end, so the scale must be exactly the target
    // and not merely close.
    steps(26);
    EXPECT_EQ(popup.transform().localScale(), glm::vec3(2.0f, 2.0f, 3.0f));
    // The first half of this easing is 2^(20t - 10) / 2, which at 0.1 is 2^-8 / 2, about 0.00195.
    EXPECT_NEAR(ScaleTween::eased(Ease::EaseInOutExpo, 0.1f), 0.0020f, 0.0005f) << "slow to start";
}

TEST_F(AmbientAnimatorsTest, AWheelSmokeBurstSmokesStartsItsSoundLateAndFades) {
    GameObject& wheel = object("Wheel");
    auto& collider = wheel.addComponent<WheelCollider>();
    GameObject& holder = object("Smoke");
    holder.setActive(false);
    auto& smoke = holder.addComponent<SmokeIntanition>();
    smoke.allWheelColliders = {&collider};
    // The smoke is given as a name and a function that fills a new object; the burst makes one
    // such object for each wheel collider and hangs it under that wheel.
    smoke.wheelSmoke = {"Puff", [](GameObject& g) { g.addComponent<ParticleSystem>(); }};
    auto& sound = holder.addComponent<AudioSource>();
    sound.clip = GeneratedClips::skid();
    smoke.audioSkidMarks = &sound;
    holder.setActive(true);
    ASSERT_EQ(smoke.wheelParticles.size(), 1u);
    EXPECT_TRUE(smoke.wheelParticles[0]->enableEmission);
    EXPECT_EQ(smoke.wheelParticles[0]->transform().parent(), &wheel.transform());
    // The sound is still near full volume here and at half after 0.72 s, so at 1 a second its fade
    // starts around 0.2 s and not at the enabling.
    steps(11); // 0.22 s
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_NEAR(sound.volume, 1.0f, 0.05f);
    steps(25); // 0.72 s
    EXPECT_NEAR(sound.volume, 0.5f, 0.05f) << "the sound fades by 1 a second";
    EXPECT_TRUE(smoke.wheelParticles[0]->enableEmission);
    // 11 + 25 + 25 steps make 1.22 s, one step past the 1.2 s at which emission stops.
    steps(25);
    EXPECT_FALSE(smoke.wheelParticles[0]->enableEmission) << "off 1.2 s after the enabling";
}

TEST_F(AmbientAnimatorsTest, ASelfDeactivatorHidesItsObjectAfterItsTimeEachTimeItIsShown) {
    GameObject& hint = object("Hint");
    hint.addComponent<SelfDeavtivator>().deactiveTime = 1.0f;
    // 45 steps are 0.9 s, short of the limit. A timer that survived the hiding would run out 5
    // steps into the second showing, and the object would be gone at the first check; the 10 steps
    // after it bring the fresh timer to 1.1 s.
    steps(45);
    hint.setActive(false);
    hint.setActive(true); // shown again: a fresh second
    steps(45);
    EXPECT_TRUE(hint.activeSelf());
    steps(10);
    EXPECT_FALSE(hint.activeSelf());
}

// Presses keys after the frame's input has opened, as a device does.
struct KeyPresses : EngineSystem {
    std::vector<const char*> down;
    void pollInput() override {
        for (const char* key : down) Input::setKey(key, true);
        // Each listed key is pressed in one frame only; it then stays as Input holds it until the
        // test resets the input.
        down.clear();
    }
};

TEST_F(AmbientAnimatorsTest, TheScreenshotKeysFreezeResumeAndNameTheirFileByTheTime) {
    // The input system goes in before the key presser, so that a frame's input is opened before
    // keys are pressed into it.
    engine.addSystem<InputSystem>();
    auto& keys = engine.addSystem<KeyPresses>();
    object("Camera").addComponent<ScreenShotTaker>();
    keys.down = {"p", "s"};
    steps(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), ScreenShotTaker::kFrozenTimeScale);
    EXPECT_FALSE(Screenshot::takePending()) << "P and S together only freeze";
    // Lets go of P and S, so the next frame sees R alone.
    Input::reset();
    keys.down = {"r"};
    steps(1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Input::reset();
    const std::string name = ScreenShotTaker::fileName();
    // The name follows the clock, so only its length and its ending can be checked.
    EXPECT_EQ(name.size(), std::string("2026-12-24_10-00-00.png").size());
    EXPECT_EQ(name.substr(name.size() - 4), ".png");
}

} // namespace
} // namespace vd
