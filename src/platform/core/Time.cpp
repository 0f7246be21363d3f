/*
 * Supplies real time from a steady clock or from summed frame times, and resets the loop's clock.
 */
#include "platform/core/Time.h"

#include <chrono>

namespace vd {
namespace {
using Clock = std::chrono::steady_clock;
Clock::time_point& startTime() {
    static Clock::time_point start = Clock::now();
    return start;
}
} // namespace

double Time::realtimeSinceStartup() {
    if (!wallClock_) return unscaledTime_;
    return std::chrono::duration<double>(Clock::now() - startTime()).count();
}

// Leaves wallClock_ alone, so the chosen source of real time outlasts a reset.
void Time::reset() {
    deltaTime_ = unscaledDeltaTime_ = 0.0f;
    fixedDeltaTime_ = kDefaultFixedDeltaTime;
    timeScale_ = 1.0f;
    time_ = fixedTime_ = unscaledTime_ = 0.0;
    frameCount_ = fixedStepCount_ = 0;
    inFixedStep_ = false;
    startTime() = Clock::now();
}

} // namespace vd
