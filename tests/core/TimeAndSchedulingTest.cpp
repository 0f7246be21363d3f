/*
 * Drives the engine's clock frame by frame and checks what components see of it: fixed steps,
 * clock values, delayed calls, coroutines, and the pose an instantiated template wakes with. The
 * timing tests set a scale, run whole frames through the fixture and then read what small probe
 * components counted or recorded, so the expected numbers follow from frame count times frame
 * length times scale. The scale is static state in Time, so it must be set before the frames it is
 * meant to govern.
 */
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

#include <cmath>

namespace vd {
namespace {

class StepCounter : public Component {
public:
    int steps = 0;
    float stepDelta = 0.0f;

protected:
    // Reads the delta inside the step, where it must be the fixed 0.02 s and not the length of the
    // surrounding frame.
    void fixedUpdate() override {
        ++steps;
        stepDelta = Time::deltaTime();
    }
};

class TimeTest : public test::EngineTest {};

TEST_F(TimeTest, FixedStepsFollowScaledTime) {
    struct Case {
        float scale;
        int frames;
        int expectedSteps;
    } cases[] = {
        {1.0f, 600, 500},   // 10 s at 1/60 s frames, 0.02 s steps
        {0.001f, 1500, 1},  // a paused game still steps, a thousand times slower (0.025 s)
        {0.0f, 600, 0},     // a stopped clock never steps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        // Each case gets a fresh counter, so its steps start from 0.
        StepCounter& counter = object("counter").addComponent<StepCounter>();
        Time::setTimeScale(c.scale);
        frames(c.frames);
        EXPECT_EQ(counter.steps, c.expectedSteps);
        // With no step taken, stepDelta still holds its initial 0 and there is nothing to compare.
        if (c.expectedSteps) {
            EXPECT_FLOAT_EQ(counter.stepDelta, 0.02f);
        }
        destroy(&counter.gameObject());
        Time::setTimeScale(1.0f);
        // A frame of zero length lets the engine run once between cases without adding time to the
        // next one.
        frames(1, 0.0f);
    }
}

TEST_F(TimeTest, ClockValuesAdvance) {
    Time::setTimeScale(0.5f);
    frames(60);
    EXPECT_NEAR(Time::time(), 0.5, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-6) << "headless real time is the sum of frame times";
    EXPECT_EQ(Time::frameCount(), 60);
    // Outside a fixed step the delta is the scaled frame: 0.5 / 60, about 0.0083 s.
    EXPECT_NEAR(Time::deltaTime(), 0.5f / 60.0f, 1e-7);
}

class Timers : public Component {
public:
    int calls = 0;
    std::vector<double> resumedAt; // scaled time at each resumption
    Routine scaledWait() {
        co_await WaitForSeconds{1.0f};
        resumedAt.push_back(Time::time());
    }
    Routine tenthWait() {
        co_await WaitForSeconds{0.1f};
        resumedAt.push_back(Time::time());
    }
    // Waits in real time but records scaled time, so at scale 0.5 the entry is expected near 0.5,
    // not 1.
    Routine realWait() {
        co_await WaitForSecondsRealtime{1.0f};
        resumedAt.push_back(Time::time());
    }
    // Records before it waits, so merely starting it adds an entry. The loop has no exit of its
    // own; only the engine can end it.
    Routine everyFrame() {
        for (;;) {
            resumedAt.push_back(Time::time());
            co_await NextFrame{};
        }
    }
};

TEST_F(TimeTest, DelayedCallsRunInScaledTimeAndDieWithTheirComponent) {
    Timers& timers = object("t").addComponent<Timers>();
    timers.invoke([&] { ++timers.calls; }, 1.0f);
    // 59 frames make 0.983 s, just short of the delay; the 60th reaches it.
    frames(59);
    EXPECT_EQ(timers.calls, 0);
    frames(1);
    EXPECT_EQ(timers.calls, 1);

    Time::setTimeScale(0.001f);
    timers.invoke([&] { ++timers.calls; }, 0.01f);
    frames(60);
    EXPECT_EQ(timers.calls, 1) << "a second of real time is a millisecond of game time";

    Timers& doomed = object("d").addComponent<Timers>();
    bool fired = false;
    // A delay of zero is due at the next opportunity, so only the destruction before any frame can
    // keep it from firing.
    doomed.invoke([&] { fired = true; }, 0.0f);
    destroy(&doomed.gameObject());
    Time::setTimeScale(1.0f);
    frames(2);
    EXPECT_FALSE(fired);
}

TEST_F(TimeTest, RepeatingCallsAndCancel) {
    Timers& timers = object("t").addComponent<Timers>();
    timers.invokeRepeating([&] { ++timers.calls; }, 0.5f, 0.25f);
    frames(60); // 1 s: at 0.5, 0.75, 1.0
    EXPECT_EQ(timers.calls, 3);
    timers.cancelInvoke();
    // Without the cancel the next call would fall at 1.25 s, inside this second.
    frames(60);
    EXPECT_EQ(timers.calls, 3);
}

TEST_F(TimeTest, RoutinesWaitScaledOrRealSeconds) {
    Timers& timers = object("t").addComponent<Timers>();
    Time::setTimeScale(0.5f);
    timers.startCoroutine(timers.scaledWait());
    timers.startCoroutine(timers.realWait());
    // One frame more than 60 keeps rounding from deciding the result: 1.017 s real, but only 0.508
    // s scaled.
    frames(61);
    ASSERT_EQ(timers.resumedAt.size(), 1u) << "the real-time wait ends after one real second";
    EXPECT_NEAR(timers.resumedAt[0], 0.5, 0.01);
    frames(60);
    ASSERT_EQ(timers.resumedAt.size(), 2u) << "the scaled wait ends after two real seconds";
    EXPECT_NEAR(timers.resumedAt[1], 1.0, 0.01);
}

TEST_F(TimeTest, WaitsOfWholeFramesEndOnTheirFrameDespiteRounding) {
    // Five 0.02 s frames sum to a hair under 0.1 s in floating point.
    Timers& timers = object("t").addComponent<Timers>();
    // The routine and the delayed call share the same 0.1 s boundary, so both must tolerate the
    // rounding alike.
    timers.startCoroutine(timers.tenthWait());
    timers.invoke([&] { ++timers.calls; }, 0.1f);
    frames(4, 0.02f);
    EXPECT_TRUE(timers.resumedAt.empty());
    frames(1, 0.02f);
    EXPECT_EQ(timers.resumedAt.size(), 1u);
    EXPECT_EQ(timers.calls, 1);
}

TEST_F(TimeTest, RoutinesStopWhenTheirObjectIsDeactivated) {
    Timers& timers = object("t").addComponent<Timers>();
    timers.startCoroutine(timers.everyFrame());
    EXPECT_EQ(timers.resumedAt.size(), 1u) << "a routine runs at once up to its first wait";
    frames(3);
    EXPECT_EQ(timers.resumedAt.size(), 4u);
    // Deactivation ends the routine for good: switching the object back on does not resume it, and
    // the count stays at 1 + 3.
    timers.gameObject().setActive(false);
    timers.gameObject().setActive(true);
    frames(3);
    EXPECT_EQ(timers.resumedAt.size(), 4u);
}

TEST_F(TimeTest, TemplatesInstantiateInPlace) {
    // Stores the position seen in awake, which proves that the pose is set before components wake
    // rather than moved afterwards.
    struct Probe : Component {
        glm::vec3 wokeAt{};
        void awake() override { wokeAt = transform().position(); }
    };
    const Template coin{"coin", [](GameObject& root) {
                            root.addComponent<Probe>();
                            createGameObject("sparkle", &root.transform());
                        }};
    GameObject& a = instantiate(coin, {1, 2, 3}, quatFromEuler({0, 90, 0}));
    EXPECT_EQ(a.name(), "coin");
    EXPECT_EQ(a.transform().childCount(), 1);
    EXPECT_NEAR(glm::distance(a.getComponent<Probe>()->wokeAt, glm::vec3(1, 2, 3)), 0.0f, 1e-6f);
    EXPECT_NEAR(a.transform().forward().x, 1.0f, 1e-6f);
}

} // namespace
} // namespace vd
