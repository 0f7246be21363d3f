#pragma once
// The loop's clock. Frame values during a physics step read the fixed step, as game code expects.
#include <cstdint>

namespace vd {

class Time {
public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f; // s
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f; // s; a long hitch is clamped to this

    static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; } // scaled, s
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }                   // s
    static float fixedDeltaTime() { return fixedDeltaTime_; }                          // s
    static float timeScale() { return timeScale_; }
    static void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    static double time() { return inFixedStep_ ? fixedTime_ : time_; }                 // scaled, s
    static double fixedTime() { return fixedTime_; }
    static double unscaledTime() { return unscaledTime_; }                             // s
    // Wall clock in a windowed run; in a fixed-frame (headless) run the sum of frame times, so
    // that real-time waits stay deterministic.
    static double realtimeSinceStartup();                                              // s
    static std::int64_t frameCount() { return frameCount_; }
    static std::int64_t fixedStepCount() { return fixedStepCount_; }
    static bool inFixedStep() { return inFixedStep_; }

private:
    friend class Engine;
    static void reset();

    static inline float deltaTime_ = 0.0f;
    static inline float unscaledDeltaTime_ = 0.0f;
    static inline float fixedDeltaTime_ = kDefaultFixedDeltaTime;
    static inline float timeScale_ = 1.0f;
    static inline double time_ = 0.0;
    static inline double fixedTime_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline std::int64_t frameCount_ = 0;
    static inline std::int64_t fixedStepCount_ = 0;
    static inline bool inFixedStep_ = false;
    static inline bool wallClock_ = false;
};

} // namespace vd
