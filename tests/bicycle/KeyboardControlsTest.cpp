/*
 * Feeds key changes to a running engine and checks what keyboardControls writes to the hub.
 * Changes are queued and take effect when the next frame polls input, so a release does nothing
 * until frames or hold runs. A key stays down until it is released, and each step of a test builds
 * on the keys still held from the one before. The last test sets up its own hub and sets the key
 * directly.
 */
#include "HubSceneFixture.h"
#include "bicycle/keyboardControls.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace vd {
namespace {

class KeyboardControlsTest : public test::HubSceneTest {
protected:
    KeyboardControlsTest() { object("rider").addComponent<keyboardControls>(); }
};

TEST_F(KeyboardControlsTest, ForwardAxisStaysJustUnderFullThrottleAndTheTwoKeyGivesIt) {
    hold({"up"}, 60); // the smoothed axis reaches 1 within a second
    // 1 / 1.112 is 0.8993, so the arrow key alone stays just below 0.9 even when held for good.
    EXPECT_FLOAT_EQ(hub.Vertical, 1.0f / 1.112f);
    EXPECT_LT(hub.Vertical, 0.9f);

    hold({"right"}, 60);
    EXPECT_FLOAT_EQ(hub.Horizontal, 1.0f);
    hold({"2"}, 1);
    EXPECT_FLOAT_EQ(hub.Vertical, 1.0f);
    release({"right"});
    frames(60);
    EXPECT_FLOAT_EQ(hub.Horizontal, 1.0f) << "while 2 is held the steering is not written";

    release({"2", "up"});
    // The releases queued above and this press are applied in the same frame, in the order they
    // were queued.
    hold({"down"}, 60);
    EXPECT_TRUE(hub.isBraking) << "back on the stick holds the brake control";
    EXPECT_FLOAT_EQ(hub.Horizontal, 0.0f);
    release({"down"});
    frames(60);
    EXPECT_FALSE(hub.isBraking);
    EXPECT_FLOAT_EQ(hub.Vertical, 0.0f);

    hub.isBraking = true; // a touch brake, held while the keys rest
    frames(2);
    EXPECT_TRUE(hub.isBraking) << "the keyboard lets go only of a brake it held";
}

// A press on frames that run no physics step stays in the hub until a step has run.
TEST_F(KeyboardControlsTest, AReversePressWaitsForThePhysicsStepThatReadsIt) {
    constexpr float kShortFrame = 0.001f; // s: far under the 0.02 s physics step
    // The four short frames add only 4 ms. Comparing the count proves that no step fell among
    // them, without which the next check would mean nothing.
    const auto steps = Time::fixedStepCount();
    keys->pending.emplace_back("c", true);
    frames(1, kShortFrame);
    release({"c"});
    frames(3, kShortFrame);
    ASSERT_EQ(Time::fixedStepCount(), steps) << "no step has run yet";
    EXPECT_TRUE(hub.reverse);
    frames(1, 0.03f);
    EXPECT_FALSE(hub.reverse) << "a step has read it: the press is spent";
}

TEST_F(KeyboardControlsTest, WeightShiftRampsPerFrameAndDropsToZeroOnRelease) {
    struct Case {
        std::initializer_list<const char*> keys;
        int frameCount;
        float vertical, horizontal;
    };
    // Each frame adds or takes 0.1 however long it lasts, so 3 frames give 0.3 and 15 would give
    // 1.5 without the cap. The release after each row returns both shifts to exactly zero, so the
    // next row starts clean.
    const Case cases[] = {
        {{"f"}, 3, 0.3f, 0.0f},
        {{"f"}, 15, 1.0f, 0.0f},      // capped
        {{"v"}, 15, -1.0f, 0.0f},
        {{"f", "v"}, 5, 0.0f, 0.0f},  // the F step then the V step
        {{"e"}, 4, 0.0f, 0.4f},
        {{"q"}, 20, 0.0f, -1.0f},
        {{"e", "f"}, 2, 0.2f, 0.2f},
    };
    for (const Case& c : cases) {
        hold(c.keys, c.frameCount);
        EXPECT_NEAR(hub.VerticalMassShift, c.vertical, 1e-5f) << c.frameCount << " frames";
        EXPECT_NEAR(hub.HorizontalMassShift, c.horizontal, 1e-5f) << c.frameCount << " frames";
        release(c.keys);
        frames(1);
        EXPECT_EQ(hub.VerticalMassShift, 0.0f);
        EXPECT_EQ(hub.HorizontalMassShift, 0.0f);
    }
}

TEST_F(KeyboardControlsTest, FlagsFollowHeldKeysAndReverseOnlyThePressFrame) {
    hold({"x", "r", "right shift", "c"}, 1);
    EXPECT_TRUE(hub.rearBrakeOn);
    EXPECT_TRUE(hub.restartBike);
    EXPECT_TRUE(hub.fullRestartBike);
    EXPECT_TRUE(hub.reverse);
    frames(1);
    EXPECT_TRUE(hub.rearBrakeOn);
    EXPECT_FALSE(hub.reverse) << "C counts on the frame it went down only";
    release({"x", "r", "right shift", "c"});
    frames(1);
    EXPECT_FALSE(hub.rearBrakeOn);
    EXPECT_FALSE(hub.restartBike);
    EXPECT_FALSE(hub.fullRestartBike);
}

class KeyboardWithoutSceneHubTest : public test::EngineTest {};

TEST_F(KeyboardWithoutSceneHubTest, AiSourceKeepsItsOwnHubAndAMissingHubIsOnlyLogged) {
    controlHub& own = object("aiHub").addComponent<controlHub>();
    auto& ai = object("ai").addComponent<keyboardControls>();
    // Both are set before the first frame, so the component already has its hub when it starts.
    ai.isAi = true;
    ai.outsideControls = &own;
    Log::Capture log;
    object("player").addComponent<keyboardControls>();
    Input::setKey("2", true);
    frames(2);
    // The hub fixture resets the input in its destructor; this test does not use it, so the held
    // key is let go here.
    Input::reset();
    EXPECT_FLOAT_EQ(own.Vertical, 1.0f);
    EXPECT_TRUE(log.contains("no control hub on \"gameScenario\""));
}

} // namespace
} // namespace vd
